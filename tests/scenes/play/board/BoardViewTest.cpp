/*
 * Drives levels, a test map and a replay through the play fixture and compares the scene's nodes
 * with the board model beneath them: turning bridges, missiles in flight, shots that vanish, and
 * the pauses that buffs cause. A test enters the scene, opens and starts something to play, and
 * steps frames until the board reaches the state in question. Expected figures are recomputed from
 * the board's values of the moment, so the model and the node must be read after the same step.
 */
#include "engine/nodes/Sprite.h"
#include "foundation/geometry/intpol.h"
#include "maps/MapFiles.h"
#include "scenes/play/PlayFixture.h"
#include "scenes/play/board/BoardSpace.h"

#include <cmath>
#include <numbers>

namespace {

class BoardViews : public PlayFixture {
protected:
    // The scene hands out a const board; the tests need to change headings, add buffs and
    // subscribe to its signals.
    PlayBoard& board() const { return const_cast<PlayBoard&>(play.board()); }

    // Matches by exact equality, so the point must be the one at which the node was last drawn.
    // The first match wins, and the result is null if there is none.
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
    // Read before the turn begins, since each later angle is taken off this value.
    const double rest = node.getRotation();

    play.steer(Steering::Rotate);
    waitUntil([&] { return board().getRotatingBridge() == bridge; }, "the turn");
    int frames = 0;
    while (board().getRotatingBridge() == bridge) {
        const float angle = board().getRotationAngle();
        // The product 90 * angle is a float, the division is in double, and the result is rounded
        // once. From a rest of 90, an angle of pi/4 gives 90 - 45 = 45.
        EXPECT_EQ(node.getRotation(),
                  static_cast<float>(rest - static_cast<double>(90 * angle) / (std::numbers::pi / 2)))
            << angle;
        stepAfter(1);
        ++frames;
    }
    // Guards against a turn that ends after a few frames and would leave the loop with hardly
    // anything compared.
    EXPECT_GT(frames, 50);
    EXPECT_EQ(node.getRotation(), board().getBridge(bridge)->horizontal ? 0 : 90);
}

TEST_F(BoardViews, AMissileIsTurnedByItsAngleInQuartersOfMinus90InDouble)
{
    enter();
    play.openTest(maps::readMap("opponents/opponent_09"));
    play.start();
    // Returns ids and not references, and leaves out the player's own missiles.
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
    // One step redraws the nodes with the new headings; the lookup below then uses the positions
    // after that step.
    stepAfter(1);
    for (const int id : launched()) {
        const MissileObject& missile = board().getMissile(id);
        const engine::Node* node = nodeAt(PlayZ::OverCharacters, missile.position);
        ASSERT_NE(node, nullptr);
        // An angle of pi/2 becomes exactly one quarter, hence -90 degrees.
        EXPECT_EQ(node->getRotation(),
                  static_cast<float>(missile.heading.angle() / (std::numbers::pi / 2) * -90));
    }
}

TEST_F(BoardViews, ALaunchersMissileSwellsAsItFadesInAndDwindlesAtTheOpacityItHadReached)
{
    enter();
    play.openTest(maps::readMap("opponents/opponent_09"));
    play.start();
    int id = -1;
    // Keeps the first missile that is not the player's; later ones find the id already set.
    board().on_missile_created += [this, &id](const CharacterObject& shooter, const MissileObject& missile) {
        if (shooter.index != board().getPlayerIdx() && id < 0)
            id = missile.id;
    };
    waitUntil([&id] { return id >= 0; }, "a missile");
    const MissileObject& missile = board().getMissile(id);
    const engine::Node* node = nodeAt(PlayZ::OverCharacters, missile.position);
    ASSERT_NE(node, nullptr);
    // Runs from 0 at launch to 1 when no life is left.
    const auto age = [&missile] { return 1 - missile.life / missile.lifetime; };

    while (age() < 0.25F)
        stepAfter(20);
    // The fade-in fills the first 0.3 of the life. At an age of 0.27 this is 0.9, which gives a
    // width of 0.48 and an opacity of 229.
    const float u = age() / 0.3F;
    EXPECT_FLOAT_EQ(node->getScaleX(), libp::intpol(0.3F, 0.5F, u));
    EXPECT_FLOAT_EQ(node->getScaleY(), libp::intpol(0.4F, 0.5F, u));
    EXPECT_EQ(node->getOpacity(), static_cast<int>(255 * u));

    // A frame that steps over the end of the fade-in leaves the opacity where the last one put it.
    const int reached = node->getOpacity();
    // With full opacity already reached, the check after the long frame could not tell a kept
    // value from a finished fade.
    ASSERT_LT(reached, 255);
    stepAfter(200);
    ASSERT_GE(age(), 0.3F);
    EXPECT_EQ(node->getOpacity(), reached);
    // The remaining 0.7 of the life is a stretch of its own: an age of 0.65 lies halfway through
    // it.
    const float v = (age() - 0.3F) / 0.7F;
    EXPECT_FLOAT_EQ(node->getScaleX(), libp::intpold(0.5F, 0.3F, v));
    EXPECT_FLOAT_EQ(node->getScaleY(), libp::intpold(0.5F, 0.4F, v));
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
    // Steps until the board is enabled again and returns the time that took by the monotonic
    // clock. A board that was never stopped gives 0.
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
        // The signals are raised by hand, so what is measured is the reaction to them, without
        // waiting for a buff to run out.
        board().on_buff_expired(runner, item.buff);
        EXPECT_EQ(stoppedFor(), item.stopsWhenItEnds ? 1600 : 0);
    }
}

} // namespace

