/*
 * Computes signed distances with plain arithmetic and no shared state. Circle, RoundedBox, Capsule
 * and Diamond measure from a point; Ring and Intersect rework distances already computed, so calls
 * can be nested.
 */
#include "Sdf.h"

#include <algorithm>
#include <cmath>

namespace dominoes::tilegen {

double Sdf::Circle(double x, double y, double cx, double cy, double radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

double Sdf::RoundedBox(double x, double y, double left, double top, double right, double bottom,
                       double radius) {
    const double halfW = (right - left) / 2;
    const double halfH = (bottom - top) / 2;
    radius = std::clamp(radius, 0.0, std::min(halfW, halfH));
    // Symmetry folds the point into one quadrant, measured from the centre of the corner arc. For
    // a box 0..10 with radius 2, the point (10, 10) gives qx = qy = 2 and a distance of 2.83 - 2 =
    // 0.83.
    const double qx = std::abs(x - (left + halfW)) - halfW + radius;
    const double qy = std::abs(y - (top + halfH)) - halfH + radius;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    const double inside = std::min(std::max(qx, qy), 0.0);
    return outside + inside - radius;
}

double Sdf::Capsule(double x, double y, double ax, double ay, double bx, double by,
                    double halfWidth) {
    const double px = x - ax;
    const double py = y - ay;
    const double dx = bx - ax;
    const double dy = by - ay;
    const double lengthSquared = dx * dx + dy * dy;
    // Position of the nearest point along the segment, held between its ends; a zero-length
    // segment becomes a circle.
    const double t =
        lengthSquared > 0 ? std::clamp((px * dx + py * dy) / lengthSquared, 0.0, 1.0) : 0.0;
    return std::hypot(px - dx * t, py - dy * t) - halfWidth;
}

double Sdf::Diamond(double x, double y, double cx, double cy, double reach) {
    // The division turns the sum of the offsets into true distance from a slanted side.
    return (std::abs(x - cx) + std::abs(y - cy) - reach) / std::sqrt(2.0);
}

double Sdf::Ring(double d, double halfWidth) {
    return std::abs(d) - halfWidth;
}

double Sdf::Intersect(double a, double b) {
    return std::max(a, b);
}

}  // namespace dominoes::tilegen
