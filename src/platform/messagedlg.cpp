// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "messagedlg.h"

#include "application.h"
#include "clipboard.h"
#include "core/vocabulary.h"
#include "messagedlg_p.h"
#include "placement.h"
#include "scaling.h"
#include "textconv.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>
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
    {0, "Avertissement", QStyle::SP_MessageBoxWarning},
    {1, "Erreur", QStyle::SP_MessageBoxCritical},
    {2, "Information", QStyle::SP_MessageBoxInformation},
    {3, "Confirmation", QStyle::SP_MessageBoxQuestion},
    {4, nullptr, std::nullopt},
}};

// The dialog's buttons, indexed by button bit; the row shows them in this order.
struct ButtonLook {
    int bit;
    const char* caption; // UTF-8; an ampersand marks the accelerator
    ModalResult result;  // mrNone: the button does not close the dialog
};

constexpr int kHelpBit = 10;

constexpr std::array<ButtonLook, kButtonCount> kButtonLooks{{
    {0, "&Oui", mrYes},
    {1, "&Non", mrNo},
    {2, "OK", mrOk},
    {3, "Annuler", mrCancel},
    {4, "&Abandonner", mrAbort},
    {5, "&Retenter", mrRetry},
    {6, "&Ignorer", mrIgnore},
    {7, "&Tous", mrAll},
    {8, "Non &pour tout", mrNoToAll},
    {9, "O&ui pour tout", mrYesToAll},
    {10, "&Aide", mrNone},
}};

constexpr bool buttonLooksCoverEveryButton() {
    for (int i = 0; i < kButtonCount; ++i) {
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

constexpr std::uint16_t kButtonMask = (1u << kButtonCount) - 1;

constexpr int kMinButtonWidth = 75;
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

EHelpSystemException::EHelpSystemException()
    : Exception("Aucune aide contextuelle n'est installée") {}

// ---- CaptionText ----------------------------------------------------------------------

CaptionText::CaptionText(const QString& text, int maxWidth, QWidget* parent, int maxHeight)
    : QWidget(parent), text_(text), maxWidth_(maxWidth), maxHeight_(maxHeight) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layoutText();
}

void CaptionText::setMaxHeight(int maxHeight) {
    maxHeight_ = maxHeight;
    layoutText();
    updateGeometry();
}

QSize CaptionText::bounds(const QString& text) const {
    return fontMetrics().boundingRect(QRect(0, 0, maxWidth_, 0), kFlags, text).size();
}

namespace {

// The characters a caption shows: "&&" shows one ampersand, "&x" shows x, a last lone
// "&" nothing. origins receives, for each shown character, where its source begins.
QString shownCharacters(QStringView caption, QList<qsizetype>* origins = nullptr) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const qsizetype origin = i;
        if (caption[i] == QLatin1Char('&')) {
            if (++i == caption.size()) {
                break;
            }
        }
        shown += caption[i];
        if (origins) {
            origins->append(origin);
        }
    }
    return shown;
}

} // namespace

QList<qsizetype> CaptionText::breaksInWord(QStringView word) const {
    // The word laid out alone, broken anywhere (between whole characters) where a line of
    // the maximum width ends.
    QList<qsizetype> origins;
    const QString shown = shownCharacters(word, &origins);
    QTextLayout layout(shown, font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    QList<qsizetype> breaks;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(maxWidth_);
        if (line.textStart() > 0) {
            breaks << origins[line.textStart()];
        }
    }
    layout.endLayout();
    return breaks;
}

