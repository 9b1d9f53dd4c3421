/*
 * Turns each shape into coloured triangles once, when it is added, and submits the whole list
 * under the node's tint at each draw. Rectangles, circles and points all end in `drawPolygon`.
 */
#include "engine/nodes/DrawNode.h"

#include "engine/render/Renderer.h"

#include <cmath>
#include <numbers>

namespace engine {

DrawNode* DrawNode::create()
{
    return engine::create<DrawNode>();
}

void DrawNode::drawRectangle(Vec2 from, Vec2 to, RgbaF color)
{
    drawPolygon(std::array{from, Vec2(to.x, from.y), to, Vec2(from.x, to.y)}, color);
}

void DrawNode::drawPolygon(std::span<const Vec2> corners, RgbaF color)
{
    // A fan around the first corner: four corners give triangles 0-1-2 and 0-2-3, and fewer than
    // three give none.
    for (std::size_t last = 2; last < corners.size(); ++last) {
        for (const Vec2 corner : {corners[0], corners[last - 1], corners[last]})
            triangles.push_back({.position = corner, .color = toRgba(color)});
    }
}

void DrawNode::drawCircle(Vec2 center, float radius, int segments, RgbaF color)
{
    std::vector<Vec2> corners;
    for (int index = 0; index < segments; ++index) {
        // Counter-clockwise from the right: four segments give 0, 90, 180 and 270 degrees.
        const float angle = 2 * std::numbers::pi_v<float> * index / segments;
        corners.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    drawPolygon(corners, color);
}

void DrawNode::drawPoint(Vec2 center, float size, RgbaF color)
{
    const Vec2 half{size / 2, size / 2};
    drawRectangle(center - half, center + half, color);
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld)
{
    renderer.drawTriangles({.tint = getTint()}, triangles, toWorld);
}

} // namespace engine
