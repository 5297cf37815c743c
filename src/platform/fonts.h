// Maps the faces the windows ask for ("Tahoma", "Courier New", "Times New Roman") to
// metric-compatible faces present on the system.
#pragma once

namespace quorvel::platform {

// Registers the substitutions; call once after the QApplication exists.
void installFontSubstitutes();

} // namespace quorvel::platform
