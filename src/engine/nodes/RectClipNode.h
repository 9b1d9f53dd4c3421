#pragma once

#include "engine/nodes/Node.h"

namespace engine {

/// Shows its children only inside a rectangle of its own space. It follows any scaling, but stays upright on
/// the screen; a turned window needs a StencilClipNode.
class RectClipNode : public Node {
public:
    static RectClipNode* create(const Rect& window);

    const Rect& getClipRect() const { return clipRect; }
    void setClipRect(const Rect& window) { clipRect = window; }

protected:
    void drawTree(Renderer& renderer, const Transform& toWorld) override;

private:
    Rect clipRect;
};

} // namespace engine
