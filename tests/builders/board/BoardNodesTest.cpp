#include "builders/board/BoardNodes.h"

#include "builders/NodeFixture.h"
#include "builders/board/Backgrounds.h"
#include "engine/effects/ProgressTimer.h"
#include "engine/images/Image.h"
#include "support/FullMaze.h"

using namespace engine;

namespace {

class BoardNodes : public NodeFixture {
public:
    BoardNodes() { loadTrackSet(0); }
};

TEST_F(BoardNodes, TheHaloIsDrawnOverThePathAndTurnedToFaceItsWay)
{
    const PlayBoard board = fullMaze().board();
    const auto& tiles = NodeBuilder::createPathNode(board)->getChildren();
    ASSERT_EQ(tiles.size(), board.getPathPoints().size() + board.getBrelPoints().size());

    auto tile = tiles.begin() + std::ssize(board.getPathPoints());
    for (const BrelSpriteInfo& halo : board.getBrelPoints()) {
        const Node* node = *tile++;
        const Vec2 centre = node->toWorldSpace(node->getContentCenter());
        const Vec2 facing = node->toWorldSpace(node->getContentCenter() + Vec2{1, 0}) - centre;
        const int quarter = halo.kind == BrelKind::Curved4 ? 0 : (halo.direction() + 4) % 4;
        const Vec2 expected = libp::unit_vector(static_cast<libp::QuadDirection>(quarter));
        EXPECT_NEAR((facing - expected).size(), 0, 0.01);
        EXPECT_EQ(node->getScaleY() < 0, halo.kind == BrelKind::Round && halo.flip() != 0);
    }
}

TEST_F(BoardNodes, AStraightTrackHasNoSeamAtAnyScale)
{
    const PlayBoard board =
        BoardDrawing{.lines = {"+>+-+-+-+-+-+-+-+", "|               |", "+-+-+-+-+-+-+-+-+"}}.board();
    Node* paths = put(NodeBuilder::createPathNode(board));

    for (const float scale : {1.F, 0.613F, 0.96F}) {
        paths->setScale(scale);
        const auto onTrack = [paths](float x) { return paths->toWorldSpace(path_node::toPosition({x, 1})); };
        const Image screen = director.capture();
        const int row = screen.getHeight() - static_cast<int>(onTrack(2).y);
        const auto blueAt = [&](float x) { return screen.pixel(static_cast<int>(x), row)[2]; };

        const int track = blueAt(onTrack(2).x);
        EXPECT_GT(track, 30);
        for (float x = onTrack(2).x; x < onTrack(8).x; ++x)
            ASSERT_NEAR(blueAt(x), track, 3) << "at scale " << scale;
    }
}

TEST_F(BoardNodes, ABridgeLiesAlongItsPathAndLightsUpWithTheFocus)
{
    const PlayBoard board = fullMaze().board();
    for (const BridgeObject& bridge : board.getBridges()) {
        Node* node = NodeBuilder::createBridgeNode(bridge.index, &bridge);
        EXPECT_EQ(node->getRotation(), bridge.horizontal ? 0 : 90);
        EXPECT_TRUE(displays(node, "bridge_off.png") && !displays(node, "bridge_on.png"));

        bridge_node::showFocus(*node, true);
        EXPECT_TRUE(displays(node, "bridge_on.png") && !displays(node, "bridge_off.png"));
    }
}

TEST_F(BoardNodes, EachItemHasItsPictureAndOnlyTheStarPulses)
{
    const std::pair<ItemType, const char*> items[]{
        {ItemType::Star, "obj_star.png"},     {ItemType::Invisible, "obj_invisible.png"},
        {ItemType::Shield, "obj_shield.png"}, {ItemType::Invincible, "obj_invincible.png"},
        {ItemType::Cannon, "obj_cannon.png"},
    };
    for (const auto& [type, frame] : items) {
        Node* item = put(NodeBuilder::createItemNode({.type = type}));
        play(700);
        EXPECT_TRUE(displays(item, frame));
        EXPECT_NEAR(item->getScaleX(), type == ItemType::Star ? 1.1 : 1, 0.02) << frame;
    }
    EXPECT_ERROR(NodeBuilder::createItemNode({.type = ItemType{21}}),
                 "PlayScene::addItemNode() Not implemented type.");
    EXPECT_EQ(NodeBuilder::createItemTimer()->getPercentage(), 100);
}

TEST_F(BoardNodes, EveryStarHasATwinHalfAStripAway)
{
    Node* sky = NodeBuilder::createDefaultBackground(0);
    const auto stars = sprites(sky, "bg_star1.png");
    ASSERT_EQ(stars.size(), 80U);
    for (std::size_t i = 0; i < stars.size(); i += 2) {
        EXPECT_EQ(stars[i + 1]->getPosition(), (stars[i]->getPosition() + Vec2{2048, 0}));
        EXPECT_EQ(stars[i + 1]->getScaleX(), stars[i]->getScaleX());
        EXPECT_EQ(stars[i + 1]->getOpacity(), stars[i]->getOpacity());
    }
    EXPECT_TRUE(sprites(sky, "bg_star3.png").empty());
}

TEST_F(BoardNodes, StripsDriftAtTheirOwnSpeedsAndTwinkleInTurn)
{
    const auto& strips = scene().addChild(NodeBuilder::createPlayBackground(0))->getChildren();
    const auto light = [&](int strip) { return sprite(strips.at(strip), "bg_star3.png")->getOpacity(); };

    stepAfter(1500);
    EXPECT_THAT((std::array{light(3), light(4), light(5)}), testing::ElementsAre(255, 0, 0));
    stepAfter(2000);
    EXPECT_THAT((std::array{light(3), light(4), light(5)}), testing::ElementsAre(0, 255, 0));

    stepAfter(16'500);
    EXPECT_FLOAT_EQ(strips[0]->getPosition().x, -0.2F * strips[0]->getContentSize().width / 2);
    EXPECT_EQ(strips[1]->getPosition(), (Vec2{-1024, 375}));
}

} // namespace
