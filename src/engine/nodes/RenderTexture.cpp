/*
 * Draws nodes into an off-screen target and shows the result through a child sprite that uses the
 * target's texture. Clearing and painting each run as a render pass of their own.
 */
#include "engine/nodes/RenderTexture.h"

#include "engine/app/Director.h"
#include "engine/images/Image.h"
#include "engine/render/RenderTarget.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, int density)
{
    return engine::create<RenderTexture>(width, height, density);
}

// The density enlarges only the pixels: 100 by 50 points at density 2 use 200 by 100 pixels.
RenderTexture::RenderTexture(int width, int height, int density)
    : target(std::make_unique<RenderTarget>(PixelSize{width * density, height * density}))
{
    target->getTexture().setDensity(static_cast<float>(density));
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    setAnchor(anchor::Center);
    sprite = Sprite::create(&target->getTexture());
    sprite->setPosition(getContentCenter());
    Node::attachChild(sprite);
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::clear(Rgba color)
{
    Renderer& renderer = Director::instance().getRenderer();
    renderer.beginPass(target->getSurface(), color);
    renderer.endPass();
}

void RenderTexture::paint(Node& node)
{
    Renderer& renderer = Director::instance().getRenderer();
    renderer.beginPass(target->getSurface(), std::nullopt);
    // The empty transform stands in for a parent's; the node's own placement and visibility still
    // apply.
    node.visit(renderer, {});
    renderer.endPass();
}

Image RenderTexture::toImage() const
{
    return readPixels(target->getSurface(), target->getTexture().getPixelSize());
}

} // namespace engine
