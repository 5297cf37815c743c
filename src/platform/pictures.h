// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The program's pictures: PNG files in its resources, rendered from their SVG drawings at
// build time, one file for each size (a button's at 1x and 2x: "name.png", "name@2x.png").
#pragma once

#include <QIcon>
#include <QStringList>

namespace quorvel::platform {

// An icon made of the PNG pictures files, one for each size it has; a file that is not a
// readable PNG picture is left out. The files are read as PNG, never probed: an image
// whose format Qt has to find out is first offered to every image plug-in installed,
// and so loads them all.
QIcon pngIcon(const QStringList& files);

} // namespace quorvel::platform
