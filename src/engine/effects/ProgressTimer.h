#pragma once

#include "engine/nodes/Node.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Shows a sector of a picture, clockwise from twelve o'clock. Sized and anchored like a sprite.
class ProgressTimer : public Node {
public:
    static constexpr float Full = 100;

    static ProgressTimer* create(SpriteFrame picture, float percentage = Full);

    ProgressTimer(SpriteFrame picture, float percentage);

    float getPercentage() const { return percentage; }
    /// From 0 to 100; other values are clamped.
    void setPercentage(float value);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    SpriteFrame frame;
    float percentage = 0;
};

} // namespace engine
