/*
 * Pushes the rectangle's upright world bounds before drawing and pops them afterwards, so the clip
 * holds for the node's content and children alike.
 */
#include "engine/nodes/RectClipNode.h"

#include "engine/render/Renderer.h"

namespace engine {

RectClipNode* RectClipNode::create(const Rect& window)
{
    auto* node = engine::create<RectClipNode>();
    node->setClipRect(window);
    return node;
}

void RectClipNode::drawTree(Renderer& renderer, const Transform& toWorld)
{
    renderer.pushClipRect(toWorld.bounds(clipRect));
    Node::drawTree(renderer, toWorld);
    renderer.popClipRect();
}

} // namespace engine
