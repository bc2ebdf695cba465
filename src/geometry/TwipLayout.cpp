// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/TwipLayout.h"

#include "geometry/Twips.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tilmora {

namespace {

// Scales controls laid out in twips to pixels, enlarging them as far as their captions need. Place
// only records each control and its rectangle, so it must come before LeastFactor, which measures
// without moving anything, and Apply, which sets the geometry. Apply also stores the scale that
// Pixels reads; until then Pixels works at factor 1.
constexpr double kFactorStep = 1.005;
constexpr double kLargestFactor = 8.0;

bool HasCaption(const QWidget& control) {
    return qobject_cast<const QAbstractButton*>(&control) != nullptr ||
           qobject_cast<const QLabel*>(&control) != nullptr ||
           qobject_cast<const QGroupBox*>(&control) != nullptr;
}

const QLabel* WrappedLabel(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label != nullptr && label->wordWrap() ? label : nullptr;
}

int ButtonCaptionWidth(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle& style = *button.style();
    // TextShowMnemonic leaves the ampersand that marks a shortcut out of the width.
    int width = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width() +
                style.pixelMetric(QStyle::PM_ButtonMargin, &option, &button) +
                2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    // An auto-default button can become the default at any time, so room for the indicator is
    // counted on both sides beforehand.
    if (button.autoDefault() || button.isDefault()) {
        width += 2 * style.pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, &button);
    }
    return width;
}

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

TwipLayout::TwipLayout(const QWidget& window)
    : basePixelsPerTwip_(1.0 / TwipsPerPixel(*window.screen()))
    , pixelsPerTwip_(basePixelsPerTwip_) {}

void TwipLayout::Place(QWidget* control, int left, int top, int width, int height) {
    // The control is not owned: it must outlive the last LeastFactor or Apply.
    placements_.push_back({control, QRect(left, top, width, height)});
}

double TwipLayout::LeastFactor() const {
    const std::vector<Caption> captions = Captions();
    double factor = 1.0;
    // Caption sizes stay fixed while the rectangles grow. A caption of 84 pixels in a control 80
    // pixels wide at left 0 fits after nine steps: 80 * 1.005^9 is 83.67, rounded to 84. The limit
    // ends the search when a caption never fits; the last step may go slightly past it.
    while (!CaptionsFitAt(captions, basePixelsPerTwip_ * factor) && factor < kLargestFactor) {
        factor *= kFactorStep;
    }
    return factor;
}

void TwipLayout::Apply(double factor) {
    // Starts from the base scale, so a second Apply replaces the first factor instead of
    // multiplying it.
    pixelsPerTwip_ = basePixelsPerTwip_ * factor;
    for (const Placement& placement : placements_) {
        placement.control->setGeometry(ToPixels(placement.twips, pixelsPerTwip_));
    }
}

QSize TwipLayout::Pixels(int width, int height) const {
    return {Round(width * pixelsPerTwip_), Round(height * pixelsPerTwip_)};
}

int TwipLayout::CaptionWidth(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return ButtonCaptionWidth(*button);
    }
    // A group frame has no size hint of its own, only the least size its title
    // needs.
    return control.sizeHint().expandedTo(control.minimumSizeHint()).width();
}

QRect TwipLayout::ToPixels(const QRect& twips, double pixelsPerTwip) {
    // Edges are rounded, not sizes, so that neighbouring controls keep their
    // spacing.
    const int left = Round(twips.left() * pixelsPerTwip);
    const int top = Round(twips.top() * pixelsPerTwip);
    // At 15 twips per pixel, left 100 and width 100 give edges 7 and 13, so 6 pixels; a neighbour
    // starting at twip 200 begins at exactly 13. QRect::right() would be one twip short.
    const int right = Round((twips.left() + twips.width()) * pixelsPerTwip);
    const int bottom = Round((twips.top() + twips.height()) * pixelsPerTwip);
    return {left, top, right - left, bottom - top};
}

std::vector<TwipLayout::Caption> TwipLayout::Captions() const {
    // Nothing changes while the factor is sought, so a one-line caption's width
    // is asked once.
    std::vector<Caption> captions;
    for (const Placement& placement : placements_) {
        if (HasCaption(*placement.control)) {
            const QLabel* wrapped = WrappedLabel(*placement.control);
            // The 0 for a wrapped label is a filler that CaptionsFitAt does not read.
            captions.push_back(
                {placement.twips, wrapped, wrapped != nullptr ? 0 : CaptionWidth(*placement.control)});
        }
    }
    // One-line captions first: a wrapped label's height costs a text layout at
    // every factor.
    std::stable_partition(captions.begin(), captions.end(),
                          [](const Caption& caption) { return caption.wrapped == nullptr; });
    return captions;
}

bool TwipLayout::CaptionsFitAt(const std::vector<Caption>& captions, double pixelsPerTwip) {
    // Stops at the first caption that does not fit, which is why the cheap ones stand in front.
    return std::all_of(captions.begin(), captions.end(), [&](const Caption& caption) {
        const QSize size = ToPixels(caption.twips, pixelsPerTwip).size();
        return caption.wrapped != nullptr ? caption.wrapped->heightForWidth(size.width()) <= size.height()
                                          : caption.width <= size.width();
    });
}

} // namespace tilmora
