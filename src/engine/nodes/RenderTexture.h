#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

class Image;
class RenderTarget;

/// A canvas to draw nodes on, transparent at first. Its content size is the canvas in points, and like a
/// sprite it is anchored at its centre, so it shows its picture centred on its position.
class RenderTexture : public Node {
public:
    /// The size is in points; `density` is pixels per point.
    static RenderTexture* create(int width, int height, int density = 1);

    RenderTexture(int width, int height, int density);
    ~RenderTexture() override;

    void clear(Rgba color = colors::Transparent);
    /// Draws `node` at once, as if the canvas's lower left corner were its parent's origin.
    void paint(Node& node);

    Image toImage() const;
    Texture* getTexture() const { return sprite->getTexture(); }
    /// The child that shows the picture. Its texture outlives the canvas.
    Sprite* getSprite() const { return sprite; }

private:
    std::unique_ptr<RenderTarget> target;
    Ref<Sprite> sprite;
};

} // namespace engine
