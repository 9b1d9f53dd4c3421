#include "engine/nodes/Sprite.h"
#include "maps/MapFiles.h"
#include "scenes/play/PlayFixture.h"
#include "scenes/play/board/BoardSpace.h"

#include <numbers>

namespace {

class BoardViews : public PlayFixture {
protected:
    PlayBoard& board() const { return const_cast<PlayBoard&>(play.board()); }

    engine::Node* nodeAt(int layer, libp::Point<float> point) const
    {
        for (const auto& child : scene().getLayer(layer)->getChildren()) {
            if (child->getPosition() == toSpritePos(point))
                return child.get();
        }
        return nullptr;
    }
};

TEST_F(BoardViews, ATurningBridgeIsDrawnAtItsRestLessTheBoardsAngleInDoubleAndComesToRestExactly)
{
    enter();
    play.openLevel(0, 0);
    play.payFuel();
    play.start();
    const int bridge = board().getFocusedBridge();
    engine::Node& node = *scene().getLayer(PlayZ::Bridges)->getChildren().at(bridge);
    const double rest = node.getRotation();

    play.steer(Steering::Rotate);
    waitUntil([&] { return board().getRotatingBridge() == bridge; }, "the turn");
    int frames = 0;
    while (board().getRotatingBridge() == bridge) {
        const float angle = board().getRotationAngle();
        EXPECT_EQ(node.getRotation(),
                  static_cast<float>(rest - static_cast<double>(90 * angle) / (std::numbers::pi / 2)))
            << angle;
        stepAfter(1);
        ++frames;
    }
    EXPECT_GT(frames, 50);
    EXPECT_EQ(node.getRotation(), board().getBridge(bridge)->horizontal ? 0 : 90);
}

TEST_F(BoardViews, AMissileIsTurnedByItsAngleInQuartersOfMinus90InDouble)
{
    enter();
    play.openTest(maps::readMap("opponents/opponent_09"));
    play.start();
    const auto launched = [this] {
        std::vector<int> ids;
        for (const auto& [id, missile] : board().getMissiles()) {
            if (missile.shooter != board().getPlayerIdx())
                ids.push_back(id);
        }
        return ids;
    };
    waitUntil([&] { return !launched().empty(); }, "a missile");

    // Of those near (2, 3), single precision gives a slightly other figure.
    for (const int id : launched())
        board().getMissile(id).heading = {2, 3};
    stepAfter(1);
    for (const int id : launched()) {
        const MissileObject& missile = board().getMissile(id);
        const engine::Node* node = nodeAt(PlayZ::OverCharacters, missile.position);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getRotation(),
                  static_cast<float>(missile.heading.angle() / (std::numbers::pi / 2) * -90));
    }
}

} // namespace

namespace {

TEST_F(BoardViews, TheStartingItemsStopTheBoardWhileTheSaucerComesAndGoesButTheShieldGoesAtOnce)
{
    enter();
    play.openLevel(0, 0);
    play.payFuel();
    play.start();
    auto& runner = const_cast<CharacterObject&>(board().getPlayer());
    const auto stoppedFor = [this] {
        const long long since = libp::monotonic_now();
        while (!board().isEnabled())
            step();
        return libp::monotonic_now() - since;
    };
    struct Case {
        BuffType buff;
        bool stopsWhenItEnds;
    };
    for (const Case item : {Case{BuffType::Cloak, true}, Case{BuffType::Shield, false},
                            Case{BuffType::Cannon, true}, Case{BuffType::Blade, true}}) {
        SCOPED_TRACE(static_cast<int>(item.buff));
        // Set again while it is on, it comes again.
        board().on_buff_attached(runner, item.buff, /*wasOn=*/true);
        EXPECT_EQ(stoppedFor(), 1600);
        board().on_buff_expired(runner, item.buff);
        EXPECT_EQ(stoppedFor(), item.stopsWhenItEnds ? 1600 : 0);
    }
}

} // namespace
