// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "generator.h"

#include "casetext.h"
#include "pascalcode.h"
#include "textscan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <vector>

namespace quorvel {

namespace {

// Turns a dialog request into Pascal source: a plain call, an if statement that compares its
// result, or a case statement over it. generate first asks isReady, which grades the request
// through readinessLevel and variantProblem and compares the grade with what the shape needs. Only
// then does appendCall write the call, with generate adding the tail that the shape calls for. The
// fragment and code-text functions give single pieces of the call, and appendCall uses several of
// them itself. No state is kept between calls, and clearVariant is the only function that changes
// the request it is given.
constexpr auto kReturnValueNames = casetext::namesOf(kReturnValues);

// What a call holds besides the message fragment, at most.
std::size_t fixedPartsSize(const DialogRequest& request) {
    return request.helpContext.size() + 256 + 16 * kReturnValueCount;
}

// What Break Lines puts between two quoted lines of the request's message: the line-break
// piece of the call it was read from, where that is not #13#10.
std::string lineJoinOf(const DialogRequest& request) {
    return lineJoinFor(request.lineBreakPiece);
}

// The call's first line and the start of its second, up to and including the help
// context, the default button and the closing parenthesis: "<prefix>MessageDlg([<caption>,
// ]'<msg>',\r\n<indent><type>, [<buttons>], <help>[, <default button>])".
void appendCall(std::string& out, const DialogRequest& request, std::string_view prefix,
                std::string_view indent) {
    const DialogVariantInfo& variant = variantInfo(request.variant);
    out += prefix;
    out += request.qualifier;
    out += variant.identifier;
    out += '(';
    // A title variant takes its title by position, so an absent caption is still written, as ''.
    // Left out, the message would move into the title's place. In the other branch an absent
    // caption writes nothing; variantProblem lets only MessageDlg have one there.
    if (variant.title) {
        out += request.caption ? captionCodeText(request) : std::string("''");
        out += ", ";
    } else if (request.caption) {
        out += captionCodeText(request);
        out += ", ";
    }
    // Code goes in bare, without its outer blanks. A literal gets its outer quotes here because
    // appendLiteralText writes only what stands between them; messageCodeText does the same.
    if (request.messageIsCode) {
        out += trimmedText(request.message);
    } else {
        out += '\'';
        appendLiteralText(out, request.message, request.breakLines, false, fixedPartsSize(request),
                          lineJoinOf(request));
        out += '\'';
    }
    out += ",\r\n";
    out += indent;
    out += dialogTypeFragment(request);
    out += ", [";
    out += buttonsFragment(request);
    out += "], ";
    out += helpContextFragment(request);
    // The arguments are positional, so X and Y must come before the help file: with help context 0
    // and position 10, 20 the call goes on "0, 10, 20, " and then the help file.
    if (variant.position) {
        out += ", ";
        out += trimmedText(request.positionX);
        out += ", ";
        out += trimmedText(request.positionY);
    }
    if (variant.helpFile) {
        out += ", ";
        out += helpFileCodeText(request);
    }
    // An index outside 0 to kButtonCount - 1 means no default button, and the test also guards the
    // table access. The custom captions are nested inside because they follow the default button:
    // written without it, they would stand in its place.
    if (request.defaultButton >= 0 && request.defaultButton < kButtonCount) {
        out += ", ";
        out += kDialogButtons[request.defaultButton].identifier;
        if (request.customCaptions && variant.customCaptions) {
            out += ", ";
            out += customCaptionsText(*request.customCaptions);
        }
    }
    out += ')';
}

} // namespace

// Blanks alone count as no help context, but a context that has text is returned with its outer
// blanks kept. The view points into the request, so it must not outlive the request or a change of
// its helpContext.
std::string_view helpContextFragment(const DialogRequest& request) {
    return trimmedText(request.helpContext).empty() ? kStartupHelpContext
                                                    : std::string_view(request.helpContext);
}

bool anyButtonChecked(const DialogRequest& request) {
    return std::ranges::any_of(request.buttons, [](bool b) { return b; });
}

bool anyReturnValueChecked(const DialogRequest& request) {
    return std::ranges::any_of(request.returnValues, [](bool b) { return b; });
}

// Gives the indices of the ticked return values that no ticked button produces. The plain call
// compares its result with nothing, so it has none to report. mrCancel is passed over because
// closing the dialog returns it even without a Cancel button.
std::vector<int> unreachableResults(const DialogRequest& request) {
    std::vector<int> out;
    if (request.embedded || request.shape == CallShape::Message) {
        return out;
    }
    for (int r = 0; r < kReturnValueCount; ++r) {
        if (!request.returnValues[r] || kReturnValues[r].identifier == "mrCancel") {
            continue;
        }
        // The button of the same caption is the one that gives it.
        const auto button =
            std::ranges::find(kDialogButtons, kReturnValues[r].caption, &DialogButton::caption);
        // A value whose caption matches no button at all is unreachable too. That test must come
        // first, as the end iterator gives an index past the buttons.
        if (button == kDialogButtons.end() || !request.buttons[button - kDialogButtons.begin()]) {
            out.push_back(r);
        }
    }
    return out;
}

// The results index kReturnValues unchecked, so they must be indices such as unreachableResults
// gives.
std::string unreachableText(const std::vector<int>& results) {
    std::string values;
    std::string captions;
    for (const int r : results) {
        values += (values.empty() ? "" : ", ") + std::string(kReturnValues[r].identifier);
        captions += (captions.empty() ? "" : ", ") + std::string(kReturnValues[r].caption);
    }
    if (results.empty()) {
        return {};
    }
    return values + " cannot come back: " + captions +
           (results.size() == 1 ? " is not a button" : " are not buttons");
}

// Returns the first problem found, or nothing when the variant's parts can be written. A position
// or help file that the variant does not take is ignored, as appendCall ignores it, while a
// caption or custom captions it does not take are refused.
std::optional<std::string> variantProblem(const DialogRequest& request) {
    const DialogVariantInfo& variant = variantInfo(request.variant);
    const std::string called(variant.identifier);
    const auto codeProblem = [](std::string_view what,
                                std::string_view code) -> std::optional<std::string> {
        if (const std::optional<std::string> problem = expressionProblem(code)) {
            return "the " + std::string(what) + " is not one expression: " + *problem;
        }
        return std::nullopt;
    };
    if (!variant.title && request.caption && request.variant != DialogVariant::MessageDlg) {
        return called + " takes no caption";
    }
    if (variant.position) {
        // Checked before the expressions, so that a blank field is reported as missing and not as
        // bad code.
        if (trimmedText(request.positionX).empty() || trimmedText(request.positionY).empty()) {
            return called + " needs the position X and Y";
        }
        if (auto problem = codeProblem("position X", request.positionX)) {
            return problem;
        }
        if (auto problem = codeProblem("position Y", request.positionY)) {
            return problem;
        }
    }
    if (variant.helpFile && request.helpFileIsCode) {
        if (auto problem = codeProblem("help file", request.helpFile)) {
            return problem;
        }
    }
    if (request.customCaptions) {
        if (!variant.customCaptions) {
            return called + " takes no custom button captions";
        }
        // Only MessageDlg can get here with a caption, since the first check has refused it for
        // the other variants without a title; hence the fixed name in the text.
        if (!variant.title && request.caption) {
            return "MessageDlg with a caption takes no custom button captions";
        }
        if (request.defaultButton < 0 || request.defaultButton >= kButtonCount) {
            return "custom button captions need a default button";
        }
        // An empty list passes and is written as "[]", which differs from having no custom
        // captions at all.
        for (const CustomCaption& caption : *request.customCaptions) {
            if (caption.isCode) {
                if (auto problem = codeProblem("custom button caption", caption.text)) {
                    return problem;
                }
            }
        }
    }
    return std::nullopt;
}

// Describes what sets the request apart from a plain MessageDlg, and is empty when nothing does. A
// TaskMessageDlgPos without a caption at 10, 20 gives "TaskMessageDlgPos, title '', position 10,
// 20".
std::string variantNoteText(const DialogRequest& request) {
    const DialogVariantInfo& variant = variantInfo(request.variant);
    std::vector<std::string> parts;
    if (request.variant != DialogVariant::MessageDlg) {
        parts.emplace_back(variant.identifier);
    }
    if (variant.title) {
        parts.push_back("title " +
                        (request.caption ? captionCodeText(request) : std::string("''")));
    }
    if (variant.position) {
        parts.push_back("position " + std::string(trimmedText(request.positionX)) + ", " +
                        std::string(trimmedText(request.positionY)));
    }
    if (variant.helpFile) {
        parts.push_back("help file " + helpFileCodeText(request));
    }
    if (request.customCaptions && variant.customCaptions) {
        std::string captions = "custom captions";
        for (std::size_t i = 0; i < request.customCaptions->size(); ++i) {
            captions += (i == 0 ? " " : ", ") + customCaptionCodeText((*request.customCaptions)[i]);
        }
        parts.push_back(std::move(captions));
    }
    std::string out;
    for (const std::string& part : parts) {
        out += (out.empty() ? "" : ", ") + part;
    }
    // Matters when the note opens with "custom captions", as it does for MessageDlg. The cast is
    // needed because toupper is undefined for negative char values.
    if (!out.empty()) {
        out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    }
    return out;
}

void clearVariant(DialogRequest& request) {
    // Must run before the variant is reset, because it asks the old one. A title is dropped so
    // that it does not turn into MessageDlg's caption; a caption that MessageDlg already had
    // stays.
    if (variantInfo(request.variant).title) {
        request.caption.reset();
        request.captionIsCode = false;
    }
    request.variant = DialogVariant::MessageDlg;
    request.positionX.clear();
    request.positionY.clear();
    request.helpFile.clear();
    request.helpFileIsCode = false;
    request.customCaptions.reset();
}

std::string helpFileCodeText(const DialogRequest& request) {
    return request.helpFileIsCode ? std::string(trimmedText(request.helpFile))
                                  : quotedText(request.helpFile);
}

std::string customCaptionCodeText(const CustomCaption& caption) {
    return caption.isCode ? std::string(trimmedText(caption.text)) : quotedText(caption.text);
}

std::string customCaptionsText(const std::vector<CustomCaption>& captions) {
    std::string out = "[";
    for (std::size_t i = 0; i < captions.size(); ++i) {
        out += i > 0 ? ", " : "";
        out += customCaptionCodeText(captions[i]);
    }
    return out + "]";
}

// Grades the request from 0 to 4: 0 cannot be written, 1 has a message only, 2 adds buttons, 3
// adds return values without buttons, and 4 has both. isReady compares the grade as a plain
// number, so a 3 also meets a need of 2.
std::uint8_t readinessLevel(const DialogRequest& request) {
    const bool buttons = anyButtonChecked(request);
    const bool returns = anyReturnValueChecked(request);
    // Code that cannot stand in an argument's place counts as no message at all, and so do
    // parts that the variant cannot take.
    if (request.message.empty() || (request.messageIsCode && expressionProblem(request.message)) ||
        (request.caption && request.captionIsCode && expressionProblem(*request.caption)) ||
        variantProblem(request)) {
        return 0;
    }
    if (buttons && returns) {
        return 4;
    }
    return buttons ? 2 : returns ? 3 : 1;
}

namespace {

// The shape written: an embedded call is always the plain call.
CallShape writtenShape(const DialogRequest& request) {
    return request.embedded ? CallShape::Message : request.shape;
}

} // namespace

// Judges the shape that will be written, so an embedded request needs only what the plain call
// needs, whatever its own shape says.
bool isReady(const DialogRequest& request) {
    return readinessLevel(request) >= callShapeInfo(writtenShape(request)).readinessNeeded;
}

void appendMessageFragment(std::string& out, const DialogRequest& request, bool forPreview) {
    appendLiteralText(out, request.message, request.breakLines, forPreview, 0, lineJoinOf(request));
}

std::string messageFragment(const DialogRequest& request, bool forPreview) {
    std::string out;
    appendMessageFragment(out, request, forPreview);
    return out;
}

// The identifiers come in the order of kDialogButtons. Each is followed by a comma and the last
// comma is taken off, so no ticked button gives an empty text and appendCall writes "[]".
std::string buttonsFragment(const DialogRequest& request) {
    std::string out;
    for (int i = 0; i < kButtonCount; ++i) {
        if (request.buttons[i]) {
            out += kDialogButtons[i].identifier;
            out += ',';
        }
    }
    if (!out.empty()) {
        out.pop_back();
    }
    return out;
}

// The loop does not stop at the first hit, so the last ticked value wins: with indices 0 and 3
// ticked, the result is 3's identifier. None ticked gives an empty text.
std::string returnValueFragment(const DialogRequest& request) {
    std::string_view out;
    for (int i = 0; i < kReturnValueCount; ++i) {
        if (request.returnValues[i]) {
            out = kReturnValues[i].identifier;
        }
    }
    return std::string(out);
}

std::string dialogTypeFragment(const DialogRequest& request) {
    return std::string(dialogTypeFor(request.dialogTypeIndex).identifier);
}

std::string messageCodeText(const DialogRequest& request) {
    if (request.messageIsCode) {
        return std::string(trimmedText(request.message));
    }
    return '\'' + messageFragment(request, false) + '\'';
}

// An empty text means no caption, so callers that need a title put '' in its place themselves.
std::string captionCodeText(const DialogRequest& request) {
    if (!request.caption) {
        return {};
    }
    if (request.captionIsCode) {
        return std::string(trimmedText(*request.caption));
    }
    return quotedText(*request.caption);
}

std::optional<std::string> generate(const DialogRequest& request) {
    if (!isReady(request)) {
        return std::nullopt;
    }
    std::string out;
    switch (writtenShape(request)) {
    case CallShape::Message:
        appendCall(out, request, "", "  ");
        // An embedded call stands inside other code, so it gets no semicolon, which would end the
        // surrounding statement.
        if (!request.embedded) {
            out += ';';
        }
        break;
    case CallShape::MessageThen:
        // The indent is as wide as the prefix, three for "if " and five for "case ", so the second
        // line starts under the call's first character.
        appendCall(out, request, "if ", "   ");
        out += request.comparison == Comparison::NotEqual ? " <> " : " = ";
        out += returnValueFragment(request);
        out += " \r\n   then";
        break;
    case CallShape::MessageCase:
        appendCall(out, request, "case ", "     ");
        out += " of\r\n";
        // The branches of ticked values go inside the case statement; those of unticked ones are
        // handled after "end;", outside it. Both calls take the same names table, whose order must
        // be that of returnValues.
        casetext::appendBranches(out, request.branches, request.elsePart, request.returnValues,
                                 kReturnValueNames);
        out += "end;";
        casetext::appendUntickedBranches(out, request.branches, request.returnValues,
                                         kReturnValueNames);
        break;
    }
    return out;
}

std::uint8_t previewDialogTypeCode(int dialogTypeIndex) {
    return dialogTypeFor(dialogTypeIndex).code;
}

// Each button sets the bit its table row names, not the bit of its index: rows with bits 0 and 3
// give 9. The set has 16 bits, so a row's bit must lie between 0 and 15 or the cast drops it.
std::uint16_t previewButtons(const DialogRequest& request) {
    std::uint16_t set = 0;
    for (int i = 0; i < kButtonCount; ++i) {
        if (request.buttons[i]) {
            set |= static_cast<std::uint16_t>(1u << kDialogButtons[i].bit);
        }
    }
    return set;
}

} // namespace quorvel
