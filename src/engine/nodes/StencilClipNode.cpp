/*
 * Draws its stencil as a mask, then its children, then the stencil again to erase the mask. The
 * stencil hangs under a root of its own, outside the children, so entering, leaving and drawing
 * are passed on to it by hand.
 */
#include "engine/nodes/StencilClipNode.h"

#include "engine/render/Renderer.h"

namespace engine {

StencilClipNode* StencilClipNode::create(Node* stencil)
{
    auto* node = engine::create<StencilClipNode>();
    node->setStencil(stencil);
    return node;
}

Node* StencilClipNode::getStencil() const
{
    const auto& stencils = stencilRoot->getChildren();
    return stencils.empty() ? nullptr : stencils.front().get();
}

void StencilClipNode::setStencil(Node* stencil)
{
    stencilRoot->removeAllChildren();
    if (stencil)
        stencilRoot->addChild(stencil);
}

void StencilClipNode::onEnter()
{
    runAlong(*stencilRoot);
}

void StencilClipNode::onExit()
{
    runAlong(*stencilRoot);
}

void StencilClipNode::drawTree(Renderer& renderer, const Transform& toWorld)
{
    renderer.beginMask(alphaThreshold);
    stencilRoot->visit(renderer, toWorld);
    renderer.endMask(inverted);

    Node::drawTree(renderer, toWorld);

    // endMask has switched the alpha threshold off, so this second visit covers at least the
    // pixels that the first one marked.
    renderer.beginUnmask();
    stencilRoot->visit(renderer, toWorld);
    renderer.endUnmask();
}

} // namespace engine
