// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The code generator: grades a dialog request, builds the call fragments and fills the
// call templates. Text is UTF-8 in std::string with CR LF line breaks.
#pragma once

#include "vocabulary.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quorvel {

// The state of the main window's inputs, read when a command runs. Default-constructed,
// it is the window's start-up state (message empty).
struct DialogRequest {
    std::string message;                                // as the message field hands it over
    std::array<bool, kButtonCount> buttons{};           // indexed as kDialogButtons
    std::array<bool, kReturnValueCount> returnValues{}; // indexed as kReturnValues
    int dialogTypeIndex = kStartupDialogType;           // -1 when no item is selected
    std::string helpContext{kStartupHelpContext};       // raw, as typed
    bool breakLines = false;
    CallShape shape = CallShape::MessageThen;

    DialogRequest() {
        buttons[0] = true;      // OK
        returnValues[0] = true; // OK
    }
};

[[nodiscard]] bool anyButtonChecked(const DialogRequest& request);
[[nodiscard]] bool anyReturnValueChecked(const DialogRequest& request);

// Readiness level 0 to 4.
[[nodiscard]] std::uint8_t readinessLevel(const DialogRequest& request);

// True when the request is complete enough for its call shape.
[[nodiscard]] bool isReady(const DialogRequest& request);

// The message fragment: trimmed, CR LF replaced as Break Lines and forPreview say; in the
// code variant every apostrophe of the message is doubled.
[[nodiscard]] std::string messageFragment(const DialogRequest& request, bool forPreview);
// Appends the message fragment to out; generation writes straight into its result.
void appendMessageFragment(std::string& out, const DialogRequest& request, bool forPreview);

[[nodiscard]] std::string buttonsFragment(const DialogRequest& request);
[[nodiscard]] std::string returnValueFragment(const DialogRequest& request);
[[nodiscard]] std::string dialogTypeFragment(const DialogRequest& request);

// The generated call for the request's shape, or nothing when the request is refused.
[[nodiscard]] std::optional<std::string> generate(const DialogRequest& request);

// What the preview hands to the platform dialog.
[[nodiscard]] std::uint8_t previewDialogTypeCode(int dialogTypeIndex);
[[nodiscard]] std::uint16_t previewButtons(const DialogRequest& request);

// Whether U+2028 (LINE SEPARATOR) ends a line as well as CR and LF.
enum class LineSeparator : bool { Kept, Breaks };

// Every line break as CR LF. A break is read as a U+2028 if one stands there (only with
// LineSeparator::Breaks), then a CR if one stands there, then an LF if one stands there:
// so CR LF, a lone CR and a lone LF are one break each, while LF CR and CR CR are two.
// The message field and quorvel-gen hand their lines over this way; the output pane
// splits its lines this way, U+2028 included.
[[nodiscard]] std::string normalizeLineBreaks(std::string_view text,
                                              LineSeparator lineSeparator = LineSeparator::Kept);

} // namespace quorvel
