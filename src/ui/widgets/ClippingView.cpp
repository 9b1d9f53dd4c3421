#include "ui/widgets/ClippingView.h"

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/StencilClipNode.h"

using engine::Vec2;

ClippingView* ClippingView::create(Panel* content, engine::DrawNode* window)
{
    return assemble(content, window);
}

ClippingView* ClippingView::create(Panel* content, engine::Sprite* window)
{
    ClippingView* view = assemble(content, window);
    view->clip->setAlphaThreshold(0.01F);
    return view;
}

ClippingView* ClippingView::create(Panel* content, const Vec2* corners, int count)
{
    auto* polygon = engine::DrawNode::create();
    polygon->drawPolygon({corners, corners + count});
    return create(content, polygon);
}

ClippingView* ClippingView::create(Panel* content, engine::Size window)
{
    const auto corners = createRectangleArea(window.width, window.height);
    return create(content, corners.data(), static_cast<int>(corners.size()));
}

ClippingView* ClippingView::assemble(Panel* content, engine::Node* stencil)
{
    auto* view = engine::make<ClippingView>();
    engine::initOrThrow(*view, "ClippingView()::create() failed to initialize.");
    view->clip = view->addChild(engine::StencilClipNode::create(stencil));
    view->panel = view->clip->addChild(content);
    view->addInteractiveNode(ContentId, content);
    return view;
}

std::array<Vec2, 4> ClippingView::createRectangleArea(float width, float height)
{
    const float x = width / 2;
    const float y = height / 2;
    return {{{-x, -y}, {x, -y}, {x, y}, {-x, y}}};
}

void ClippingView::setInverted(bool inverted)
{
    clip->setInverted(inverted);
}

void ClippingView::setClippingPos(Vec2 windowPosition)
{
    panel->setPosition(panel->getPosition() + (clip->getPosition() - windowPosition));
    clip->setPosition(windowPosition);
}

void ClippingView::touchBegan(Vec2 point)
{
    beginFocus(panel->checkTouched(point) ? std::optional(ContentId) : std::nullopt, point);
}
