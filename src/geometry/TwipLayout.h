// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>
#include <vector>

class QLabel;

namespace tilmora {

// Places controls at rectangles given in twips, relative to their parents, all
// scaled by one layout factor. Every window of the program uses the same factor,
// the least at which the captions of all of them fit (CommonLayoutFactor), so
// that the windows keep their proportions to each other.
class TwipLayout {
public:
    explicit TwipLayout(const QWidget& window);

    void Place(QWidget* control, int left, int top, int width, int height);
    // The least factor at which every placed caption fits its control.
    double LeastFactor() const;
    // Sets the geometry of every placed control at `factor`.
    void Apply(double factor);
    // A twip size in pixels at the factor given to Apply.
    QSize Pixels(int width, int height) const;

    // The width a one-line caption needs in pixels. A push button needs its text
    // and the style's margins; the style's least button width is a matter of
    // looks, not of the caption, and would otherwise set the factor of a window
    // with short button captions.
    static int CaptionWidth(const QWidget& control);

    // The least factor of a window whose controls `place` lays out, worked out on
    // a scratch widget so that the factor is known before the window is made.
    template <typename Controls> static double LeastFactorOf(Controls (*place)(QWidget&, TwipLayout&)) {
        QWidget scratch;
        TwipLayout layout(scratch);
        place(scratch, layout);
        return layout.LeastFactor();
    }

private:
    struct Placement {
        QWidget* control;
        QRect twips;
    };

    // What a caption needs: a word-wrapped label its height at a width, any other
    // its one-line width.
    struct Caption {
        QRect twips;
        const QLabel* wrapped;
        int width;
    };

    static QRect ToPixels(const QRect& twips, double pixelsPerTwip);
    std::vector<Caption> Captions() const;
    static bool CaptionsFitAt(const std::vector<Caption>& captions, double pixelsPerTwip);

    double basePixelsPerTwip_;
    double pixelsPerTwip_;
    std::vector<Placement> placements_;
};

} // namespace tilmora
