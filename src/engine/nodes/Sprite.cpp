/*
 * Builds sprites from frames, textures, image files and sheet entries, and submits each one as a
 * single quad. The factories all end in the constructor, which goes through setFrame; there the
 * quad and the content size are worked out together, so that drawing only hands over the stored
 * quad.
 */
#include "engine/nodes/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/error.h"

namespace engine {

Sprite* Sprite::create(SpriteFrame frame)
{
    return engine::create<Sprite>(std::move(frame));
}

Sprite* Sprite::create(Texture* texture)
{
    return create(SpriteFrame::of(texture));
}

Sprite* Sprite::create(Texture* texture, const Rect& rect)
{
    return create(SpriteFrame::of(texture, rect));
}

Sprite* Sprite::createFromFile(const std::string& file)
{
    return create(Texture::load(file));
}

Sprite* Sprite::createFromFrame(const std::string& frameName)
{
    const SpriteFrame* frame = SpriteFrameCache::instance().find(frameName);
    if (!frame)
        throw libp::error("Sprite::createFromFrame() no loaded sheet has the frame " + frameName);
    // The sprite gets a copy of the frame with its own reference to the texture, and no longer
    // needs the cache's entry.
    return create(*frame);
}

Sprite* Sprite::createRectangle(Size size, Rgb color, int opacity)
{
    Sprite* rectangle = create(Texture::white(), {0, 0, size.width, size.height});
    rectangle->setColor(color);
    rectangle->setOpacity(opacity);
    return rectangle;
}

Sprite::Sprite(SpriteFrame picture)
{
    setAnchor(anchor::Center);
    setFrame(std::move(picture));
}

void Sprite::setFrame(SpriteFrame picture)
{
    frame = std::move(picture);
    // Must come before toQuad, which asks the texture for the uv coordinates.
    if (!frame.texture)
        frame.texture = Texture::white();
    quad = frame.toQuad();
    setContentSize(frame.size);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld)
{
    renderer.drawQuads({frame.texture, blend, getTint()}, {&quad, 1}, toWorld);
}

} // namespace engine