QString CaptionText::withWideWordsBroken(const QString& text) const {
    const QFontMetrics metrics = fontMetrics();
    auto wider = [&](QStringView part) {
        return metrics.horizontalAdvance(shownCharacters(part)) > maxWidth_;
    };
    QString out;
    qsizetype copied = 0;
    for (qsizetype lineStart = 0; lineStart < text.size();) {
        qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
        if (lineEnd < 0) {
            lineEnd = text.size();
        }
        const QStringView line = QStringView(text).mid(lineStart, lineEnd - lineStart);
        if (wider(line)) {
            // The words: the runs between the places where the line may break.
            QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line.data(), line.size());
            qsizetype from = 0;
            for (qsizetype to = finder.toNextBoundary(); to >= 0; to = finder.toNextBoundary()) {
                if (to == 0) {
                    continue;
                }
                qsizetype end = to;
                while (end > from && line[end - 1].isSpace()) {
                    --end;
                }
                const QStringView word = line.mid(from, end - from);
                if (wider(word)) {
                    for (const qsizetype at : breaksInWord(word)) {
                        const qsizetype cut = lineStart + from + at;
                        out += QStringView(text).mid(copied, cut - copied);
                        out += QLatin1Char('\n');
                        copied = cut;
                    }
                }
                from = to;
            }
        }
        lineStart = lineEnd + 1;
    }
    if (copied == 0) {
        return text;
    }
    out += QStringView(text).mid(copied);
    return out;
}

QString CaptionText::withWideBlankLinesEmptied(const QString& text) const {
    // A line of blanks (spaces, no tabs) wider than the maximum width shows nothing either
    // way, but Qt releases disagree on it: some measure it as wide as it is, others as no
    // width, and they wrap it differently. It is measured and drawn as an empty line.
    const QFontMetrics metrics = fontMetrics();
    auto wideBlank = [&](QStringView line) {
        return !line.isEmpty() && std::all_of(line.begin(), line.end(), [](QChar c) {
            return c.isSpace() && c != QLatin1Char('\t');
        }) && metrics.horizontalAdvance(line.toString()) > maxWidth_;
    };
    QString out;
    bool emptied = false;
    qsizetype copied = 0;
    for (qsizetype lineStart = 0; lineStart < text.size();) {
        qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
        if (lineEnd < 0) {
            lineEnd = text.size();
        }
        if (wideBlank(QStringView(text).mid(lineStart, lineEnd - lineStart))) {
            out += QStringView(text).mid(copied, lineStart - copied);
            copied = lineEnd;
            emptied = true;
        }
        lineStart = lineEnd + 1;
    }
    if (!emptied) {
        return text;
    }
    out += QStringView(text).mid(copied);
    return out;
}

void CaptionText::layoutText() {
    // Word wrapping lays out every character it is given, and no screen shows more than a
    // few thousand characters of a message: a long text is laid out in growing leading
    // parts until one reaches a line below the maximum height. Wrapping goes from the top
    // down, so the lines above the cut are those of the whole text.
    constexpr qsizetype kFirstPart = 16 * 1024;
    shown_ = text_;
    size_ = QSize();
    for (qsizetype length = kFirstPart; length < text_.size(); length *= 2) {
        // Cut behind a line break or a blank where there is one, never inside a character.
        qsizetype cut = text_.lastIndexOf(QLatin1Char('\n'), length - 1) + 1;
        if (cut <= length / 2) {
            cut = text_.lastIndexOf(QLatin1Char(' '), length - 1) + 1;
        }
        if (cut <= length / 2) {
            cut = text_.at(length - 1).isHighSurrogate() ? length - 1 : length;
        }
        const QString part = text_.left(cut);
        const QString laidOut = withWideWordsBroken(part);
        const QString drawn = withWideBlankLinesEmptied(laidOut);
        const QSize partSize = bounds(drawn);
        if (partSize.height() > maxHeight_ + fontMetrics().lineSpacing()) {
            shown_ = part;
            laidOut_ = laidOut;
            drawn_ = drawn;
            size_ = partSize;
            break;
        }
    }
    if (!size_.isValid()) {
        laidOut_ = withWideWordsBroken(text_);
        drawn_ = withWideBlankLinesEmptied(laidOut_);
        size_ = bounds(drawn_);
    }
    size_.setHeight(std::min(size_.height(), maxHeight_));
}

void CaptionText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        layoutText();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void CaptionText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), kFlags, drawn_);
}

// ---- TMessageForm ---------------------------------------------------------------------

