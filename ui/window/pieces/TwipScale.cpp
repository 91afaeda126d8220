/*
 * Converts a layout given in twips, twentieths of a point, into pixels. The constructor settles
 * one scale and an origin that centres the layout in its area; Map applies both, while the other
 * conversions apply the scale alone.
 */
#include "TwipScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace dominoes {

TwipScale::TwipScale(const QSize& extentTwips, const QSize& area)
    : TwipScale(extentTwips, area, 1.0, area) {}

TwipScale::TwipScale(const QSize& extentTwips, const QSize& fitArea, double zoom,
                     const QSize& area) {
    // An empty extent would divide by zero; the scale then keeps its initial value.
    if (extentTwips.width() > 0 && extentTwips.height() > 0) {
        const double across = static_cast<double>(fitArea.width()) / extentTwips.width();
        const double down = static_cast<double>(fitArea.height()) / extentTwips.height();
        // The zoom works on the fitted size, itself never below the design size.
        const double fitted = std::max(kDesignPixelsPerTwip, std::min(across, down));
        // The smaller ratio lets the whole layout fit: 6000 by 4000 twips in 1200 by 1000 gives
        // 0.2, and a zoom of 1.5 makes it 0.3, if the design scale is not larger.
        scale_ = std::max(kDesignPixelsPerTwip, fitted * zoom);
    }
    const QSize used = Scaled(extentTwips);
    // A layout larger than the area starts at 0, so its top left corner stays inside.
    origin_ = QPoint(std::max(0, (area.width() - used.width()) / 2),
                     std::max(0, (area.height() - used.height()) / 2));
}

int TwipScale::Pixels(double twips) const {
    return static_cast<int>(std::lround(twips * scale_));
}

QRect TwipScale::Map(const QRect& twips) const {
    // Both edges are rounded, so neighbouring controls keep their gaps.
    const int left = Pixels(twips.x());
    const int top = Pixels(twips.y());
    // At a scale of 0.1, x 14 and width 12 give edges 1 and 3, and a neighbour starting at 26
    // begins at 3 too.
    const int right = Pixels(twips.x() + twips.width());
    const int bottom = Pixels(twips.y() + twips.height());
    return QRect(origin_.x() + left, origin_.y() + top, std::max(1, right - left),
                 std::max(1, bottom - top));
}

QSize TwipScale::Scaled(const QSize& twips) const {
    return QSize(Pixels(twips.width()), Pixels(twips.height()));
}

QSize TwipScale::Covered(const QSize& twips) const {
    // Rounded down, unlike Scaled, so a partly covered last pixel is not counted.
    return QSize(static_cast<int>(std::floor(twips.width() * scale_)),
                 static_cast<int>(std::floor(twips.height() * scale_)));
}

int TwipScale::FontPixels(double points) const {
    return std::max(1, Pixels(points * 20.0));
}

QSize TwipScale::DesignSize(const QSize& extentTwips) {
    return TwipScale().Scaled(extentTwips);
}

void ShowMaximisedOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

}  // namespace dominoes
