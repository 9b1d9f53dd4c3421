/*
 * Draws the sector by cutting the picture's quad along lines through its centre. A vertical cut
 * yields two halves, and a cut along the hand trims the half that the hand is in; past the
 * midpoint the right half is drawn whole and the left one trimmed. The halves are handled
 * separately because a sector of more than half a turn isn't convex, and neither the cutting nor
 * drawFan() could deal with it.
 */
#include "engine/effects/ProgressTimer.h"

#include "engine/render/Renderer.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// A convex piece of a quad. Each cut adds one corner at most.
struct Piece {
    // Four corners and two cuts make six at most.
    std::array<Vertex, 8> corners;
    std::size_t count = 0;

    void add(const Vertex& corner) { corners.at(count++) = corner; }
};

Vertex between(const Vertex& from, const Vertex& to, float share)
{
    return {from.position + (to.position - from.position) * share, from.uv + (to.uv - from.uv) * share};
}

/// What lies to the right of a line through `center`, looking along `heading`.
Piece rightOf(const Piece& piece, Vec2 center, Vec2 heading)
{
    // Positive to the right: for the heading {0, 1} this is simply offset.x.
    const auto side = [&](const Vertex& corner) {
        const Vec2 offset = corner.position - center;
        return offset.x * heading.y - offset.y * heading.x;
    };
    Piece kept;
    for (std::size_t index = 0; index < piece.count; ++index) {
        const Vertex& from = piece.corners[index];
        const Vertex& to = piece.corners[(index + 1) % piece.count];
        if (side(from) >= 0)
            kept.add(from);
        // An edge gets a new corner only where it truly crosses the line; an end lying on the line
        // gives zero and isn't added twice. Sides of 3 and -1 cut at 3 / 4 of the way.
        if (side(from) * side(to) < 0)
            kept.add(between(from, to, side(from) / (side(from) - side(to))));
    }
    return kept;
}

void drawFan(Renderer& renderer, const Paint& paint, const Piece& piece, const Transform& toWorld)
{
    // A piece with fewer than three corners draws nothing, which is what remains at 0 percent.
    for (std::size_t index = 2; index < piece.count; ++index) {
        const std::array triangle{piece.corners[0], piece.corners[index - 1], piece.corners[index]};
        renderer.drawTriangles(paint, triangle, toWorld);
    }
}

} // namespace

ProgressTimer* ProgressTimer::create(SpriteFrame picture, float percentage)
{
    return engine::create<ProgressTimer>(std::move(picture), percentage);
}

ProgressTimer::ProgressTimer(SpriteFrame picture, float percentage) : frame(std::move(picture))
{
    setAnchor(anchor::Center);
    setContentSize(frame.size);
    setPercentage(percentage);
}

void ProgressTimer::setPercentage(float value)
{
    // Written so that a NaN fails the comparison and becomes 0.
    percentage = value > 0 ? std::min(value, Full) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const Transform& toWorld)
{
    Piece whole;
    for (const Vertex& corner : frame.toQuad())
        whole.add(corner);
    const Vec2 center = frame.size.center();
    const Piece rightHalf = rightOf(whole, center, {0, 1});
    const Piece leftHalf = rightOf(whole, center, {0, -1});
    const Paint paint{.texture = frame.texture, .tint = getTint()};

    // Within one half, what the hand has passed lies on one side of it.
    const float angle = 2 * std::numbers::pi_v<float> * percentage / Full;
    // The hand points to {sin, cos}; looking the opposite way puts the passed part on the right,
    // where rightOf() keeps it. At 25 percent this is {-1, 0}, which keeps the upper part of the
    // right half.
    const Vec2 againstHand{-std::sin(angle), -std::cos(angle)};
    const bool pastHalf = percentage > Full / 2;
    if (pastHalf)
        drawFan(renderer, paint, rightHalf, toWorld);
    drawFan(renderer, paint, rightOf(pastHalf ? leftHalf : rightHalf, center, againstHand), toWorld);
}

} // namespace engine
