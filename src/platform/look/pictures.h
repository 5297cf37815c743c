// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The program's pictures: square pictures in its resources, rendered from their SVG
// drawings at build time as bare pixels, one file for each size (a button's at 1x and 2x:
// "name.rgba", "name@2x.rgba"). Each file holds the picture's rows from the top, each
// pixel as the bytes red, green, blue and alpha, the colours premultiplied by the alpha;
// its side follows from its size, and a name ending in "@2x" (before the extension) marks
// a picture of two device pixels to the point, as Qt reads such names. They are shown as
// they are: nothing is decoded, and no image plug-in is asked.
#pragma once

#include <QIcon>
#include <QStringList>

namespace quorvel::platform {

// An icon made of the picture files, one for each size it has; a file that cannot be read
// or whose size is not that of a square picture is left out.
//
// Given shownSide, the pixels across at which the icon is shown on a screen of one device
// pixel to the point, where no file is of that side at that ratio, the icon holds such a
// picture besides: the file with the most pixels, scaled smoothly to that side. (Qt draws
// an icon on such a screen only from its pictures of one device pixel to the point, and
// never enlarges them.)
QIcon pictureIcon(const QStringList& files, int shownSide = 0);

} // namespace quorvel::platform
