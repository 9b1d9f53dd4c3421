/*
 * Draws the route as tiles inside a clipping view whose inverted, plus-shaped stencil follows the
 * player and hides what lies under it. A new route replaces the old one whole, and follow() then
 * takes tiles off the end of the list as the player comes to them.
 */
#include "scenes/play/board/RouteDisplay.h"

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "foundation/error.h"
#include "foundation/text/make_str.h"
#include "scenes/play/board/BoardSpace.h"
#include "ui/Layout.h"
#include "ui/widgets/ClippingView.h"
#include "ui/widgets/Panel.h"

namespace {

/// A tenth of a cell, in double as the distance is compared.
constexpr double ReachedWithin = path_node::CellSize * 0.1;

std::string frameOf(const PathSpriteInfo& tile)
{
    const int direction = tile.direction();
    switch (tile.form) {
    case PathForm::Linear: return libp::make_str("route_linear%0.png", direction);
    case PathForm::Half: return libp::make_str("route_half%0.png", direction);
    case PathForm::Curved: return libp::make_str("route_curved%0.png", direction);
    }
    throw libp::error("PlayBoard.onBridgeRouteChanged: other sprite types are not implemented.");
}

engine::DrawNode* createPlusSign()
{
    // Two bars of 56 by 28 cross at the origin, so the hole is centred on the player.
    engine::DrawNode* sign = engine::DrawNode::create();
    sign->drawRectangle({-28, -14}, {28, 14});
    sign->drawRectangle({-14, -28}, {14, 28});
    return sign;
}

} // namespace

void RouteDisplay::updatePlayerRoute(const std::vector<PathSpriteInfo>& route)
{
    clear();
    Panel* tiles = Panel::create({});
    std::vector<engine::Node*> shown;
    for (const PathSpriteInfo& tile : route)
        shown.push_back(addSprite(*tiles, frameOf(tile), at(toSpritePos(tile.point))));

    view = ClippingView::create(tiles, createPlusSign());
    view->setInverted(true);
    view->setTag(Tag);
    layer.addChild(view);
    // Stored only once the view is in the layer: if frameOf throws on the way, the list stays
    // empty as clear() left it.
    marks = std::move(shown);
}

void RouteDisplay::follow(engine::Vec2 player)
{
    if (view)
        view->setClippingPos(player);
    // Only the last mark is tested, and at most one goes per call, so the marks vanish in route
    // order even where the route passes close to itself.
    if (!marks.empty() && static_cast<double>(marks.back()->getPosition().dist(player)) < ReachedWithin) {
        marks.back()->removeFromParent();
        marks.pop_back();
    }
}

void RouteDisplay::clear()
{
    if (view)
        view->removeFromParent();
    view = nullptr;
    // The marks are children of the view's panel and go with it, so their pointers must be dropped
    // as well.
    marks.clear();
}
