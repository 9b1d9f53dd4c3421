#pragma once

#include "engine/nodes/Node.h"
#include "engine/render/Vertex.h"

#include <span>
#include <vector>

namespace engine {

/// Solid shapes in the node's own space, which stay until `clear`. The node's tint and opacity apply to all.
class DrawNode : public Node {
public:
    static constexpr RgbaF White{1, 1, 1, 1};

    static DrawNode* create();

    /// Between two opposite corners.
    void drawRectangle(Vec2 from, Vec2 to, RgbaF color = White);
    /// The polygon must be convex.
    void drawPolygon(std::span<const Vec2> corners, RgbaF color = White);
    /// A regular polygon whose first corner lies to the right of the centre.
    void drawCircle(Vec2 center, float radius, int segments, RgbaF color = White);
    /// A square with the side `size`.
    void drawPoint(Vec2 center, float size, RgbaF color = White);
    void clear() { triangles.clear(); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::vector<Vertex> triangles;
};

} // namespace engine
