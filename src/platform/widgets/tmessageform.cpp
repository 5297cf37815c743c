// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/widgets/tmessageform.h"

#include "core/texts.h"
#include "core/vocabulary.h"
#include "platform/look/placement.h"
#include "platform/look/scaling.h"
#include "platform/runtime/application.h"
#include "platform/runtime/clipboard.h"
#include "platform/runtime/textconv.h"
#include "platform/widgets/captiontext.h"
#include "platform/widgets/modalresult.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace quorvel::platform {

namespace {

// How the dialog shows each dialog type, indexed by the dialog-type code.
struct DialogTypeLook {
    std::uint8_t code;
    const char* title; // null: the application title
    std::optional<QStyle::StandardPixmap> icon;
};

constexpr std::uint8_t kInformationCode = 2;

const std::array<DialogTypeLook, kDialogTypeCount> kDialogTypeLooks{{
    {0, kWarningTitle, QStyle::SP_MessageBoxWarning},
    {1, kErrorTitle, QStyle::SP_MessageBoxCritical},
    {2, kInformationTitle, QStyle::SP_MessageBoxInformation},
    {3, kConfirmationTitle, QStyle::SP_MessageBoxQuestion},
    {4, nullptr, std::nullopt},
}};

// The dialog's buttons, indexed by button bit; the row shows them in this order: Close, which
// the window has no box for, after Help.
struct ButtonLook {
    int bit;
    const char* caption; // UTF-8; an ampersand marks the accelerator
    ModalResult result;  // mrNone: the button does not close the dialog
};

constexpr int kHelpBit = 10;

constexpr int kButtonLookCount = kButtonCount + 1;
static_assert(kCloseButtonBit == kButtonCount);

constexpr std::array<ButtonLook, kButtonLookCount> kButtonLooks{{
    {0, kYesCaption, mrYes},
    {1, kNoCaption, mrNo},
    {2, kOkCaption, mrOk},
    {3, kCancelCaption, mrCancel},
    {4, kAbortCaption, mrAbort},
    {5, kRetryCaption, mrRetry},
    {6, kIgnoreCaption, mrIgnore},
    {7, kAllCaption, mrAll},
    {8, kNoToAllCaption, mrNoToAll},
    {9, kYesToAllCaption, mrYesToAll},
    {10, kHelpCaption, mrNone},
    {kCloseButtonBit, kCloseCaption, mrClose},
}};

constexpr bool buttonLooksCoverEveryButton() {
    for (int i = 0; i < kButtonLookCount; ++i) {
        if (kButtonLooks[i].bit != i) {
            return false;
        }
    }
    for (const DialogButton& b : kDialogButtons) {
        if (b.bit < 0 || b.bit >= kButtonCount) {
            return false;
        }
    }
    return kButtonLooks[kHelpBit].result == mrNone;
}
static_assert(buttonLooksCoverEveryButton(), "one look per button bit, in bit order");

// The button named default (Enter with no button focused) and the one Escape presses: the
// first of each list that is in the set.
constexpr std::array<int, 3> kDefaultPreference{2, 0, 5}; // OK, Yes, Retry
constexpr std::array<int, 3> kCancelPreference{3, 1, 2};  // Cancel, No, OK

constexpr std::uint16_t kButtonMask = (1u << kButtonLookCount) - 1;

constexpr int kMinButtonWidth = 75;
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
constexpr const char* kRule = "---------------------------"; // 27 hyphens
constexpr const char* kLineBreak = "\r\n";

const DialogTypeLook& lookFor(std::uint8_t code) {
    return kDialogTypeLooks[code < kDialogTypeLooks.size() ? code : kInformationCode];
}

QScreen* dialogScreen() {
    if (QWidget* active = QApplication::activeWindow()) {
        if (active->screen()) {
            return active->screen();
        }
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

EHelpSystemException::EHelpSystemException() : Exception(kNoHelpMessage) {}

TMessageForm::TMessageForm(const QString& message, std::uint8_t dlgType, std::uint16_t buttons,
                           std::int32_t helpContext, QWidget* parent,
                           const std::optional<QString>& title, int defaultButton,
                           const QStringList& captions)
    : QDialog(parent, kDialogFlags), message_(message), helpContext_(helpContext),
      closeResult_(mrCancel) {
    const DialogTypeLook& look = lookFor(dlgType);
    QString shownTitle;
    if (title) {
        shownTitle = *title;
    } else {
        shownTitle = look.title ? QString::fromUtf8(look.title) : applicationTitle();
    }

    const std::uint16_t set = buttons & kButtonMask;
    QList<FormButton> row;
    for (const ButtonLook& b : kButtonLooks) {
        if (set & (1u << b.bit)) {
            const QString own = captions.value(row.size());
            row.append({own.isEmpty() ? QString::fromUtf8(b.caption) : own,
                        b.result == mrNone ? -1 : int{b.result}});
        }
    }
    auto firstInSet = [&](const auto& preference) -> int {
        for (int bit : preference) {
            if (set & (1u << bit)) {
                // The rank of the bit among the set's bits is the button's place.
                return std::popcount(static_cast<std::uint16_t>(set & ((1u << bit) - 1)));
            }
        }
        return -1;
    };
    const bool defaultAsked =
        defaultButton >= 0 && defaultButton < kButtonLookCount && (set & (1u << defaultButton));
    const int defaultIndex = defaultAsked ? firstInSet(std::array<int, 1>{defaultButton})
                                          : firstInSet(kDefaultPreference);
    build(shownTitle, look.icon, row, defaultIndex, defaultAsked ? defaultIndex : 0,
          firstInSet(kCancelPreference), CaptionText::Ampersands::MarkAccelerators);
}

std::pair<QString, std::optional<QStyle::StandardPixmap>>
TMessageForm::dialogTypeLook(std::uint8_t dlgType) {
    const DialogTypeLook& look = lookFor(dlgType);
    return {look.title ? QString::fromUtf8(look.title) : applicationTitle(), look.icon};
}

TMessageForm::TMessageForm(const QString& message, const QString& title,
                           std::optional<QStyle::StandardPixmap> icon,
                           const QList<FormButton>& buttons, int defaultIndex, int cancelIndex,
                           QWidget* parent)
    : QDialog(parent, cancelIndex >= 0 ? kDialogFlags : kDialogFlags & ~Qt::WindowCloseButtonHint),
      message_(message), helpContext_(0) {
    if (cancelIndex >= 0 && cancelIndex < buttons.size()) {
        closeResult_ = buttons[cancelIndex].result;
    }
    build(title, icon, buttons, defaultIndex, defaultIndex, cancelIndex,
          CaptionText::Ampersands::AsWritten);
}

void TMessageForm::build(const QString& title, std::optional<QStyle::StandardPixmap> icon,
                         const QList<FormButton>& buttons, int defaultIndex, int focusIndex,
                         int cancelIndex, CaptionText::Ampersands ampersands) {
    setFont(QApplication::font("QMessageBoxLabel"));
    QString oneLine = title;
    oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    setWindowTitle(oneLine);

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize); // sized to fit, no resizing

    auto* body = new QHBoxLayout;
    if (icon) {
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon_ = new QLabel(this);
        icon_->setPixmap(style()->standardIcon(*icon, nullptr, this).pixmap(side, side));
        icon_->setFixedSize(side, side);
        body->addWidget(icon_, 0, Qt::AlignTop);
        body->addSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2);
    }
    QString shown = message_;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QScreen* screen = dialogScreen();
    const int maxTextWidth = screen ? screen->geometry().width() / 2 : 640;
    // The dialog is never taller than the screen's work area: the text's lower lines are cut.
    const int maxHeight = screen ? screen->availableGeometry().height() : 480;
    text_ = new CaptionText(shown, maxTextWidth, this, maxHeight, ampersands);
    body->addWidget(text_, 0, Qt::AlignTop);
    body->addStretch();
    root->addLayout(body);

    // What the dialog may take of the screen's width inside its frame and its margins.
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QMargins frame = expectedFrameMargins(this);
    const QMargins margins = root->contentsMargins();
    const int roomAcross = area.isEmpty() ? QWIDGETSIZE_MAX
                                          : area.width() - frame.left() - frame.right() -
                                                margins.left() - margins.right();

    if (!buttons.isEmpty()) {
        int width = mulDiv(kMinButtonWidth, screenPixelsPerInch(), kDesignPixelsPerInch);
        for (const FormButton& b : buttons) {
            auto* button = new QPushButton(b.caption, this);
            button->setAutoDefault(true);
            button->setFocusPolicy(Qt::StrongFocus);
            if (b.result < 0) {
                connect(button, &QPushButton::clicked, this,
                        [this] { guard([this] { requestHelp(); }); });
            } else {
                connect(button, &QPushButton::clicked, this,
                        [this, result = b.result] { done(result); });
            }
            width = std::max(width, button->sizeHint().width());
            buttons_.append(button);
        }
        for (QPushButton* button : std::as_const(buttons_)) {
            button->setFixedWidth(width);
        }
        root->addSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
        auto* rows = new QVBoxLayout;
        root->addLayout(rows);
        // One row, centred; where that would not fit the screen, as few rows as do fit, of
        // lengths as near equal as may be (the longer ones first).
        auto* row = new QHBoxLayout;
        rows->addLayout(row);
        const int spacing = std::max(0, row->spacing());
        const qsizetype count = buttons_.size();
        const qsizetype fitting =
            std::max<qsizetype>(1, (roomAcross + spacing) / (width + spacing));
        const qsizetype rowCount = (count + fitting - 1) / fitting;
        const qsizetype perRow = (count + rowCount - 1) / rowCount;
        for (qsizetype i = 0; i < count; ++i) {
            if (i > 0 && i % perRow == 0) {
                row->addStretch();
                row = new QHBoxLayout;
                rows->addLayout(row);
            }
            if (i % perRow == 0) {
                row->addStretch();
            }
            row->addWidget(buttons_[i]);
        }
        row->addStretch();

        const auto at = [this](int i) {
            return i >= 0 && i < buttons_.size() ? buttons_[i] : nullptr;
        };
        default_ = at(defaultIndex);
        cancel_ = at(cancelIndex);
        if (default_) {
            default_->setDefault(true);
        }
        if (QPushButton* focused = at(focusIndex)) {
            focused->setFocus(Qt::OtherFocusReason);
        }
    }

    // Never narrower than the title bar needs to show the whole title and the close box,
    // the only way to close a dialog without buttons; nor wider than the screen for it.
    root->addStrut(std::min(titleBarWidth(*this, windowTitle()) - margins.left() - margins.right(),
                            roomAcross));

    // What the text may take of the height once the rest of the dialog and its frame have
    // theirs (the frame counted as a title bar's height at least).
    const int frameHeight = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this),
                                     frame.top() + frame.bottom());
    const int overflow = root->totalSizeHint().height() + frameHeight - maxHeight;
    if (overflow > 0) {
        text_->setMaxHeight(std::max(0, text_->sizeHint().height() - overflow));
    }

    placeDesktopCenter(this);
}