namespace {

TEST_F(BoardViews, ABridgeTurnedAgainInTheStepThatEndsItsTurnComesToRest)
{
    enter();
    std::deque<ReplayEvent> events;
    // Each turn begins as the one before ends, which a fast replay brings into the same step.
    for (const long long time : {500, 600, 700, 800})
        events.emplace_back(time, ReplayEventType::RotateBridge);
    // This event lies well after the turn begun at 800, so the replay is still going while all
    // four turns are played.
    events.emplace_back(3000, 1, ReplayEventFlag::Dead, ReplayEventType::Collision);
    ReplayContext replay;
    replay.begin(user().monster_info(), user().monster_upgrade());
    replay.map() = libp::shared_buf::create_from_string(simpleMaze().c_str());
    replay.push({events});
    libp::shared_buf text;
    replay.serialize(text);
    play.openReplay(text.make_str(), 3);
    int turns = 0;
    board().on_bridge_rotated += [&turns](int) { ++turns; };
    // Needs both conditions: the fourth turn must have been reported and no bridge may still be
    // moving.
    for (int frame = 0; turns < 4 || board().getRotatingBridge() != NoBridge; ++frame) {
        ASSERT_LT(frame, 600) << "the turns";
        step();
        // A turn is drawn from a bridge at rest, at a whole number of quarters.
        if (const int turning = board().getRotatingBridge(); turning != NoBridge) {
            const float rotation = scene().getLayer(PlayZ::Bridges)->getChildren().at(turning)->getRotation();
            // Adds back the part already turned: a rotation of 60 at an angle of pi/6 gives 90.
            // The remainder is the signed distance to the nearest multiple of 90, so 89.9999
            // passes as well as 90.0001.
            const double base = rotation + 90 * board().getRotationAngle() / (std::numbers::pi / 2);
            EXPECT_NEAR(std::remainder(base, 90), 0, 1e-3) << "turn " << turns;
        }
    }
    step();
    for (const BridgeObject& bridge : board().getBridges())
        EXPECT_EQ(scene().getLayer(PlayZ::Bridges)->getChildren().at(bridge.index)->getRotation(),
                  bridge.horizontal ? 0 : 90)
            << bridge.index;
}

TEST_F(BoardViews, ThePlayersShotsGoWithTheirMissiles)
{
    enter();
    play.openLevel(0, 0);
    play.payFuel();
    play.start();
    board().addBuff(const_cast<CharacterObject&>(board().getPlayer()), BuffType::Cannon, 1000);
    std::vector<int> fired;
    board().on_missile_created +=
        [&fired](const CharacterObject&, const MissileObject& shot) { fired.push_back(shot.id); };
    engine::Node& layer = *scene().getLayer(PlayZ::UnderCharacters);
    // Counted before the first shot, so that the same number at the end means the shots left
    // nothing in the layer.
    const std::size_t before = layer.getChildren().size();
    waitUntil([&fired] { return fired.size() >= 2; }, "two shots");
    EXPECT_GT(layer.getChildren().size(), before);
    waitUntil([&] { return board().getMissiles().empty(); }, "the shots' end", 20'000);
    // Gives the view one more frame after the last missile has left the board.
    step();
    EXPECT_EQ(layer.getChildren().size(), before);
}

} // namespace
