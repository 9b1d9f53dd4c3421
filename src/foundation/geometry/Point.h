#pragma once

#include "foundation/geometry/abs.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>

namespace libp {

class shared_buf;

/// Packs two coordinates into a point's key, x in the high half.
template <typename T>
struct PointHashGenerator;

template <>
struct PointHashGenerator<int> {
    static constexpr std::uint64_t hash(int x, int y)
    {
        return std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(y);
    }
};

/// Snaps to multiples of 0.0001 first. Keys are distinct only within ±214748.
template <>
struct PointHashGenerator<float> {
    static std::uint64_t hash(float x, float y);
};

template <typename T>
struct PointParser {
    /// Reads two numbers with any one character between them and returns the characters used.
    static int parse(const char* text, T* x, T* y);
};

/// A position or vector with y growing upwards. Points are equal when their keys are, so float points that
/// differ only by rounding noise are one key in a hash map.
template <typename T>
struct Point {
    T x = 0;
    T y = 0;

    constexpr Point() = default;
    constexpr Point(T x, T y) : x(x), y(y) {}

    constexpr Point operator+(Point p) const { return {x + p.x, y + p.y}; }
    constexpr Point operator-(Point p) const { return {x - p.x, y - p.y}; }
    constexpr Point operator*(T factor) const { return {factor * x, factor * y}; }
    constexpr Point& operator+=(Point p) { return *this = *this + p; }
    constexpr Point& operator*=(T factor) { return *this = *this * factor; }

    bool operator==(const Point& p) const { return hash() == p.hash(); }
    std::uint64_t hash() const { return PointHashGenerator<T>::hash(x, y); }

    float size() const { return static_cast<float>(std::sqrt(size_sq())); }
    constexpr T size_sq() const { return x * x + y * y; }
    float dist(Point p) const { return (*this - p).size(); }
    constexpr T manhattanDist(Point p) const { return libp::abs(x - p.x) + libp::abs(y - p.y); }

    /// Radians counter-clockwise from +x.
    float angle() const requires std::floating_point<T> { return std::atan2(y, x); }

    /// The unit vector of this direction; (1, 0) for the zero point.
    Point normalize() const requires std::floating_point<T> { return {std::cos(angle()), std::sin(angle())}; }

    /// Turned counter-clockwise about the origin.
    Point rotate(float radians) const requires std::floating_point<T>
    {
        const float turned = angle() + radians;
        return Point(std::cos(turned), std::sin(turned)) * size();
    }

    /// The text form is "x#y". Both return its length.
    int serialize(shared_buf& buf) const;
    int deserialize(const char* text);
};

} // namespace libp

template <typename T>
struct std::hash<libp::Point<T>> {
    std::size_t operator()(const libp::Point<T>& p) const { return static_cast<std::size_t>(p.hash()); }
};
