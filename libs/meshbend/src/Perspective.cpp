/*
 * Builds, combines, inverts and applies 3 x 3 perspective transforms in double precision. A
 * rectangle is mapped to a quadrilateral by scaling it to the unit square and then mapping that
 * square onto the corners. Cases without a usable result, such as a singular matrix or a point at
 * infinity, come back as an empty optional, so callers must test before use. The functions share
 * no state.
 */
#include "Perspective.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace meshbend {

namespace {

// Relative to the matrix's largest entry, so that scaling the whole matrix does not change whether
// it counts as singular.
constexpr double kSingularTolerance = 1e-9;

} // namespace

// The product applies right to a point first, then left.
Matrix3 Multiply(const Matrix3& left, const Matrix3& right)
{
    Matrix3 product{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) {
                sum += left.m[row * 3 + k] * right.m[k * 3 + column];
            }
            product.m[row * 3 + column] = sum;
        }
    }
    return product;
}

std::optional<Matrix3> Invert(const Matrix3& matrix)
{
    double largest = 0.0;
    for (double value : matrix.m) {
        largest = std::max(largest, std::fabs(value));
    }
    // Rounding leaves a singular matrix with pivots of about 1e-16 of its entries instead of exact
    // zeros; a pivot that small would turn the inverse into noise.
    const double negligible = largest * kSingularTolerance;

    // The left half starts as the matrix and the right half as the identity; the row steps that
    // turn the left into the identity turn the right into the inverse.
    double work[3][6] = {};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            work[row][column] = matrix.m[row * 3 + column];
        }
        work[row][3 + row] = 1.0;
    }
    for (int pivot = 0; pivot < 3; ++pivot) {
        // The largest candidate below the diagonal is taken, so that a regular matrix with a zero
        // on its diagonal (a keystone turned by a quarter, say) still inverts.
        int best = pivot;
        for (int row = pivot + 1; row < 3; ++row) {
            if (std::fabs(work[row][pivot]) > std::fabs(work[best][pivot])) {
                best = row;
            }
        }
        // The negated comparison also refuses a pivot that is NaN, and an all-zero matrix fails
        // because 0 is not above 0.
        if (!(std::fabs(work[best][pivot]) > negligible)) {
            return std::nullopt;
        }
        std::swap(work[pivot], work[best]);
        // Copied first, since the loop below changes the pivot entry itself to 1.
        const double scale = work[pivot][pivot];
        for (double& value : work[pivot]) {
            value /= scale;
        }
        // Clearing the column above the pivot as well as below it leaves no back substitution to
        // do.
        for (int row = 0; row < 3; ++row) {
            if (row == pivot) {
                continue;
            }
            const double factor = work[row][pivot];
            for (int column = 0; column < 6; ++column) {
                work[row][column] -= factor * work[pivot][column];
            }
        }
    }
    Matrix3 inverse{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double value = work[row][3 + column];
            if (!std::isfinite(value)) {
                return std::nullopt;
            }
            inverse.m[row * 3 + column] = value;
        }
    }
    return inverse;
}

std::optional<PlanePoint> Apply(const Matrix3& matrix, PlanePoint p)
{
    const double* m = matrix.m;
    const double w = m[6] * p.x + m[7] * p.y + m[8];
    if (w == 0.0) {
        return std::nullopt;
    }
    return PlanePoint{(m[0] * p.x + m[1] * p.y + m[2]) / w, (m[3] * p.x + m[4] * p.y + m[5]) / w};
}

std::optional<Matrix3> RectangleToQuad(double width, double height, const PlanePoint corners[4])
{
    // Unit square to quadrilateral first, walking the corners around: (0,0), (1,0), (1,1), (0,1).
    const PlanePoint p0 = corners[0];
    const PlanePoint p1 = corners[1];
    // The corners arrive row by row, so the last two change places to follow the outline.
    const PlanePoint p2 = corners[3];
    const PlanePoint p3 = corners[2];
    const double sx = p0.x - p1.x + p2.x - p3.x;
    const double sy = p0.y - p1.y + p2.y - p3.y;
    double g = 0.0;
    double h = 0.0;
    // Both sums are zero for a parallelogram, which needs no perspective terms, so g and h stay 0.
    if (sx != 0.0 || sy != 0.0) {
        const double dx1 = p1.x - p2.x;
        const double dx2 = p3.x - p2.x;
        const double dy1 = p1.y - p2.y;
        const double dy2 = p3.y - p2.y;
        // Zero when p1, p2 and p3 lie on one line.
        const double determinant = dx1 * dy2 - dx2 * dy1;
        if (determinant == 0.0) {
            return std::nullopt;
        }
        // For corners (0,0), (2,0), (0,1), (1,1), sx is -1, sy is 0 and the determinant is -1,
        // giving g = 0 and h = 1. The unit corner (1,1) then maps to (2,2) over w = 2, which is
        // (1,1).
        g = (sx * dy2 - dx2 * sy) / determinant;
        h = (dx1 * sy - sx * dy1) / determinant;
    }
    const Matrix3 square{{p1.x - p0.x + g * p1.x, p3.x - p0.x + h * p3.x, p0.x,
                          p1.y - p0.y + g * p1.y, p3.y - p0.y + h * p3.y, p0.y, g, h, 1.0}};
    // Width and height must not be zero, as both are divided by here.
    const Matrix3 toUnit{{1.0 / width, 0, 0, 0, 1.0 / height, 0, 0, 0, 1}};
    return Multiply(square, toUnit);
}

} // namespace meshbend
