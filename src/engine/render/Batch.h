#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <optional>
#include <vector>

namespace engine {

/// Gathers the quads of one texture and draws them in one call.
///
/// Colours are premultiplied, so one blend function serves both modes: an additive vertex simply has no
/// alpha, and covers nothing of what lies behind it.
class Batch {
public:
    Batch();

    /// Forgets what an interrupted pass has left, and sets up the GL state that the batch relies on.
    void begin();
    void add(const Paint& paint, const Quad& quad, const Transform& toDevice);
    void flush();

    /// With a threshold, only pixels of a greater alpha are drawn.
    void setAlphaThreshold(std::optional<float> threshold);

    DrawStats getStats() const { return stats; }

private:
    struct DeviceVertex {
        Vec2 position;
        Vec2 uv;
        Rgba color;
    };

    void selectShader() const;

    Shader textured;
    Shader plain;
    Shader alphaTested;
    GlObject vertexBuffer{GlObject::Kind::Buffer};
    GlObject indexBuffer{GlObject::Kind::Buffer};

    std::vector<DeviceVertex> vertices;
    Ref<Texture> texture; ///< Null for plain colour.
    Ref<Texture> white;   ///< Stands in for plain colour in the alpha test.
    bool translucent = false;
    std::optional<float> alphaThreshold;
    DrawStats stats;
};

/// The colour as the blend function wants it.
Rgba premultiplied(Rgba color, Blend blend = Blend::Normal);

} // namespace engine
