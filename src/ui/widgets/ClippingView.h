#pragma once

#include "ui/widgets/Panel.h"

#include <array>

namespace engine {
class DrawNode;
class Sprite;
class StencilClipNode;
} // namespace engine

/// Shows a panel through a window, which can move while the panel stays. The view has no size of its own.
/// Touches reach the whole panel, hidden parts too.
class ClippingView : public ContainerNode {
public:
    static constexpr int ContentId = 0;

    static ClippingView* create(Panel* content, engine::DrawNode* window);
    /// The window is the sprite's pixels that are not transparent.
    static ClippingView* create(Panel* content, engine::Sprite* window);
    /// A convex polygon.
    static ClippingView* create(Panel* content, const engine::Vec2* corners, int count);
    /// A rectangle centred on the view's origin.
    static ClippingView* create(Panel* content, engine::Size window);

    /// Centred on the origin, counter-clockwise from the lower left.
    static std::array<engine::Vec2, 4> createRectangleArea(float width, float height);

    bool init() override { return initWidget(); }

    /// Shows what is outside the window instead.
    void setInverted(bool inverted);
    /// Moves the window, in the view's space.
    void setClippingPos(engine::Vec2 windowPosition);
    Panel* getContentNode() const { return panel; }

private:
    static ClippingView* assemble(Panel* content, engine::Node* stencil);

    void touchBegan(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchFinished(engine::Vec2 point) override;
    void touchCanceled(engine::Vec2 point) override;

    Panel* panel = nullptr;
    engine::StencilClipNode* clip = nullptr;
    /// Whether the panel took the current gesture's start.
    bool panelTouched = false;
};
