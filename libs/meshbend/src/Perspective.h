#pragma once

#include <optional>

namespace meshbend {

struct PlanePoint
{
    double x;
    double y;
};

// A 3 x 3 perspective transform, row-major, acting on column vectors (x, y, 1).
struct Matrix3
{
    double m[9];
};

Matrix3 Multiply(const Matrix3& left, const Matrix3& right);

// The inverse by Gauss-Jordan elimination; none when the matrix is singular.
std::optional<Matrix3> Invert(const Matrix3& matrix);

// The image of p; none when p maps to infinity.
std::optional<PlanePoint> Apply(const Matrix3& matrix, PlanePoint p);

// The transform that maps the rectangle (0, 0) to (width, height) onto a quadrilateral, corner to
// corner: top-left, top-right, bottom-left, bottom-right. None when the quadrilateral is so
// degenerate that no such transform exists.
std::optional<Matrix3> RectangleToQuad(double width, double height, const PlanePoint corners[4]);

} // namespace meshbend
