#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace dominoes {

// One uniform scale from twips to pixels for a whole window layout: as large as fits the
// available area, never smaller than 1 twip = 1/15 pixel (the design size).
class TwipScale {
public:
    static constexpr double kDesignPixelsPerTwip = 1.0 / 15.0;

    TwipScale() = default;
    // Fits the extent into the area and centres it there.
    TwipScale(const QSize& extentTwips, const QSize& area);
    // The scale that fits the extent into `fitArea` (never below the design size), times
    // `zoom` (still never below it), centred in `area`.
    TwipScale(const QSize& extentTwips, const QSize& fitArea, double zoom, const QSize& area);
    TwipScale(double pixelsPerTwip, const QPoint& origin)
        : scale_(pixelsPerTwip), origin_(origin) {}

    double PixelsPerTwip() const { return scale_; }
    QPoint Origin() const { return origin_; }
    int Pixels(double twips) const;
    QRect Map(const QRect& twips) const;
    // The size of the extent at this scale.
    QSize Scaled(const QSize& twips) const;
    // The whole pixels an extent covers at this scale, never more than it needs.
    QSize Covered(const QSize& twips) const;
    // A font size given in points, as pixels at this scale (20 twips to the point).
    int FontPixels(double points) const;

    // The smallest size a widget laid out in twips can take: the design size.
    static QSize DesignSize(const QSize& extentTwips);

private:
    double scale_ = kDesignPixelsPerTwip;
    QPoint origin_;
};

// Windows are shown maximised; where nothing maximises them (no window manager), they take the
// available area of their screen themselves.
void ShowMaximisedOnScreen(QWidget* window);

}  // namespace dominoes
