#pragma once

#include <QRect>
#include <vector>

class QLabel;
class QWidget;

namespace tilmora {

// Places controls at rectangles given in twips, relative to their parents, all
// scaled by one factor: the least at which every caption fits its control.
// Where the platform font is as narrow as the one the sizes were made for, the
// factor is 1 and the sizes are exactly the given ones.
class TwipLayout {
public:
    explicit TwipLayout(const QWidget& window);

    void Place(QWidget* control, int left, int top, int width, int height);
    // Works out the factor and sets the geometry of every placed control.
    void Apply();
    // A twip size in pixels at the factor worked out by Apply.
    QSize Pixels(int width, int height) const;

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
