/*
 * Collects controls with their rectangles in twips, then finds one common scale and moves them all
 * at once. Place only records; Apply tries growing factors until every caption fits, keeps the
 * resulting scale and sets the geometries. Pixels uses that scale, so it is meant to be called
 * after Apply.
 */
#include "TwipLayout.h"

#include "Twips.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tilmora {

namespace {

// Each try is half a percent larger than the last, so the factor found is at most that much above
// the least one that fits.
constexpr double kFactorStep = 1.005;
// Ends the search when some caption never fits: from 1.0 the factor passes 8 after 417 steps, and
// the layout is then applied as it stands.
constexpr double kLargestFactor = 8.0;

bool HasCaption(const QWidget& control) {
    return qobject_cast<const QAbstractButton*>(&control) != nullptr ||
           qobject_cast<const QLabel*>(&control) != nullptr ||
           qobject_cast<const QGroupBox*>(&control) != nullptr;
}

bool CaptionFits(const QWidget& control, const QSize& size) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    // A wrapped label may use several lines, so its height at the given width decides; for the
    // other captions only the width is compared.
    if (label != nullptr && label->wordWrap()) {
        return label->heightForWidth(size.width()) <= size.height();
    }
    // A group frame has no size hint of its own, only the least size its title needs.
    return control.sizeHint().expandedTo(control.minimumSizeHint()).width() <= size.width();
}

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

// The scale starts at factor 1, which is what Pixels uses until Apply has run. The window must
// have a screen, as it is dereferenced here.
TwipLayout::TwipLayout(const QWidget& window)
    : basePixelsPerTwip_(1.0 / TwipsPerPixel(*window.screen()))
    , pixelsPerTwip_(basePixelsPerTwip_) {}

// The pointer is kept as it is, so the control must still exist when Apply runs.
void TwipLayout::Place(QWidget* control, int left, int top, int width, int height) {
    placements_.push_back({control, QRect(left, top, width, height)});
}

void TwipLayout::Apply() {
    double factor = 1.0;
    while (!CaptionsFitAt(basePixelsPerTwip_ * factor) && factor < kLargestFactor) {
        factor *= kFactorStep;
    }
    pixelsPerTwip_ = basePixelsPerTwip_ * factor;
    for (const Placement& placement : placements_) {
        placement.control->setGeometry(ToPixels(placement.twips, pixelsPerTwip_));
    }
}

QSize TwipLayout::Pixels(int width, int height) const {
    return {Round(width * pixelsPerTwip_), Round(height * pixelsPerTwip_)};
}

QRect TwipLayout::ToPixels(const QRect& twips, double pixelsPerTwip) const {
    // Edges are rounded, not sizes, so that neighbouring controls keep their spacing.
    const int left = Round(twips.left() * pixelsPerTwip);
    // With 15 twips to a pixel, a control at 100 that is 100 wide gets edges 7 and 13, and its
    // neighbour at 200 starts at 13 as well. Rounding the width instead would give 7 and an
    // overlap of one pixel.
    const int top = Round(twips.top() * pixelsPerTwip);
    // Left plus width, since QRect::right() is one less than that.
    const int right = Round((twips.left() + twips.width()) * pixelsPerTwip);
    const int bottom = Round((twips.top() + twips.height()) * pixelsPerTwip);
    return {left, top, right - left, bottom - top};
}

bool TwipLayout::CaptionsFitAt(double pixelsPerTwip) const {
    // Measures against the same rounded sizes that Apply sets, so a caption found to fit here also
    // fits on screen. With no captions placed the answer is true and the factor stays 1.
    return std::all_of(placements_.begin(), placements_.end(), [&](const Placement& placement) {
        return !HasCaption(*placement.control) ||
               CaptionFits(*placement.control, ToPixels(placement.twips, pixelsPerTwip).size());
    });
}

} // namespace tilmora
