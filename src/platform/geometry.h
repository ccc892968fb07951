/*
 * Defines the value types for positions and pixel boxes, with arithmetic that works at compile
 * time too.
 */
#pragma once

namespace sorvane {

// A point or a displacement in pixels; y grows downward.
struct Vec2 {
    double x = 0;
    double y = 0;

    // Exact, with no tolerance: 0.1 + 0.2 does not equal 0.3.
    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
};

// A rectangle of whole pixels. All four edges belong to it.
struct Box {
    int left = 0;
    int top = 0;
    // Since edges are inclusive, -1 beside a left of 0 makes the default box empty, with a width
    // of 0; 0 to 31 is 32 wide.
    int right = -1;
    int bottom = -1;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr bool empty() const { return right < left || bottom < top; }

    constexpr bool overlaps(const Box& other) const {
        // Boxes at 0 to 31 and 31 to 62 share a pixel column and can overlap; a second box from 32
        // cannot. The empty checks matter because a box from 5 to 4 would pass the edge tests
        // against 0 to 9.
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom &&
               !empty() && !other.empty();
    }

    friend constexpr bool operator==(const Box&, const Box&) = default;
};

} // namespace sorvane