std::string TMessageForm::copyText() const {
    QString captions;
    for (const QPushButton* button : buttons_) {
        captions += button->text().remove(QLatin1Char('&')) + QLatin1String("   ");
    }
    const QString rule = QLatin1String(kRule);
    const QString eol = QLatin1String(kLineBreak);
    return toUtf8(rule + eol + windowTitle() + eol + rule + eol + message_ + eol + rule + eol +
                  captions + eol + rule + eol);
}

void TMessageForm::reject() {
    // The title bar's close box and the system menu close with their result (mrCancel for
    // MessageDlg's, whatever the buttons); a box without one stays open.
    if (closeResult_) {
        done(*closeResult_);
    }
}

void TMessageForm::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        if (modifiers == Qt::NoModifier && cancel_) {
            cancel_->click();
        }
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // A focused button presses itself; without one Enter does nothing.
        break;
    case Qt::Key_F1:
        if (helpContext_ != 0) {
            guard([this] { requestHelp(); });
        }
        break;
    case Qt::Key_C:
        if (modifiers == Qt::ControlModifier) {
            guard([this] {
                QApplication::beep();
                setClipboardText(copyText());
            });
            break;
        }
        [[fallthrough]];
    default:
        if (QPushButton* button = buttonForLetter(*event)) {
            button->click();
            break;
        }
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

QPushButton* TMessageForm::buttonForLetter(const QKeyEvent& event) const {
    // The letter alone presses the button, in either case, as Alt with it does.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString typed = event.text().toCaseFolded();
    if (modifiers != Qt::NoModifier || typed.isEmpty()) {
        return nullptr;
    }
    for (QPushButton* button : buttons_) {
        const QString caption = button->text();
        for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
            if (caption[i] != QLatin1Char('&')) {
                continue;
            }
            if (caption[i + 1] == QLatin1Char('&')) {
                ++i; // "&&" shows an ampersand and marks nothing
                continue;
            }
            const qsizetype length = caption[i + 1].isHighSurrogate() ? 2 : 1;
            if (caption.mid(i + 1, length).toCaseFolded() == typed) {
                return button;
            }
            break;
        }
    }
    return nullptr;
}

void TMessageForm::requestHelp() const {
    // No help facility is installed: every request for the topic of helpContext_ fails.
    throw EHelpSystemException();
}

} // namespace quorvel::platform