TMessageForm::TMessageForm(const QString& message, std::uint8_t dlgType, std::uint16_t buttons,
                           std::int32_t helpContext, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      message_(message), helpContext_(helpContext) {
    setFont(QApplication::font("QMessageBoxLabel"));

    const DialogTypeLook& look = lookFor(dlgType);
    setWindowTitle(look.title ? QString::fromUtf8(look.title) : applicationTitle());

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize); // sized to fit, no resizing

    auto* body = new QHBoxLayout;
    if (look.icon) {
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon_ = new QLabel(this);
        icon_->setPixmap(style()->standardIcon(*look.icon, nullptr, this).pixmap(side, side));
        icon_->setFixedSize(side, side);
        body->addWidget(icon_, 0, Qt::AlignTop);
        body->addSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2);
    }
    QString shown = message;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QScreen* screen = dialogScreen();
    const int maxTextWidth = screen ? screen->geometry().width() / 2 : 640;
    // The dialog is never taller than the screen's work area: the text's lower lines are cut.
    const int maxHeight = screen ? screen->availableGeometry().height() : 480;
    text_ = new CaptionText(shown, maxTextWidth, this, maxHeight);
    body->addWidget(text_, 0, Qt::AlignTop);
    body->addStretch();
    root->addLayout(body);

    const std::uint16_t set = buttons & kButtonMask;
    if (set != 0) {
        auto* row = new QHBoxLayout;
        row->addStretch();
        int width = mulDiv(kMinButtonWidth, screenPixelsPerInch(), kDesignPixelsPerInch);
        for (const ButtonLook& b : kButtonLooks) {
            if (!(set & (1u << b.bit))) {
                continue;
            }
            auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
            button->setAutoDefault(true);
            button->setFocusPolicy(Qt::StrongFocus);
            if (b.result == mrNone) {
                connect(button, &QPushButton::clicked, this,
                        [this] { guard([this] { requestHelp(); }); });
            } else {
                connect(button, &QPushButton::clicked, this,
                        [this, result = b.result] { done(result); });
            }
            width = std::max(width, button->sizeHint().width());
            buttons_.append(button);
            row->addWidget(button);
        }
        for (QPushButton* button : std::as_const(buttons_)) {
            button->setFixedWidth(width);
        }
        row->addStretch();
        root->addSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
        root->addLayout(row);

        auto firstInSet = [&](const auto& preference) -> QPushButton* {
            for (int bit : preference) {
                if (set & (1u << bit)) {
                    // The rank of the bit among the set's bits is the button's place.
                    const std::uint16_t below = set & ((1u << bit) - 1);
                    return buttons_[std::popcount(below)];
                }
            }
            return nullptr;
        };
        default_ = firstInSet(kDefaultPreference);
        cancel_ = firstInSet(kCancelPreference);
        if (default_) {
            default_->setDefault(true);
        }
        buttons_.first()->setFocus(Qt::OtherFocusReason);
    }

    // Never narrower than the title bar needs to show the whole title and the close box,
    // the only way to close a dialog without buttons.
    const QMargins margins = root->contentsMargins();
    root->addStrut(titleBarWidth(*this, windowTitle()) - margins.left() - margins.right());

    // What the text may take of the height once the rest of the dialog and its title bar
    // have theirs.
    const int overflow = root->totalSizeHint().height() +
                         style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) - maxHeight;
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
    return toEightBit(rule + eol + windowTitle() + eol + rule + eol + message_ + eol + rule + eol +
                      captions + eol + rule + eol);
}

void TMessageForm::reject() {
    // The title bar's close box and the system menu close with mrCancel, whatever the buttons.
    done(mrCancel);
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

// ---- MessageDlg -----------------------------------------------------------------------

int MessageDlg(std::string_view message, std::uint8_t dlgType, std::uint16_t buttons,
               std::int32_t helpContext) {
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                       : QApplication::activeWindow();
    QPointer<TMessageForm> form =
        new TMessageForm(toUnicode(message), dlgType, buttons, helpContext, owner);
    form->setWindowModality(Qt::ApplicationModal);
    const int result = form->exec();
    delete form.data();
    return result;
}

} // namespace quorvel::platform
