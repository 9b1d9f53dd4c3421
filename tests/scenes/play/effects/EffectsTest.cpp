/*
 * Starts the effects of the play scene on a small scene and steps them in frames, to check when
 * they end, what they draw on the way and what they leave behind. An effect is given a stage,
 * which bundles the host scene, a layer under and one over the characters, and a pace that reads
 * the fixture's factor; tests of replay speed set that factor before they start an effect. Ends
 * are mostly bracketed by a check shortly before and one shortly after. Where rounding matters, a
 * test repeats the calculation with the same mix of float and double and compares exactly.
 */
#include "builders/NodeFixture.h"
#include "builders/gauges/GoldGauge.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/geometry/random.h"
#include "game/board/PlayBoard.h"
#include "scenes/base/BaseScene.h"
#include "scenes/play/effects/AttackEffects.h"
#include "scenes/play/effects/Chance.h"
#include "scenes/play/effects/CharacterEffects.h"
#include "scenes/play/effects/DialogEffects.h"
#include "scenes/play/effects/Particles.h"
#include "scenes/play/effects/PowerUpEffects.h"
#include "scenes/play/effects/StakeEffects.h"
#include "services/tasks/FrameTasks.h"
#include "support/SoundLog.h"
#include "ui/widgets/ClippingView.h"
#include "ui/widgets/Panel.h"

#include <array>
#include <numbers>

namespace {

using engine::Node;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::string_literals;

// The two phases passed to the attack effects: the first puts up a warning, the second shows the
// hit.
constexpr int Warning = PlayBoard::ActionBegins;
constexpr int Strike = PlayBoard::ActionCompletes;

class PlayEffects : public NodeFixture {
protected:
    struct Case {
        const char* name;
        // Length in milliseconds at a factor of 1.
        int ms;
        // If set, the length is divided by the factor, so that 1500 ms become 750 at factor 2;
        // otherwise it stays 1500.
        bool followsReplay;
        std::function<void()> start;
    };

    PlayEffects()
    {
        // Effects that look at the monster's kind or heading find a charger that faces right.
        monster.info.type = monsterType(MonsterKind::Charger);
        monster.heading = {1, 0};
    }

    // The closures reach the actor through this and read it only when started, so they use
    // whichever actor the fixture holds at that moment.
    std::vector<Case> cases()
    {
        // Captured by copy below, because the closures run after this function has returned.
        const auto nothing = [] {};
        return {
            {"born", 1500, true, [this] { playAnimationBorn(stage, *actor, 3); }},
            {"dead", 1000, true, [this] { playAnimationDead(stage, *actor, 12); }},
            {"spawn", 1500, false, [this] { playAnimationSpawn(stage, *actor, monster.info); }},
            {"banish", 500, false, [this] { playAnimationBanishOn(stage, *actor, monster.info); }},
            {"return", 1500, false, [this] { playAnimationBanishOff(stage, *actor, monster.info); }},
            {"ufo", 1600, true, [=, this] { playAnimationUfo(stage, *actor, nothing, nothing); }},
            {"ninja", 1700, true, [=, this] { playAnimationNinja(stage, *actor, nothing, nothing); }},
            {"laser warning", 1500, true, [this] { playAnimationAttackLinear(stage, *actor, Warning); }},
            {"laser", 500, true, [this] { playAnimationAttackLinear(stage, *actor, Strike); }},
            {"ice", 3100, true, [this] { playAnimationFreezeBridge(stage, *actor, 2); }},
            {"alert", 500, true, [this] { playAnimationAlert(stage, *actor, monster); }},
            {"gem", 450, false, [this] { playAnimationTakeGold(stage, {}); }},
            {"clear", 2000, false,
             [=, this] {
                 // An earlier run leaves the step at Ended, from which the effect would do
                 // nothing.
                 clearStep = ClearStep::Cleared;
                 playAnimationClear(stage, clearStep, *actor, 5, gauge, 0, nothing);
             }},
            {"blast", 500, false,
             [this] {
                 // A warning stays until a strike takes it away, so the two are started together
                 // to leave nothing behind.
                 playAnimationCurseRadius(stage, *actor, Warning);
                 playAnimationCurseRadius(stage, *actor, Strike);
             }},
            {"shield", 1000, false,
             [this] {
                 // A shield lasts until it is switched off; the length given is that of its
                 // breaking.
                 playAnimationShieldOn(*actor);
                 playAnimationShieldOff(*actor);
             }},
        };
    }

    // Counts the nodes of the whole host scene. Comparing it with an earlier count shows whether
    // an effect left anything anywhere.
    std::size_t nodeCount() { return all<Node>(&host).size(); }
    Node* addActor() { return addGroup(characters, at(300, 200)); }

    // The closure holds its own copy of the name and appends it to the events when called, so the
    // list shows both which calls came and in what order.
    auto noting(const std::string& event)
    {
        return [this, event] { events.push_back(event); };
    }

