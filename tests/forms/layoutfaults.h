// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Whether a window's controls show all they have to show: each caption, text and picture
// whole in its control, and no two controls of one parent drawn over each other.
#pragma once

#include "platform/look/fonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QWidget>
#include <algorithm>

namespace quorvel::testing {

// A control's protected style option, through a derived class that makes it public.
template <typename Widget, typename Option> Option styleOptionOf(const Widget* widget) {
    // Access is never created. Its using-declaration only makes the protected member nameable, and
    // the pointer taken through it is still a pointer to a member of Widget, so it can be called
    // on the widget itself without a cast.
    struct Access : Widget {
        using Widget::initStyleOption;
    };
    Option option;
    (widget->*(&Access::initStyleOption))(&option);
    return option;
}

// What a control draws, in its parent's coordinates, and what of it does not fit.
struct Ink {
    QRect rect;
    // One message for each thing that does not fit; empty when the control shows everything.
    QStringList clipped;
};

// Falls back to the class name and, for a button, its caption, so that a fault on an unnamed
// control can still be traced: an unnamed push button with the caption OK is called "QPushButton
// OK".
inline QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty()) {
        return w->objectName();
    }
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return QString::fromLatin1(w->metaObject()->className()) +
           (button ? QLatin1String(" ") + button->text() : QString());
}

inline QString describe(const QWidget* w, const QString& what) {
    return nameOf(w) + QLatin1String(": ") + what;
}

// A check box's or radio button's indicator and caption.
template <typename Box>
inline Ink indicatorInk(const Box* box, QStyle::SubElement indicator, QStyle::SubElement contents) {
    const QStyleOptionButton option = styleOptionOf<Box, QStyleOptionButton>(box);
    // Both rectangles come from the style in the box's own coordinates; they are moved into the
    // parent's only when the ink is put together.
    const QRect mark = box->style()->subElementRect(indicator, &option, box);
    const QRect room = box->style()->subElementRect(contents, &option, box);
    const QFontMetrics metrics(box->font());
    const int textWidth = metrics.horizontalAdvance(box->text());
    const int textHeight = platform::textHeight(box->font());
    Ink ink;
    // The caption is centred on the room's middle row and keeps its measured width. In a room 17
    // pixels high from 0, a 13-pixel text starts at 8 - 6 = 2.
    const QRect text(room.left(), room.center().y() - textHeight / 2, textWidth, textHeight);
    // Because the measured width is used and not the room's, a caption that is too long reaches
    // beyond its box here and can also show up as an overlap with its neighbour.
    ink.rect = (mark | text).translated(box->pos());
    if (textWidth > room.width()) {
        ink.clipped << describe(
            box, QStringLiteral("caption %1 px in %2").arg(textWidth).arg(room.width()));
    }
    if (!box->rect().contains(mark) || textHeight > box->height()) {
        ink.clipped << describe(box, QStringLiteral("indicator or caption taller than the box"));
    }
    return ink;
}

