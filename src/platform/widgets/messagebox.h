// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The platform message box: a new modal window for each call, returning the result of the
// button pressed.
#pragma once

#include <string_view>

namespace quorvel::platform {

// text and caption: UTF-8, CR LF starts a new line of the text; the caption is the title
// (line breaks shown as spaces), an empty caption an empty title. buttonSet: an index into
// the button sets; help adds the Help button, which fails into the error box. icon: an
// index into the icons, or none (any other value). defaultButton: 0 to 3, the button
// focused as the box opens (beyond the box's buttons: the first). Escape and the close box
// give the Cancel button's result, or OK's where OK is the only button; other boxes close
// only through their buttons. Returns the result's value (IDOK 1 ... IDCONTINUE 11).
int MessageBox(std::string_view text, std::string_view caption, int buttonSet, bool help, int icon,
               int defaultButton);

} // namespace quorvel::platform
