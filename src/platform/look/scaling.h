// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Fits a window laid out for 96 dots per inch and a 13-pixel text height to the screen it
// is shown on.
#pragma once

#include <QString>
#include <optional>
#include <utility>

class QWidget;

namespace quorvel::platform {

// The dots per inch the windows' stored layouts are drawn for.
inline constexpr int kDesignPixelsPerInch = 96;

// value * numerator / denominator rounded to the nearest integer, halves away from zero,
// as the platform's scaling rounds.
int mulDiv(int value, int numerator, int denominator);

// The screen's dots per inch in the windows' own pixels: the primary screen's logical dots
// per inch, rounded. Where Qt scales the windows itself by a device pixel ratio it reports
// 96, and nothing is scaled twice.
int screenPixelsPerInch();

// The dynamic property that gives a widget of a stored layout a font of its own: its pixel
// height at 96 dots per inch. The widget's font property, where it has one, holds the rest
// (family, weight, slant); what that does not give comes from the parent's font, as the
// whole font does for a widget without the property.
inline constexpr char kFontHeightProperty[] = "fontHeight";

// A control with more to scale than its position, size and font height: it scales the
// rest itself when its window is scaled.
class ScalableControl {
public:
    virtual void changeScale(int numerator, int denominator) = 0;

protected:
    ~ScalableControl() = default;
};

// Scales, by numerator / denominator, the size of root and the positions and sizes of the
// controls inside it (each edge rounded on its own, so that controls that meet stay
// meeting), their picture sizes and the pixel lengths of their style sheets, and then lets
// each ScalableControl scale the rest. Controls placed by a layout or by Qt itself keep
// their geometry. A fixed size stays fixed. Does nothing when the two are equal.
void scaleWidgetTree(QWidget* root, int numerator, int denominator);

// Gives a window the font of its stored layout's height (its fontHeight, scaled by the
// screen's dots per inch over 96) as soon as the layout sets that height, before the
// controls are built, so that they take the final font from the start. Call it before
// the layout is built; scaleToScreen then finds the window font in place.
void takeFontHeightAsBuilt(QWidget* window);

// Fits a window built from its stored layout to the screen, in two steps:
// 1. the window font's height (the window's fontHeight) is scaled by the screen's dots per
//    inch over 96; where the window, scaled as step 2 scales it, would not fit with its
//    frame (expectedFrameMargins) in the screen's available area, the font takes the
//    largest smaller pixel size at which it does fit. A window owned by another window
//    of a stored layout takes no larger a scale than that window has;
// 2. if that font's text height is not 13 pixels, clientArea and everything in it are
//    scaled by the text height over 13 (scaleWidgetTree), the font heights of the
//    controls with a font of their own included.
// clientArea is the widget whose size is the window's client size: the window itself, or
// the central widget of a main window, whose menu bar is counted with the client area.
// Call it once the window's controls exist and its window flags are set (on X the window
// manager is asked for the frame, which makes the native window).
void scaleToScreen(QWidget* window, QWidget* clientArea);

// Where scaleToScreen fitted the window of widget (or of the control that opened widget's
// popup) below the screen's scale: that window's scale, its font's text height, as the
// numerator and the screen's as the denominator; the style's pixel metrics, drawn for the
// screen's dots per inch, are scaled by it. Empty for a window at the screen's scale.
std::optional<std::pair<int, int>> fittedScale(const QWidget* widget);

// Fits a part of a window built after scaleToScreen fitted the window (a page built when
// first shown) as scaleToScreen fitted the rest: the controls inside part, not part's own
// geometry, are scaled by the window font's text height over 13, their fonts and style
// sheets with them.
void scaleAddedPart(QWidget* window, QWidget* part);

// The scale scaleAddedPart gives the controls of a part added to window: the window font's
// text height, over kDesignTextHeight.
int addedPartScale(const QWidget* window);

// The style sheet with every whole length in pixels scaled by numerator / denominator.
QString scaledStyleSheet(const QString& sheet, int numerator, int denominator);

} // namespace quorvel::platform
