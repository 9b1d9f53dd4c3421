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

// The gesture goes to the panel itself, whatever the id map holds. One that began off the panel is not passed
// on at all: the panel keeps the focus of its last gesture, so its moves and release would reach that child
// and click a button that this gesture never pressed.
void ClippingView::touchBegan(Vec2 point)
{
    panelTouched = panel->checkTouched(point);
    if (panelTouched)
        panel->invokeTouchBegan(point);
}

void ClippingView::touchMoved(Vec2 point)
{
    if (panelTouched)
        panel->invokeTouchMoved(point);
}

void ClippingView::touchFinished(Vec2 point)
{
    if (panelTouched)
        panel->invokeTouchReleased(point);
}

void ClippingView::touchCanceled(Vec2 point)
{
    if (panelTouched)
        panel->invokeTouchCanceled(point);
}