    // The stage's pace asks a function that returns this member, so a new value needs no new
    // stage.
    float factor = 1;
    // The members from here on are initialised in the order written, and the later ones are placed
    // on the earlier: the board on the host, the characters and the stage's layers on the board,
    // the actor among the characters.
    BaseScene& host = *scene().addChild(engine::create<BaseScene>());
    /// Away from the screen's origin, as the board is in a tall window.
    Node& board = *addGroup(host, at(20, 140));
    Node& characters = *addGroup(board);
    const EffectStage stage{host, *addGroup(board), *addGroup(board), Pace([this] { return factor; })};
    Panel& gauge =
        *place(*host.addLayer(SceneZ::Dialogs), NodeBuilder::createGoldGauge(9, 9, false), at(667, 50));
    Node* actor = addActor();
    CharacterObject monster;
    // The clear effect writes its progress here while it runs, so the variable has to outlive the
    // animation.
    ClearStep clearStep = ClearStep::Ended;
    std::vector<std::string> events;
};

TEST_F(PlayEffects, EachLastsItsTimeAtEveryReplaySpeedAndLeavesNothingBehind)
{
    const std::size_t before = nodeCount();
    for (const int speed : {1, 2, 3}) {
        factor = static_cast<float>(speed);
        for (const Case& effect : cases()) {
            SCOPED_TRACE(testing::Message() << effect.name << " at speed " << speed);
            effect.start();
            // Stops 20 ms before the expected end, and the second call goes 40 ms beyond it. At
            // speed 3 the saucer's 1600 ms become 533, so its nodes must be there at 513 and gone
            // at 573.
            play(effect.ms / (effect.followsReplay ? speed : 1) - 20);
            EXPECT_GT(nodeCount(), before);
            play(60);
            // Stops the test at once, as a leftover node would falsify the counts of the cases
            // that follow.
            ASSERT_EQ(nodeCount(), before);
            EXPECT_EQ(host.getAnimationStack(), 0);
        }
    }
}

TEST_F(PlayEffects, EachSurvivesTheRemovalOfItsCharacterAndOfItsOwnNodes)
{
    const std::size_t before = nodeCount();
    // The first round removes just the character in mid-effect; the second also empties the
    // board's layers, which takes away the effect's own nodes.
    for (const bool withLayers : {false, true}) {
        for (const Case& effect : cases()) {
            SCOPED_TRACE(effect.name);
            effect.start();
            play(200);
            actor->removeFromParent();
            if (withLayers) {
                for (Node* layer : board.getChildren())
                    layer->removeAllChildren();
            }
            // The earlier count includes an actor, so a new one has to be in place before the
            // nodes are counted again.
            actor = addActor();
            // Plays the full length although 200 ms have passed, so that callbacks still pending
            // run without the nodes they were started for.
            play(effect.ms);
            ASSERT_EQ(nodeCount(), before);
            EXPECT_EQ(host.getAnimationStack(), 0);
        }
    }
}

TEST_F(PlayEffects, TheUfoHoldsTheInputUntilItHasDeliveredAndGone)
{
    // Notes whether the input had already been released when the last call came.
    playAnimationUfo(stage, *actor, noting("beamed"), [this] {
        events.push_back(host.getAnimationStack() == 0 ? "gone" : "gone, but still holding");
    });
    // The checks close in on two moments: the first call falls between 1040 and 1060 ms, the
    // second between 1590 and 1610, around the effect's 1600.
    play(1040);
    EXPECT_THAT(events, IsEmpty());
    play(20);
    EXPECT_THAT(events, ElementsAre("beamed"));
    play(530);
    EXPECT_EQ(host.getAnimationStack(), 1);
    play(20);
    EXPECT_THAT(events, ElementsAre("beamed", "gone"));
}

TEST_F(PlayEffects, TheNinjaBringsTheRunnerBackBeforeItLetsGo)
{
    playAnimationNinja(stage, *actor, noting("vanish"), noting("reappear"));
    // The first call comes from within the start itself, before any frame.
    EXPECT_THAT(events, ElementsAre("vanish"));
    // The first smoke is no stand-in: the decoy takes that mark only when it replaces the smoke.
    Node* ninja = characters.getChildren().back();
    EXPECT_EQ(ninja->getChildByTag(1310000), nullptr);
    EXPECT_TRUE(displays(ninja, "play_ninja_a0.png"));
    play(110);
    EXPECT_FALSE(displays(ninja, "play_ninja_a0.png"));
    EXPECT_TRUE(displays(ninja->getChildByTag(1310000), "play_ninja_c0.png"));
    // Brings the time to 1290 ms, and the next 20 to 1310, with the runner's return in between.
    // The input is held for longer: still at 1690, no more at 1710.
    play(1180);
    EXPECT_THAT(events, ElementsAre("vanish"));
    play(20);
    EXPECT_THAT(events, ElementsAre("vanish", "reappear"));
    play(380);
    EXPECT_EQ(host.getAnimationStack(), 1);
    play(20);
    EXPECT_EQ(host.getAnimationStack(), 0);
}

TEST_F(PlayEffects, TheRunnersArrivalAndDeathKeepThePaceAtWhichTheyBegan)
{
    const auto hasBurst = [this] { return !all<engine::ParticleSystem>(&stage.overCharacters).empty(); };
    for (const int speed : {1, 2, 3}) {
        SCOPED_TRACE(speed);
        factor = static_cast<float>(speed);
        playAnimationBorn(stage, *actor, 3);
        // Back to 1 right after the start: the effect has to go on at the speed it began with. At
        // speed 3 the runner is still hidden at 480 ms and visible at 520.
        factor = 1;
        play(1500 / speed - 20);
        EXPECT_FALSE(actor->isVisible());
        play(40);
        EXPECT_TRUE(actor->isVisible());

        factor = static_cast<float>(speed);
        playAnimationDead(stage, *actor, 12);
        factor = 1;
        // The burst is due after 400 ms divided by the speed. At speed 3 that is 133, and the
        // checks fall at 118 and 138.
        play(400 / speed - 15);
        EXPECT_FALSE(hasBurst());
        play(20);
        EXPECT_TRUE(hasBurst());
        // Lets the rest of the death run out before the next speed begins.
        play(1000);
    }
}

TEST_F(PlayEffects, TheDialogEffectsFollowTheReplaySpeed)
{
    const Vec2 home = actor->getPosition();
    for (const int speed : {1, 2, 3}) {
        SCOPED_TRACE(speed);
        factor = static_cast<float>(speed);
        Node* star = addSprite(*actor, "icon_gold.png");
        Node* splash = addGroup(*actor);
        const auto stars = [splash] { return all<engine::Sprite>(splash); };
        playAnimationStamp(*star, stage.pace);
        playAnimationStampSplash(*splash, stage.pace);
        playAnimationShakeDialog(*actor, stage.pace);

        int now = 0;
        // Steps in frames of 10 ms up to a time counted from the start, not from the last check.
        // At speed 3, until(100 / speed + 10) asks for 43 and stops at 50.
        const auto until = [this, &now](int ms) {
            for (; now < ms; now += 10)
                stepAfter(10);
        };
        until(10);
        EXPECT_NE(actor->getPosition(), home);
        // The three effects run side by side and are checked in the order of their times at speed
        // 1: the shake ends at 100 ms, the splash appears at 400 and the stamp settles at 500.
        until(100 / speed + 10);
        EXPECT_EQ(actor->getPosition(), home);

        until(400 / speed - 10);
        EXPECT_THAT(stars(), IsEmpty());
        until(400 / speed + 10);
        EXPECT_EQ(stars().size(), 24U);

        until(500 / speed - 10);
        EXPECT_NE(star->getScaleX(), 1);
        until(500 / speed + 10);
        EXPECT_EQ(star->getScaleX(), 1);

        until(1000);
        EXPECT_EQ(stars().size(), 24U);
        EXPECT_FALSE(std::ranges::any_of(stars(), [](const Node* spark) { return spark->getOpacity() > 0; }));
        // The sparks have faded but are still there, so they are removed by hand, along with the
        // star, before the next speed.
        actor->removeAllChildren();
    }
}

TEST_F(PlayEffects, FireworksBurstMoreOftenInAFasterReplay)
{
    for (const int speed : {1, 2, 3}) {
        SCOPED_TRACE(speed);
        factor = static_cast<float>(speed);
        Node* cover = addGroup(host, at(0, 0));
        playAnimationFirework(*cover, stage.pace);
        play(290);
        // Expects about one burst in 100 ms at speed 1: 290 ms give 2.9, and 8.7 at speed 3. The
        // margin allows for where the first and last bursts fall.
        EXPECT_NEAR(static_cast<double>(all<engine::ParticleSystem>(cover).size()), 2.9 * speed, 1.2);
        // The fireworks are not played to an end; their cover is taken away with the bursts on it.
        cover->removeFromParent();
    }
}

TEST_F(PlayEffects, ABanishedMonsterIsTintedByItsKind)
{
    const std::vector<std::pair<int, engine::Rgb>> tints{
        {MonsterKind::Walker, engine::colors::Red},   {MonsterKind::Lurker, engine::colors::Green},
        {MonsterKind::Beamer, {255, 0, 255}},         {MonsterKind::Sprinter, engine::colors::Red},
        {MonsterKind::Turner, engine::colors::Green}, {MonsterKind::Freezer, engine::colors::Blue},
        {MonsterKind::Charger, engine::colors::Red},  {MonsterKind::Launcher, {255, 0, 255}},
        {MonsterKind::Hopper, {255, 0, 255}},
    };
    for (const auto& [kind, tint] : tints) {
        SCOPED_TRACE(kind);
        monster.info.type = monsterType(kind);
        playAnimationBanishOn(stage, *actor, monster.info);
        // The tint has to reach each of these four sprites, not just the first.
        for (const char* frame :
             {"ani_banish_q0.png", "ani_banish_q1.png", "ani_banish_a1.png", "ani_banish_b0.png"})
            EXPECT_EQ(sprite(&stage.overCharacters, frame)->getColor(), tint) << frame;
        // Outlasts the 500 ms of the effect, so that the next kind does not find sprites of the
        // last one.
        play(520);
    }
}

// Each step round the ring adds its least part in double precision; the angle is kept in single.
TEST_F(PlayEffects, TheBanishRingStepsRoundInDoublePrecision)
{
    constexpr double LeastStep = std::numbers::pi / 10;
    constexpr float MostExtra = std::numbers::pi_v<float> / 10;
    // With the first three seeds, the single-precision addend rounds some angles the other way; with the
    // last, an inner piece's reach taken as 80 + 20h rather than 100 less 20 (1 - h) lies elsewhere.
    for (const unsigned seed : {2U, 14U, 25U, 7U}) {
        SCOPED_TRACE(seed);
        // The effect draws random numbers. Seeding twice with the same value lets the test foresee
        // them, provided it draws in the same order and the same number of times.
        libp::seed_random(seed);
        std::vector<Vec2> expected;
        float angle = 0;
        for (int i = 0; i < 40; ++i) {
            // LeastStep is a double, so both additions are in double; the angle is rounded to
            // float once for each piece and carried on rounded.
            angle = static_cast<float>(angle + (libp::randf(MostExtra) + LeastStep));
            // The first twenty pieces lie 70 to 130 from the middle, the other twenty 80 to 100.
            const float reach = i < 20 ? 70 + libp::randf(60) : 100 + libp::intpol(-20, 0, libp::randf(1));
            // One more number is drawn for each of the first twenty pieces. It has no part in the
            // position, but without the draw all later numbers would shift.
            if (i < 20)
                libp::randf(1);
            expected.push_back(motion::polar(reach, angle));
        }

        libp::seed_random(seed);
        playAnimationBanishOn(stage, *actor, monster.info);
        const Node& ring = *stage.overCharacters.getChildren().at(0);
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(ring.getChildren().at(i)->getPosition(), expected[i]) << i;
        play(520);
    }
}

TEST_F(PlayEffects, ABlastRemovesOneWarningAndShowsItsRingEvenWithoutOne)
{
    const auto warnings = [this] { return visibleTexts(*actor).size(); };
    const auto rings = [this] { return stage.overCharacters.getChildren().size(); };

    // There is no warning to remove here, yet the ring has to appear.
    playAnimationAttackRadius(stage, *actor, Strike);
    EXPECT_EQ(rings(), 1U);
    play(520);

    playAnimationDecelRadius(stage, *actor, Warning);
    playAnimationDecelRadius(stage, *actor, Warning);
    // A phase that is neither of the two adds no warning and removes none.
    playAnimationDecelRadius(stage, *actor, 2);
    EXPECT_EQ(warnings(), 2U);
    playAnimationDecelRadius(stage, *actor, Strike);
    // Of two warnings just one goes with a strike, so the other still stands for a strike to come.
    EXPECT_EQ(warnings(), 1U);
    EXPECT_EQ(rings(), 1U);
}

TEST_F(PlayEffects, TheIceSparklesGoBeforeTheIceHasMelted)
{
    for (const int speed : {1, 2}) {
        SCOPED_TRACE(speed);
        factor = static_cast<float>(speed);
        playAnimationFreezeBridge(stage, *actor, 1);
        // One node is the ice, the other carries its sparkles.
        EXPECT_EQ(stage.underCharacters.getChildren().size(), 2U);
        // At speed 2 the sparkles end after 1240 ms, while the ice goes on until 1550.
        play(2480 / speed + 20);
        EXPECT_EQ(stage.underCharacters.getChildren().size(), 1U);
        EXPECT_TRUE(displays(&stage.underCharacters, "ani_freeze_a0.png"));
        play(3100 / speed);
    }
}

TEST_F(PlayEffects, TheIceIsUncoveredFromTheMonstersCornerAndItsWindowStaysWhereTheSpreadingLeftIt)
{
    // By entry corner: where the window is 230 ms in (75.9 of its 150 to go), and where the last frame of the
    // spreading, at 440 ms, leaves it (8.1 to go) once the ice begins to melt.
    const std::vector<std::pair<int, Vec2>> corners{{0, {1, 1}}, {1, {-1, 1}}, {2, {-1, -1}}, {3, {1, -1}}};
    for (const auto& [corner, side] : corners) {
        SCOPED_TRACE(corner);
        playAnimationFreezeBridge(stage, *actor, corner);
        auto* view = dynamic_cast<ClippingView*>(stage.underCharacters.getChildren().back().get());
        ASSERT_NE(view, nullptr);
        // The content is shifted against the window, so the window's place is the content's
        // position with its sign changed.
        const auto window = [view] { return Vec2{} - view->getContentNode()->getPosition(); };
        // Before the first frame the window is at the same place whichever corner was asked for.
        EXPECT_EQ(window(), Vec2(150, -150));
        stepAfter(0);
        stepAfter(230);
        // The side gives the signs: for corner 1, (-1, 1), the window is at (-75.9, 75.9).
        EXPECT_NEAR(window().x, 75.9 * side.x, 0.05);
        EXPECT_NEAR(window().y, 75.9 * side.y, 0.05);
        // Together with the 230 ms before, this makes 440. The next 40 fall in the melting, where
        // the window must not move any further.
        stepAfter(210);
        stepAfter(40);
        EXPECT_NEAR(window().x, 8.1 * side.x, 0.05);
        EXPECT_NEAR(window().y, 8.1 * side.y, 0.05);
        // Carries the effect past its 3100 ms, so that the next view is again the last one in the
        // layer.
        play(2700);
    }

    // 4 is none of the four corners. The ice still appears, but its window has not left its first
    // place after 230 ms.
    playAnimationFreezeBridge(stage, *actor, 4);
    play(230);
    const auto* view = dynamic_cast<ClippingView*>(stage.underCharacters.getChildren().back().get());
    EXPECT_EQ(Vec2{} - view->getContentNode()->getPosition(), Vec2(150, -150));
}

TEST_F(PlayEffects, AWarpTurnsTheCharacterToItsHeadingAndFadesInItsOwnNodeOnly)
{
    // The rotation is -90 less the heading's angle in degrees: (0, 1) has an angle of 90 and gives
    // -180, (0, -1) has -90 and gives 0.
    const std::vector<std::pair<libp::Point<float>, float>> turns{
        {{1, 0}, -90}, {{0, 1}, -180}, {{-1, 0}, -270}, {{0, -1}, 0}};
    const Node* body = addSprite(*actor, "icon_gold.png");
    factor = 2;
    for (const auto& [heading, rotation] : turns) {
        playAnimationWarp(*actor, heading, stage.pace);
        EXPECT_NEAR(actor->getRotation(), rotation, 1e-3);
        // At factor 2 the fade ends between 230 and 260 ms, so the first check sees it unfinished
        // and the second complete.
        play(230);
        EXPECT_LT(actor->getOpacity(), engine::Opaque);
        // The fade is written to the character's node alone; its child keeps its own opacity
        // throughout.
        EXPECT_EQ(body->getOpacity(), engine::Opaque);
        play(30);
        EXPECT_EQ(actor->getOpacity(), engine::Opaque);
    }
}

// Only the product of the angle is in single precision; the turn is rounded once, after the quarter is taken.
TEST_F(PlayEffects, AWarpRoundsItsTurnOnlyAtTheEnd)
{
    // Written as hexadecimal floats, so that the comparison is exact to the last bit. The first is
    // close to 45 and the second to -123.69; the last is about 0.0000027, where exact arithmetic
    // would give 0.
    const std::vector<std::pair<libp::Point<float>, float>> turns{
        {{-1, -1}, 0x1.680002p+5F}, {{3, 2}, -0x1.eec2a2p+6F}, {{0, -1}, 0x1.648468p-19F}};
    for (const auto& [heading, rotation] : turns) {
        playAnimationWarp(*actor, heading, stage.pace);
        EXPECT_EQ(actor->getRotation(), rotation) << heading.x << ", " << heading.y;
    }
}

TEST_F(PlayEffects, TheSaucerKeepsTheTiltOfItsLastFrameBeforeTheBeam)
{
    playAnimationUfo(
        stage, *actor, [] {}, [] {});
    play(310);
    const Node* body = sprite(&characters, "play_ufo.png");
    // Two long frames: the first is the last one to tilt the saucer, and the second falls in the
    // beam, which has to leave the tilt as it is.
    stepAfter(400);
    ASSERT_EQ(body->getRotation(), 10);
    stepAfter(200);
    EXPECT_EQ(body->getRotation(), 10);
}

TEST_F(PlayEffects, TheBeamsWindowStaysWhereTheFirstHalfLeftItWhileTheBeamNarrows)
{
    playAnimationUfo(
        stage, *actor, [] {}, [] {});
    // The clipping view appears with the beam, so its first frame is the zero point for the times
    // below.
    while (all<ClippingView>(&characters).empty())
        stepAfter(10);
    const ClippingView* view = all<ClippingView>(&characters).at(0);
    const Node* beam = view->getContentNode();
    const auto window = [beam] { return Vec2{} - beam->getPosition(); };
    ASSERT_EQ(window(), Vec2(0, 180));
    // In the first half of 250 ms the window goes from 180 towards 0: 180 * (1 - 240 / 250) = 7.2.
    play(240);
    ASSERT_NEAR(window().y, 7.2, 1e-3);
    // At 260 ms the second half is 10 ms old. The window keeps its 7.2, and the beam's width is 1
    // - 10 / 250 = 0.96.
    play(20);
    EXPECT_NEAR(window().y, 7.2, 1e-3);
    EXPECT_NEAR(beam->getScaleX(), 0.96, 1e-3);
}

// The lights that wait first wait 0.1333332 s and 0.2666664 s, a little less than a third and two thirds of
// their 0.4 s fade: in 10 ms frames that puts them a step further into their fade-in 200 and 280 ms on.
TEST_F(PlayEffects, TheSaucersLightsWaitTheirWrittenRests)
{
    playAnimationUfo(
        stage, *actor, [] {}, [] {});
    Node* body = nullptr;
    // Neither the body nor its lights need be there in the first frames, so the loop waits for
    // both.
    while (!body || body->getChildren().size() < 6) {
        stepAfter(10);
        if (!sprites(&characters, "play_ufo.png").empty())
            body = sprite(&characters, "play_ufo.png");
    }
    std::vector<Node*> lights;
    for (Node* child : body->getChildren()) {
        // Children that are not sprites are passed over, so that the index counts lights alone.
        if (dynamic_cast<engine::Sprite*>(child))
            lights.push_back(child);
    }
    ASSERT_EQ(lights.size(), 6U);
    play(200);
    // The third light has waited 133 ms and is 67 ms into a fade of 400, a sixth of the way to
    // 255. At 280 ms it is 147 ms in, which gives 94, and the fourth, after a wait of 267 ms, is
    // 13 ms in, which gives 9.
    EXPECT_EQ(lights[2]->getOpacity(), 43);
    play(80);
    EXPECT_EQ(lights[2]->getOpacity(), 94);
    EXPECT_EQ(lights[3]->getOpacity(), 9);
}

TEST_F(PlayEffects, TheLaserStripsReachPastBothEdgesOfTheScreen)
{
    Node* warning = createLaserWarning();
    EXPECT_EQ(warning->getContentSize(), engine::Size(1434, 100));
    EXPECT_EQ(sprites(warning, "ani_laser_p1.png").size(), 144U);
    EXPECT_EQ(sprites(warning, "ani_laser_p0.png").size(), 16U);

    // The shot is drawn once into a canvas, which keeps no tiles.
    Node* shot = createLaser();
    EXPECT_EQ(shot->getContentSize(), engine::Size(1434, 88));
    EXPECT_THAT(sprites(shot, "ani_laser_p2.png"), IsEmpty());
}

// The muzzle flattens over the last 0.35 of the warning and the strip's last blink takes its last 0.34: each
// stretch is divided by its own length, which in single precision is not the difference of its ends.
TEST_F(PlayEffects, TheLaserWarningDividesEachStretchByItsLength)
{
    playAnimationAttackLinear(stage, *actor, Warning);
    const Node* muzzle = sprite(actor, "ani_laser_a0.png");
    const Node* strip = stage.overCharacters.getChildren().at(0);
    // Until its first step the strip is as it was built.
    EXPECT_EQ(strip->getOpacity(), engine::Opaque);
    float ratio = 0;
    // A second animation of the same length, started before the first step, records the ratio that
    // the warning itself works with in each frame. The expected values can then be compared
    // exactly.
    animate(actor, 1500, [&ratio](float now, bool) { ratio = now; });
    for (int ms = 10; ms < 1500; ms += 10) {
        stepAfter(10);
        SCOPED_TRACE(ms);
        // A ratio of 0.825 lies halfway through the stretch: the muzzle is then 3 times as wide
        // and half as high. Before 0.65 it keeps its scale of 1.
        const float flatness = (ratio - 0.65F) / 0.35F;
        ASSERT_EQ(muzzle->getScaleX(), ratio < 0.65F ? 1 : libp::intpol(1, 5, flatness));
        ASSERT_EQ(muzzle->getScaleY(), ratio < 0.65F ? 1 : libp::intpol(1, 0, flatness));
        if (ratio >= 0.66F) {
            // The opacity is cut to a whole number, not rounded: halfway through the stretch,
            // 127.5 becomes 127.
            ASSERT_EQ(strip->getOpacity(), static_cast<int>(libp::intpol(0, 255, (ratio - 0.66F) / 0.34F)));
        }
    }
}

// The saucer's call after 250 ms of its beam and the end of the ice's sparkles after 2480 ms are divided by
// the replay factor in double precision: with these factors, single precision makes each a millisecond later.
TEST_F(PlayEffects, TheBeamsCallAndTheSparklesEndAreDividedInDoublePrecision)
{
    // About 2.99517. Dividing 2480 by it gives 827.99998, which counts as 827 whole milliseconds;
    // rounded to single precision it would be 828.
    factor = 0x1.7f61b4p+1F;
    playAnimationFreezeBridge(stage, *actor, 0);
    stepAfter(826);
    EXPECT_EQ(stage.underCharacters.getChildren().size(), 2U);
    stepAfter(1);
    EXPECT_EQ(stage.underCharacters.getChildren().size(), 1U);
    play(3100);

    // About 2.97619. Dividing 250 by it gives just under 84, so the call is due after 83 ms and
    // must not have come after 82.
    factor = 0x1.7cf3dp+1F;
    playAnimationUfo(stage, *actor, noting("beamed"), [] {});
    // Steps of a single millisecond, since the beam's start has to be known as exactly as the call
    // that is timed from it.
    while (all<ClippingView>(&characters).empty())
        stepAfter(1);
    stepAfter(82);
    EXPECT_THAT(events, IsEmpty());
    stepAfter(1);
    EXPECT_THAT(events, ElementsAre("beamed"));
    play(1000);
}

// Each quarter of the pulse runs between the scale and the opacity written for its ends, on its own curve,
// and the shield's nodes are anchored at their middles.
TEST_F(PlayEffects, TheShieldPulsesBetweenTheEndsOfEachQuarter)
{
    playAnimationShieldOn(*actor);
    Node* shield = actor->getChildByTag(1330152);
    Node* bubble = shield->getChildByTag(1300000);
    // By now the shield has finished appearing and stands at the scale from which the pulse
    // starts.
    play(1200);
    ASSERT_EQ(bubble->getScaleX(), 0.8F);
    float ratio = 0;
    // A loop as long as the pulse, begun at the same point of it, so that its ratio is the pulse's
    // own in each frame.
    animateLoop(actor, 2000, [&ratio](float now, bool) { ratio = now; });

    // Five ends for four quarters; the last equals the first, so the loop closes without a jump.
    constexpr std::array<float, 5> Scales{0.8F, 0.85F, 0.8F, 0.75F, 0.8F};
    constexpr std::array<float, 5> Opacities{223, 255, 223, 191, 223};
    for (int ms = 10; ms < 2000; ms += 10) {
        stepAfter(10);
        SCOPED_TRACE(ms);
        // The limit of 3 keeps a ratio of 1 in the last quarter, as there is no sixth end to read.
        // A ratio of 0.6 falls in quarter 2 with t = 0.4, on the way from 0.8 to 0.75.
        const auto quarter = static_cast<std::size_t>(std::min(3.F, ratio * 4));
        const float t = (ratio - 0.25F * static_cast<float>(quarter)) / 0.25F;
        // The quarters that leave the middle value use one curve, those that return to it the
        // other.
        const auto curve = quarter % 2 == 0 ? libp::intpolu : libp::intpold;
        ASSERT_EQ(bubble->getScaleX(), curve(Scales.at(quarter), Scales.at(quarter + 1), t));
        ASSERT_EQ(bubble->getOpacity(),
                  static_cast<int>(curve(Opacities.at(quarter), Opacities.at(quarter + 1), t)));
    }

    playAnimationShieldOff(*actor);
    // The breaking shield is added after the children already there, hence last.
    Node* breaking = actor->getChildren().back();
    for (const Node* node : {shield, breaking, breaking->getChildren().at(0).get()})
        EXPECT_EQ(node->getAnchor(), engine::anchor::Center);
}

TEST_F(PlayEffects, TheSaucerLeavesWidthwaysOnALinearCurve)
{
    playAnimationUfo(
        stage, *actor, [] {}, [] {});
    Node* ufo = characters.getChildren().back();
    // The flash replaces the saucer only in the last stage, so its first frame marks the start of
    // the 300 ms.
    while (!displays(ufo, "play_ufo_fade_out.png"))
        stepAfter(10);
    const Node* flash = sprite(ufo, "play_ufo_fade_out.png");
    float ratio = 0;
    animate(ufo, 300, [&ratio](float now, bool) { ratio = now; });
    for (int ms = 10; ms < 300; ms += 10) {
        stepAfter(10);
        SCOPED_TRACE(ms);
        // Halfway through, the flash is 1.5 times as wide and half as high.
        ASSERT_EQ(flash->getScaleX(), libp::intpol(1, 2, ratio));
        ASSERT_EQ(flash->getScaleY(), libp::intpol(1, 0, ratio));
    }
}

TEST_F(PlayEffects, SlowFramesLoseNoCallback)
{
    playAnimationUfo(stage, *actor, noting("beamed"), noting("gone"));
    // Each frame is longer than the whole effect. The effect still has to pass through its stages
    // in order and make both calls.
    for (int frame = 0; frame < 5; ++frame)
        stepAfter(2000);
    playAnimationNinja(stage, *actor, noting("vanish"), noting("reappear"));
    for (int frame = 0; frame < 4; ++frame)
        stepAfter(2000);

    EXPECT_THAT(events, ElementsAre("beamed", "gone", "vanish", "reappear"));
    EXPECT_EQ(host.getAnimationStack(), 0);
}

TEST_F(PlayEffects, OnlyAWholeShieldBreaks)
{
    const SoundLog sounds;
    // There is no shield yet, so this adds no node and makes no sound; the list of sounds below
    // would otherwise hold two names.
    playAnimationShieldOff(*actor);
    EXPECT_THAT(actor->getChildren(), IsEmpty());

    playAnimationShieldOn(*actor);
    play(5000);
    EXPECT_TRUE(displays(actor, "ani_shield_a0.png"));
    playAnimationShieldOff(*actor);
    // The shield is already breaking, so the second call finds no whole one and stays silent.
    playAnimationShieldOff(*actor);
    EXPECT_THAT(sounds.names(), ElementsAre("snd_dead.mp3"));

    // The breaking shield comes first on the anchor, and keeps its tag.
    playAnimationShieldOn(*actor);
    playAnimationShieldOff(*actor);
    EXPECT_THAT(sounds.names(), ElementsAre("snd_dead.mp3", "snd_dead.mp3"));
    // The two breaking shields last 1000 ms each and clear themselves away.
    play(1010);
    EXPECT_THAT(actor->getChildren(), IsEmpty());
}

TEST_F(PlayEffects, TheLaserCrossesTheScreenAlongTheLineOfSight)
{
    const Vec2 source = actor->toWorldSpace({});
    // Judges by red alone: a drawn pixel counts as lit when its red is above 200.
    const auto isLit = [this](Vec2 point) { return pixelAt(point).r > 200; };
    for (const float rotation : {0.F, 90.F, 180.F, -90.F}) {
        SCOPED_TRACE(rotation);
        // At 90 and -90 degrees the beam runs across the screen, at 0 and 180 up and down.
        const bool sideways = std::abs(rotation) == 90;
        actor->setRotation(rotation);
        playAnimationAttackLinear(stage, *actor, Strike);
        play(100);
        // Samples a point near each end of the line through the character. Both have to be lit
        // along the line of fire, and they must not both be lit across it.
        EXPECT_EQ(isLit({2, source.y}) && isLit({1332, source.y}), sideways);
        EXPECT_EQ(isLit({source.x, 2}) && isLit({source.x, 748}), !sideways);
        // Outlasts the 500 ms of the shot, so that its light does not show in the next direction.
        play(500);
    }
}

TEST_F(PlayEffects, AnAlertedMonsterEndsUpFacingTheWayItGoes)
{
    constexpr float FacingRight = -90;
    // Starts once facing away from the heading and once along it; the second start must not be
    // turned at all.
    for (const float rotation : {-FacingRight, FacingRight}) {
        actor->setRotation(rotation);
        playAnimationAlert(stage, *actor, monster);
        // The turn comes with the effect's end at 500 ms: the old rotation still holds at 490, the
        // new one at 510.
        play(490);
        EXPECT_EQ(actor->getRotation(), rotation);
        play(20);
        EXPECT_EQ(actor->getRotation(), FacingRight);
    }
}

TEST_F(PlayEffects, TheRewardFliesToThePlayerWhereverTheBoardLies)
{
    clearStep = ClearStep::Cleared;
    playAnimationClear(stage, clearStep, *actor, 0, gauge, 1, noting("route"));
    EXPECT_THAT(events, ElementsAre("route"));
    play(390);
    // The reward's target is the point (0, -20) in the character's own space, compared in world
    // coordinates because the coin and the character hang on different parents.
    const Vec2 gap = middleOf(*sprite(&host, "icon_gold_floating.png")) - actor->toWorldSpace({0, -20});
    EXPECT_LT(std::hypot(gap.x, gap.y), 60);
    play(20);
    const auto& shown = gauge.getParent()->getChildren();
    // The figure is looked for among the gauge's siblings, by being the one whose visible text is
    // just +1.
    const auto number = std::ranges::find_if(
        shown, [](const Node* child) { return visibleTexts(*child) == std::vector{"+1"s}; });
    ASSERT_NE(number, shown.end());
    const Node& figure = **number;
    EXPECT_LT((figure.getParent()->toWorldSpace(figure.getPosition()) - actor->toWorldSpace({0, -20})).size(),
              3);
    // Brings the total to 1980 ms, and the next 40 to 2020, on either side of the effect's 2000.
    play(1570);
    EXPECT_EQ(clearStep, ClearStep::FadingOut);
    play(40);
    EXPECT_EQ(clearStep, ClearStep::Ended);
    EXPECT_FALSE(actor->isVisible());
}

TEST_F(PlayEffects, TheClearEffectGoesOnFromTheStepItFinds)
{
    struct Case {
        ClearStep from;
        // Whether the character is hidden and the callback made at once, which only a start from
        // Cleared does.
        bool hidesAndClears;
        bool fliesCoins;
        // Counted from the call, not from the step before: resuming at Absorbing takes as long as
        // a start from Cleared.
        int msToEnd;
    };
    const std::size_t before = nodeCount();
    for (const Case& effect : {Case{ClearStep::Cleared, true, true, 2000},
                               {ClearStep::Absorbing, false, true, 2000},
                               {ClearStep::FadingOut, false, false, 500},
                               {ClearStep::Ended, false, false, 0}}) {
        SCOPED_TRACE(static_cast<int>(effect.from));
        actor->setVisible(true);
        events.clear();
        clearStep = effect.from;
        playAnimationClear(stage, clearStep, *actor, 0, gauge, 1, noting("route"));
        EXPECT_EQ(actor->isVisible(), !effect.hidesAndClears);
        EXPECT_EQ(events.size(), effect.hidesAndClears ? 1U : 0U);
        EXPECT_EQ(clearStep, effect.from == ClearStep::Cleared ? ClearStep::Absorbing : effect.from);
        play(100);
        EXPECT_EQ(sprites(&host, "icon_gold_floating.png").empty(), !effect.fliesCoins);
        // From Ended the effect does nothing, so there is no end to wait for.
        if (effect.msToEnd == 0) {
            EXPECT_EQ(nodeCount(), before);
            EXPECT_EQ(clearStep, ClearStep::Ended);
            continue;
        }
        // With the 100 ms already played this stops 30 ms short of the end, and the next 60 go 30
        // beyond it: 1970 and 2030 for the first two, 470 and 530 for FadingOut.
        play(effect.msToEnd - 130);
        EXPECT_NE(clearStep, ClearStep::Ended);
        play(60);
        EXPECT_EQ(clearStep, ClearStep::Ended);
        EXPECT_EQ(nodeCount(), before);
    }
}

TEST_F(PlayEffects, TheChargerRaisesDustOnlyWhileItRushesAndTheDustOutlastsIt)
{
    const auto dust = [this] { return stage.underCharacters.getChildren().size(); };
    // The trail hangs on the character, but its dust goes to the layer below. That is why the dust
    // can outlast the character.
    actor->addChild(createMonsterTrail(stage.underCharacters, *actor, monster));
    play(200);
    monster.setBuff(BuffType::Rush, 1500);
    // A charger that is halted while it rushes raises no dust either.
    monster.setBuff(BuffType::Halted, 500);
    play(200);
    EXPECT_EQ(dust(), 0U);

    monster.removeBuff(BuffType::Halted);
    play(1000);
    actor->removeFromParent();
    // These are the pieces still alive, not all those raised in the second: each is gone within
    // 420 ms.
    EXPECT_NEAR(static_cast<double>(dust()), 10, 1);
    play(420);
    EXPECT_EQ(dust(), 0U);
}

TEST_F(PlayEffects, BothSprintersRaiseDustAllTheTimeAndOtherSteadyMonstersNone)
{
    // A second kind number that has to raise dust just as the named sprinter does.
    constexpr int SecondSprinter = 5;
    const auto dust = [this] { return stage.underCharacters.getChildren().size(); };
    for (const auto& [kind, dusty] :
         {std::pair{MonsterKind::Sprinter, true}, std::pair{SecondSprinter, true},
          std::pair{MonsterKind::Walker, false}, std::pair{MonsterKind::Hopper, false}}) {
        SCOPED_TRACE(kind);
        monster.info.type = monsterType(kind);
        // The result can be null for kinds without a trail, so it is checked before it is added.
        if (Node* trail = createMonsterTrail(stage.underCharacters, *actor, monster))
            actor->addChild(trail);
        play(1000);
        EXPECT_NEAR(static_cast<double>(dust()), dusty ? 10 : 0, 1);
        // Takes the trail away with the character. The fresh actor gives the next kind a start
        // without one.
        actor->removeFromParent();
        actor = addActor();
        play(420);
        ASSERT_EQ(dust(), 0U);
    }
}

TEST_F(PlayEffects, EachParticleRecipeFliesAsWrittenAndEndsOnTime)
{
    using engine::ParticleMotion;
    using engine::Varying;
    struct Recipe {
        const char* name;
        // A plain function, called anew for each recipe; the cast below turns its result into a
        // particle system.
        Node* (*create)();
        int count;
        float life;
        Varying speed;
        float radial;
        Varying tangential;
        Varying size;
        ParticleMotion motion;
        bool tinted;
        /// Until it removes itself; 0 for never.
        int ms;
    };
    constexpr auto Free = ParticleMotion::Free;
    constexpr auto Relative = ParticleMotion::Relative;
    const std::array recipes{
        Recipe{"absorb", createParticleAbsorb, 15, 0.7F, {300, 100}, -500, {-80}, {40}, Free, true, 600},
        Recipe{"gem",
               createParticleTakeGold,
               40,
               0.6F,
               {350, 50},
               -1000,
               {-160, -40},
               {76},
               Relative,
               true,
               450},
        Recipe{
            "shield", createParticleShieldOn, 20, 1.2F, {165, 15}, -150, {}, {40, 12}, Relative, false, 1100},
        Recipe{"broken shield",
               createParticleShieldOff,
               20,
               1,
               {200, 15},
               -130,
               {},
               {40, 12},
               Relative,
               false,
               900},
        Recipe{"test", createParticleTest, 15, 0.65F, {300, 100}, -500, {-80}, {76}, Free, true, 0},
        Recipe{"jump", createParticleJump, 15, 0.65F, {300, 100}, -500, {-80}, {40, 16}, Free, true, 600},
    };
    for (const Recipe& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        auto& system = *place(stage.overCharacters, dynamic_cast<engine::ParticleSystem*>(recipe.create()));
        const engine::ParticleSettings& settings = system.getSettings();
        EXPECT_EQ(settings.count, recipe.count);
        EXPECT_EQ(settings.life.mean, recipe.life);
        EXPECT_EQ(settings.speed.mean, recipe.speed.mean);
        EXPECT_EQ(settings.speed.variance, recipe.speed.variance);
        EXPECT_EQ(settings.radialAcceleration.mean, recipe.radial);
        EXPECT_EQ(settings.tangentialAcceleration.mean, recipe.tangential.mean);
        EXPECT_EQ(settings.tangentialAcceleration.variance, recipe.tangential.variance);
        EXPECT_EQ(settings.size.mean, recipe.size.mean);
        EXPECT_EQ(settings.size.variance, recipe.size.variance);
        EXPECT_EQ(settings.motion, recipe.motion);
        // The variance of green tells tinted recipes from plain ones.
        EXPECT_EQ(settings.startColorVariance.g, recipe.tinted ? 0.75F : 0);

        // Keeps the system alive after it has removed itself from the layer, so that its parent
        // can still be asked for.
        const engine::Ref<Node> kept(&system);
        // A system without an end must still be in place after 3000 ms; the others are checked 20
        // ms before and 20 ms after theirs.
        play(recipe.ms == 0 ? 3000 : recipe.ms - 20);
        EXPECT_NE(system.getParent(), nullptr);
        if (recipe.ms > 0) {
            play(40);
            EXPECT_EQ(system.getParent(), nullptr);
        }
        system.removeFromParent();
    }
}

TEST_F(PlayEffects, AMissilesTrailTakesItsOpacityAndOutlivesIt)
{
    const auto sparks = [this] { return stage.underCharacters.getChildren(); };
    // Set before the trail is made, so that the sparks can be measured against it: none may be
    // above 100, and one above 50 shows that they are not simply faint.
    actor->setOpacity(100);
    actor->addChild(createParticleMissile(stage.underCharacters, *actor));
    play(300);
    ASSERT_THAT(sparks(), testing::SizeIs(testing::Ge(5U)));
    EXPECT_TRUE(std::ranges::all_of(sparks(), [](const Node* spark) { return spark->getOpacity() <= 100; }));
    EXPECT_TRUE(std::ranges::any_of(sparks(), [](const Node* spark) { return spark->getOpacity() > 50; }));

    // No new sparks come once the missile is gone, and those in the layer fade out within 420 ms.
    actor->removeFromParent();
    EXPECT_THAT(sparks(), testing::Not(IsEmpty()));
    play(420);
    EXPECT_THAT(sparks(), IsEmpty());
}

TEST_F(PlayEffects, StampsAndShakesEndExactlyHoweverSlowTheFrames)
{
    Node* star = addSprite(*actor, "icon_gold.png");
    playAnimationStamp(*star, {});
    playAnimationShakeDialog(*actor, {});
    playAnimationShakeScreen(host);
    // All three effects are under way after 30 ms, so the values checked later are the result of
    // their ends and not of their never having begun.
    stepAfter(30);
    EXPECT_NE(actor->getPosition(), Vec2(300, 200));
    EXPECT_LT(host.getPosition().y, 0);
    EXPECT_GT(star->getScaleX(), 2);

    // A single frame that leaps over all the ends. The last values must be set exactly, with
    // nothing left of an unfinished step.
    stepAfter(900);
    EXPECT_EQ(actor->getPosition(), Vec2(300, 200));
    EXPECT_EQ(host.getPosition().y, 0);
    EXPECT_EQ(star->getScaleX(), 1);
    EXPECT_EQ(star->getOpacity(), engine::Opaque);
}

TEST_F(PlayEffects, AnAnimatedNumberSettlesFromTheLeftIntoOneLabel)
{
    showAnimatedNumber(*actor, 7, 1000, "123.45");
    play(500);
    // Halfway through, the first two digits are settled, while the others may be any digit; the
    // point is in place from the start.
    EXPECT_THAT(visibleTexts(*actor), ElementsAre(testing::MatchesRegex("12[0-9]\\.[0-9][0-9]")));
    play(510);
    EXPECT_THAT(visibleTexts(*actor), ElementsAre("123.45"));
}

TEST(Chance, SpokesAddEachStepInDoublePrecision)
{
    constexpr double Step = std::numbers::pi / 5;
    constexpr float MostExtra = std::numbers::pi_v<float> / 4;
    constexpr int Spokes = 50;
    std::vector<float> extras;
    // The first pass draws the extras in advance; the same seed further down makes the spokes draw
    // the same ones.
    libp::seed_random(11);
    for (int i = 0; i < Spokes; ++i)
        extras.push_back(libp::randf(MostExtra));

    libp::seed_random(11);
    chance::Spokes spokes(Step, MostExtra);
    float angle = 0;
    for (const float extra : extras) {
        // Step is a double, so the sum is formed in double and rounded to float once. As the
        // rounded angle is carried on, a single different rounding would also shift the spokes
        // after it.
        angle = static_cast<float>(angle + (Step + extra));
        ASSERT_EQ(spokes.next(), angle);
    }
}

} // namespace
