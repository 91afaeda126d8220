#pragma once

namespace dominoes::tilegen {

// Signed distances from a point (x, y) to the edge of a shape, in pixels: negative inside,
// positive outside. The canvas turns them into anti-aliased coverage.
class Sdf {
  public:
    static double Circle(double x, double y, double cx, double cy, double radius);

    // A box with rounded corners; the radius is clamped to half the shorter side.
    static double RoundedBox(double x, double y, double left, double top, double right,
                             double bottom, double radius);

    // A stroke of the given half width around the segment from (ax, ay) to (bx, by), with
    // round ends.
    static double Capsule(double x, double y, double ax, double ay, double bx, double by,
                          double halfWidth);

    // A square standing on one corner, centre (cx, cy), reaching `reach` from it to each corner.
    static double Diamond(double x, double y, double cx, double cy, double reach);

    // The band of the given half width around the edge of a shape of distance d.
    static double Ring(double d, double halfWidth);

    // The part of shape a inside shape b.
    static double Intersect(double a, double b);
};

}  // namespace dominoes::tilegen