// The first matching kind of control decides what is measured. The rectangle starts as the whole
// geometry and is replaced only for check boxes, radio buttons and labels with text, whose empty
// part may lie under a neighbour; other controls count as filling their geometry.
inline Ink inkOf(const QWidget* w) {
    Ink ink{w->geometry(), {}};
    const QFontMetrics metrics(w->font());
    if (auto* box = qobject_cast<const QCheckBox*>(w)) {
        return indicatorInk(box, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents);
    }
    if (auto* radio = qobject_cast<const QRadioButton*>(w)) {
        return indicatorInk(radio, QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents);
    }
    if (auto* button = qobject_cast<const QPushButton*>(w)) {
        const QStyleOptionButton option = styleOptionOf<QPushButton, QStyleOptionButton>(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QString caption = button->text();
        // The mark of the access key is not drawn as a character, so it must not add to the width.
        caption.remove(QLatin1Char('&'));
        // The icon has to be asked for itself: a button without one still has an icon size, which
        // would otherwise be counted.
        const bool picture = !button->icon().isNull();
        // Picture and caption stand side by side, so widths add up while heights take the larger.
        // A 60-pixel caption with a 16-pixel icon needs 60 + 16 + 4 = 80.
        const int width =
            metrics.horizontalAdvance(caption) + (picture ? button->iconSize().width() + 4 : 0);
        const int height = std::max(platform::textHeight(button->font()),
                                    picture ? button->iconSize().height() : 0);
        if (width > room.width() || height > room.height()) {
            ink.clipped << describe(button, QStringLiteral("caption and picture %1 x %2 in %3 x %4")
                                                .arg(width)
                                                .arg(height)
                                                .arg(room.width())
                                                .arg(room.height()));
        }
        return ink;
    }
    // A label without text, such as one that holds a picture, passes on to the end and keeps its
    // whole geometry as ink.
    if (auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty()) {
        // A rich text label draws its text without the markup.
        const QString text = label->textFormat() == Qt::RichText
                                 ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                 : label->text();
        const int width = metrics.horizontalAdvance(text);
        const int height = platform::textHeight(label->font());
        // The text is taken to start at the label's left edge and to be centred in its height: 13
        // pixels of text in a label 20 high at y 100 start at 103.
        ink.rect = QRect(label->x(), label->y() + (label->height() - height) / 2, width, height);
        if (width > label->width() || height > label->height()) {
            ink.clipped << describe(label, QStringLiteral("text %1 x %2 in %3 x %4")
                                               .arg(width)
                                               .arg(height)
                                               .arg(label->width())
                                               .arg(label->height()));
        }
        return ink;
    }
    if (auto* group = qobject_cast<const QGroupBox*>(w)) {
        const QStyleOptionGroupBox option = styleOptionOf<QGroupBox, QStyleOptionGroupBox>(group);
        // The title's rectangle is in the group's coordinates, and so is the ink of its direct
        // children, so the two can be compared as they are.
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        const int width = metrics.horizontalAdvance(group->title());
        if (width > title.width()) {
            ink.clipped << describe(
                group, QStringLiteral("title %1 px in %2").arg(width).arg(title.width()));
        }
        // The boxes inside stand below the title, which has a text height above them.
        int room = group->height();
        for (const QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Only the rectangle is used. What the child itself clips is dropped here, since
            // layoutFaults collects it when it visits the group as a parent.
            const QRect childInk = inkOf(child).rect;
            room = std::min(room, childInk.top());
            if (childInk.intersects(title)) {
                ink.clipped << describe(child, QStringLiteral("drawn over its group's title"));
            }
        }
        // Room is now the top of the highest child's ink, or the group's height if it has no
        // children. A 13-pixel title above a child that starts at 10 is a fault.
        if (platform::textHeight(group->font()) > room) {
            ink.clipped << describe(group, QStringLiteral("title %1 px high above boxes at %2")
                                               .arg(platform::textHeight(group->font()))
                                               .arg(room));
        }
        return ink;
    }
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        int widest = 0;
        // The widest item counts and not the current one, so that the result does not depend on
        // the choice made.
        for (int i = 0; i < combo->count(); ++i) {
            widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
        }
        // The room for the text: the line edit of an editable list, or where the style
        // draws the choice of a list that holds its choices only.
        QSize room;
        if (const QLineEdit* edit = combo->lineEdit()) {
            room = edit->size();
        } else {
            // initFrom fills only what is common to all style options, so the frame, which the
            // style may take off the text's room, is set by hand.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.frame = combo->hasFrame();
            room = combo->style()
                       ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                        combo)
                       .size();
        }
        if (widest > room.width() || metrics.height() > room.height()) {
            ink.clipped << describe(combo, QStringLiteral("items %1 x %2 in %3 x %4")
                                               .arg(widest)
                                               .arg(metrics.height())
                                               .arg(room.width())
                                               .arg(room.height()));
        }
        return ink;
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
        const QRect room = edit->contentsRect();
        // Only the height is checked, since a line edit scrolls a text that is wider than itself.
        if (metrics.height() > room.height()) {
            ink.clipped << describe(
                edit,
                QStringLiteral("text %1 px high in %2").arg(metrics.height()).arg(room.height()));
        }
        return ink;
    }
    if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
        // Only the first tab is measured. Without tabs both the caption and the tab's rectangle
        // have width 0, and nothing is reported.
        const int width = metrics.horizontalAdvance(tabs->tabText(0));
        if (width > tabs->tabBar()->tabRect(0).width()) {
            ink.clipped << describe(tabs, QStringLiteral("tab caption %1 px").arg(width));
        }
    }
    return ink;
}

// Every control inside root shows all it has to show, and no two controls of one parent
// draw over each other.
inline QStringList layoutFaults(const QWidget* root) {
    // The window must be shown before this is called: controls that are not visible are left out,
    // and a window never shown would give an empty list.
    QStringList faults;
    QList<const QWidget*> parents{root};
    // The search goes through all levels, so each widget below root takes its turn as a parent and
    // its direct children are compared with one another only.
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        parents << w;
    }
    for (const QWidget* parent : parents) {
        // A tab bar's scroll buttons, there when its tabs are wider than it, are Qt's own
        // pair, drawn against each other.
        if (qobject_cast<const QTabBar*>(parent) != nullptr) {
            continue;
        }
        QList<const QWidget*> controls;
        for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Names with "qt_" belong to Qt's internal widgets; they are not checked as controls,
            // but their children are, as they remain in the list of parents. Child windows stand
            // apart from the parent's area, and hidden pages of a tab widget share the place of
            // the current one.
            if (!child->objectName().startsWith(QLatin1String("qt_")) && !child->isWindow() &&
                child->isVisible()) {
                controls << child;
            }
        }
        // Runs in step with controls: the ink at an index belongs to the control at the same
        // index.
        QList<QRect> inks;
        for (const QWidget* control : controls) {
            const Ink ink = inkOf(control);
            faults << ink.clipped;
            inks << ink.rect;
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            // Starting after i compares each pair once and no control with itself.
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                // Controls that merely touch are no fault: one covering columns 0 to 9 and its
                // neighbour from column 10 share no pixel.
                if (inks[i].intersects(inks[j])) {
                    faults << nameOf(controls[i]) + QLatin1String(" and ") + nameOf(controls[j]) +
                                  QLatin1String(" overlap");
                }
            }
        }
    }
    return faults;
}

} // namespace quorvel::testing
