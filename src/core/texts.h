// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The texts the system shows its users, each in one place (UTF-8). The platform's texts are
// French, as the platform's own texts are; the program's own texts are English.
#pragma once

namespace quorvel {

// ---- The program's own ------------------------------------------------------------------

// Shown when a request is not complete enough for its call shape.
inline constexpr char kNotReadyMessage[] = "You have not entered all the necessary data.";

// The message field's context menu entry that switches the message between text and code.
inline constexpr char kMessageIsCodeEntry[] = "Message is Pascal code";
// The same for the message box's caption field.
inline constexpr char kCaptionIsCodeEntry[] = "Caption is Pascal code";
// A button box's context menu entry that makes its button the dialog's default.
inline constexpr char kDefaultButtonEntry[] = "Default button";
// The note on what the page holds of a call without a control of its own. %1 stands for
// the caption as the call writes it.
inline constexpr char kCaptionNote[] = "Caption %1";
// The note's part for a part of the call read that a compiler directive fixes (%1 the
// part, %2 the directive); the controls that set it are disabled.
inline constexpr char kLockedNote[] = "%1 fixed by %2";
// The note's part for names the call read holds that no control sets (%1 the names, joined
// by " or "), written back as they are.
inline constexpr char kKeepsNote[] = "Keeps %1";
inline constexpr char kNotEqualNote[] = "Compares <>";
inline constexpr char kEmbeddedNote[] = "Inside a statement";
// The link after a part of the note that takes it away.
inline constexpr char kClearLink[] = "clear";

// ---- The platform's ---------------------------------------------------------------------

// A text that does not convert to an integer; %1 stands for the text.
inline constexpr char kNotAnIntegerMessage[] = "'%1' n'est pas une valeur entière correcte";
// The clipboard could not be taken.
inline constexpr char kClipboardUnavailableMessage[] = "Impossible d'ouvrir le Presse-papiers";
// Help was asked for, and no help facility is installed.
inline constexpr char kNoHelpMessage[] = "Aucune aide contextuelle n'est installée";
// Memory ran out, where the standard library's text says little.
inline constexpr char kOutOfMemoryMessage[] = "Mémoire insuffisante";
// An exception that carries no message of its own.
inline constexpr char kUnknownExceptionMessage[] = "Exception inconnue";

// The message dialog's titles (the Custom type has the application title).
inline constexpr char kWarningTitle[] = "Avertissement";
inline constexpr char kErrorTitle[] = "Erreur";
inline constexpr char kInformationTitle[] = "Information";
inline constexpr char kConfirmationTitle[] = "Confirmation";

// The message dialog's button captions; an ampersand marks the accelerator.
inline constexpr char kYesCaption[] = "&Oui";
inline constexpr char kNoCaption[] = "&Non";
inline constexpr char kOkCaption[] = "OK";
inline constexpr char kCancelCaption[] = "Annuler";
inline constexpr char kAbortCaption[] = "&Abandonner";
inline constexpr char kRetryCaption[] = "&Retenter";
inline constexpr char kIgnoreCaption[] = "&Ignorer";
inline constexpr char kAllCaption[] = "&Tous";
inline constexpr char kNoToAllCaption[] = "Non &pour tout";
inline constexpr char kYesToAllCaption[] = "O&ui pour tout";
inline constexpr char kHelpCaption[] = "&Aide";
inline constexpr char kCloseCaption[] = "&Fermer"; // mbClose, carried from a call read
// The message box's own buttons, beside those it shares with the message dialog.
inline constexpr char kTryAgainCaption[] = "&Réessayer";
inline constexpr char kContinueCaption[] = "&Continuer";

} // namespace quorvel
