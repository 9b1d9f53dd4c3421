#pragma once

#include "engine/nodes/Node.h"

#include <optional>

namespace engine {

/// Shows its children only where its stencil node draws, or, inverted, only where that doesn't. These nodes
/// nest eight deep.
class StencilClipNode : public Node {
public:
    static StencilClipNode* create(Node* stencil = nullptr);

    /// The stencil is placed and runs like a child, but is not among the children and is never seen.
    Node* getStencil() const;
    void setStencil(Node* stencil);

    bool isInverted() const { return inverted; }
    void setInverted(bool value) { inverted = value; }

    /// Counts only stencil pixels whose alpha (0 to 1) is above the threshold, instead of all.
    void setAlphaThreshold(float threshold) { alphaThreshold = threshold; }

protected:
    void onEnter() override;
    void onExit() override;
    void drawTree(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Node> stencilRoot = makeRef<Node>();
    bool inverted = false;
    std::optional<float> alphaThreshold;
};

} // namespace engine
