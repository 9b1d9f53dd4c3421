/*
 * Feeds hand-built tiles to a route display on a bare layer and counts the nodes left there after
 * a route is replaced, rejected or followed.
 */
#include "scenes/play/board/RouteDisplay.h"

#include "builders/NodeFixture.h"
#include "scenes/play/board/BoardSpace.h"

namespace {

PathSpriteInfo tileAt(libp::Point<float> point, PathForm form = PathForm::Linear)
{
    return {.form = form, .point = point};
}

class RouteDisplays : public NodeFixture {
protected:
    // Declared before the route, which is constructed on it.
    engine::Node& layer = *put(engine::Node::create());
    RouteDisplay route{layer};
};

TEST_F(RouteDisplays, AreTaggedAndReplaceTheLastOne)
{
    route.updatePlayerRoute({tileAt({1, 1})});
    route.updatePlayerRoute({});

    // Even an empty route puts one node on the layer, in place of the earlier one.
    ASSERT_EQ(layer.getChildren().size(), 1U);
    EXPECT_EQ(layer.getChildren()[0]->getTag(), RouteDisplay::Tag);
}

TEST_F(RouteDisplays, ATileOfAnotherKindLeavesNoneAtAll)
{
    route.updatePlayerRoute({tileAt({1, 1})});

    EXPECT_THAT(
        [&] {
            route.updatePlayerRoute({tileAt({2, 1}), tileAt({3, 1}, PathForm{3})});
        },
        FailsWith("PlayBoard.onBridgeRouteChanged: other sprite types are not implemented."));
    // Neither the earlier route nor the valid tile at (2, 1) remains after the exception.
    EXPECT_TRUE(layer.getChildren().empty());
}

TEST_F(RouteDisplays, ATileIsReachedWithinATenthOfACell)
{
    // 76 × 0.1 taken in double lies just above the float nearest to 7.6.
    const struct {
        // At 7.6 the tile at the origin counts as reached and goes; at 7.61 it stays.
        float distance;
        size_t left;
    } cases[]{{7.6F, 0}, {7.61F, 1}};
    for (const auto& [distance, left] : cases) {
        SCOPED_TRACE(distance);
        route.updatePlayerRoute({tileAt({0, 0})});
        route.follow({distance, 0});
        EXPECT_EQ(all<engine::Sprite>(&layer).size(), left);
    }
}

} // namespace
