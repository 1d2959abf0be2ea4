#include "Core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Rect between(float left, float bottom, float right, float top) {
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

float Point::length() const {
    return std::hypot(x, y);
}

bool Rect::contains(Point point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
}

Rect Rect::intersection(const Rect& other) const {
    if (!intersects(other)) return {};
    return between(std::max(minX(), other.minX()), std::max(minY(), other.minY()), std::min(maxX(), other.maxX()),
                   std::min(maxY(), other.maxY()));
}

Rect Rect::united(const Rect& other) const {
    return between(std::min(minX(), other.minX()), std::min(minY(), other.minY()), std::max(maxX(), other.maxX()),
                   std::max(maxY(), other.maxY()));
}

Affine Affine::rotation(float clockwiseDegrees) {
    const float sine = std::sin(toRadians(clockwiseDegrees));
    const float cosine = std::cos(toRadians(clockwiseDegrees));
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect Affine::apply(const Rect& rect) const {
    const Point corner = apply(rect.origin);
    const Point across = Point{a, b} * rect.size.width;
    const Point up = Point{c, d} * rect.size.height;
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::inverted() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
