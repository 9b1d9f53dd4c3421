#pragma once

#include "engine/nodes/Node.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

#include <array>
#include <vector>

namespace engine {

/// A fading ribbon along the way that the node's position has taken in its parent.
class MotionStreak : public Node {
public:
    struct Settings {
        float fadeSeconds = 1;
        /// The node must move this many points before the ribbon gets another joint.
        float shortestSegment = 1;
        float width = 1;
        Rgb color = colors::White;
        /// Stretched across the ribbon's width and along its length; without one the ribbon is plain.
        Ref<Texture> texture;
    };

    static MotionStreak* create(Settings settings);

    explicit MotionStreak(Settings settings);

    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Joint {
        Vec2 position;
        float age = 0;
    };

    /// From one side to the other: clear, solid, solid, clear. The clear rims smooth the edges.
    using CrossSection = std::array<Vertex, 4>;

    CrossSection crossSection(std::size_t index, float rim) const;

    Settings settings;
    /// Oldest first.
    std::vector<Joint> joints;
    std::vector<Quad> quads;
};

} // namespace engine
