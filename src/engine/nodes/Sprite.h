#pragma once

#include "engine/nodes/Node.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Vertex.h"

#include <string>

namespace engine {

/// A picture or a plain rectangle, anchored at its centre. Its content size is the picture's untrimmed size.
class Sprite : public Node {
public:
    static Sprite* create(SpriteFrame frame);
    /// The whole texture.
    static Sprite* create(Texture* texture);
    /// `rect` is in points from the texture's top left corner.
    static Sprite* create(Texture* texture, const Rect& rect);
    /// An image file of the package. Sprites of one file share its texture.
    static Sprite* createFromFile(const std::string& file);
    /// A frame of a sheet in the SpriteFrameCache; throws if there is none of that name.
    static Sprite* createFromFrame(const std::string& frameName);
    static Sprite* createRectangle(Size size, Rgb color, int opacity = Opaque);

    explicit Sprite(SpriteFrame picture);

    const SpriteFrame& getFrame() const { return frame; }
    /// Also sets the content size.
    void setFrame(SpriteFrame picture);

    /// A plain rectangle's texture is Texture::white.
    Texture* getTexture() const { return frame.texture; }
    /// The trimmed picture, in points from the texture's top left corner. To copy a sprite, use its frame.
    const Rect& getTextureRect() const { return frame.rect; }

    Blend getBlend() const { return blend; }
    void setBlend(Blend mode) { blend = mode; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    SpriteFrame frame;
    Quad quad;
    Blend blend = Blend::Normal;
};

} // namespace engine
