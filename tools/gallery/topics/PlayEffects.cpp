/*
 * Stages single effects of the play scene, and registers them as the topics "attack" and
 * "effect_play". A `Set` holds a real board with its view and effects; `play` puts one into the
 * studio running, and `standStill` puts in a stopped one. A picture function then either waits
 * with `await` until the board raises an event or starts an effect by hand, and films it with a
 * strip from `around`, `wholeMaze` or `mazeAndGauges`. Filming lets time pass, so a second strip
 * goes on from where the first ended.
 */
#include "builders/board/Backgrounds.h"
#include "builders/dialogs/ResultDialogs.h"
#include "builders/gauges/GoldGauge.h"
#include "builders/gauges/LifeBar.h"
#include "foundation/error.h"
#include "gallery/Topic.h"
#include "scenes/base/screenCover.h"
#include "scenes/play/PlayIds.h"
#include "scenes/play/PlaySceneConf.h"
#include "scenes/play/board/BoardEffects.h"
#include "scenes/play/board/BoardView.h"
#include "scenes/play/effects/AttackEffects.h"
#include "scenes/play/effects/CharacterEffects.h"
#include "scenes/play/effects/DialogEffects.h"
#include "scenes/play/effects/Particles.h"
#include "services/tasks/FrameTasks.h"
#include "support/BoardDrawing.h"

namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;
using gallery::Film;
using gallery::Studio;

/// Two rings. The runner starts on one, and a monster may stand on any of the letters.
const std::vector<std::string> Maze{
    "+-+-+a+-+ +-+-+", "|        H    |", "+ +-+-+-+ +-+-+", "| |            ",
    "+b+ +-+>+-+-+c+", "    |         |", "    +-+-+-+-+d+",
};

// Describes the one monster that may share the maze with the runner. Fields left out keep their
// defaults, so {'a'} means a walker on the letter a, heading right.
struct Cast {
    /// The monster's letter in the maze; none without it.
    char spot = '?';
    int kind = MonsterKind::Walker;
    libp::QuadDirection heading = libp::QuadDirection::Right;
};

PlayBoard boardWith(const Cast& cast)
{
    // The default letter '?' does not occur in the maze, so a default cast puts no monster on the
    // board.
    return BoardDrawing{Maze, {{cast.spot, {cast.kind, cast.heading}}}, /*margin=*/3}.board();
}

/// A board that plays by itself, with its view and its effects but none of the play scene's rules.
class Set : public BaseScene {
public:
    Set(const Cast& cast, int outfit)
        : conf{.mode = PlayMode::Tutorial, .outfit = outfit}, board(boardWith(cast))
    {
        addChild(NodeBuilder::createPlayBackground(0));
        addLayer(PlayZ::Top);
        // Asks the engine to call update every frame; without it neither the board nor the view
        // would move.
        scheduleUpdate();
    }

    void update(float seconds) override
    {
        // The board goes first, so that the view shows the state of this frame and not of the last
        // one.
        board.update(seconds);
        view.update();
    }

    Node& player() { return view.characters.player(); }
    // Works for a board with exactly two characters: with the runner at index 0 the monster is at
    // 1, and the other way round. Call it, and monsterNode, only on a set whose cast has a
    // monster.
    CharacterObject& monster() { return board.getCharacter(1 - board.getPlayerIdx()); }
    Node& monsterNode() { return *view.characters.find(monster()); }
    EffectStage stage() { return {*this, view.layers.underCharacters, view.layers.overCharacters, {}}; }

    void give(BuffType buff) { board.addBuff(board.getPlayer(), buff, 60'000); }

    /// The life bar and the gold gauge, at the foot of the screen.
    void addGauges()
    {
        Node& layer = *addLayer(PlayZ::Interface);
        // The gauges are marked with the ids of the play scene, so they can be looked up on this
        // scene by those ids.
        addMarkedNode(PlayId::LifeBar, place(layer, NodeBuilder::createLifeBar(100), at(320, 50)));
        addMarkedNode(PlayId::GoldGauge,
                      place(layer, NodeBuilder::createGoldGauge(900, 900, false), at(667, 50)));
    }

    // The order of these members matters, as they are constructed from top to bottom: the view is
    // given the board and the configuration, and the effects are given the view as well.
    const PlaySceneConf conf;
    PlayBoard board;
    BoardView view{*this, board, conf, PlayBoard::SkipNobody};
    // The callback switches the board on again, so an effect that calls it also sets a board going
    // that `standStill` had stopped.
    BoardEffects effects{*this, board, view, conf, [this] { board.setEnabled(true); }};
};

Set& play(Studio& studio, const Cast& cast = {}, int outfit = Outfit::Starter)
{
    // Comes before the set is created, because the set builds its whole view in its constructor.
    loadTrackSet(0);
    Set* set = engine::create<Set>(cast, outfit);
    studio.scene().addChild(set);
    return *set;
}

Set& standStill(Studio& studio, const Cast& cast = {}, int outfit = Outfit::Starter)
{
    Set& set = play(studio, cast, outfit);
    // Only the board is stopped. The scene is still updated every frame, so effects started by
    // hand keep moving.
    set.board.setEnabled(false);
    return set;
}

/// Lets the board play until it raises the event.
template <class Event>
void await(Studio& studio, Event& event)
{
    // The handler is not taken off the event and may be called after this function has returned,
    // so it shares ownership of the flag instead of referring to a local variable.
    const auto raised = std::make_shared<bool>(false);
    event += [raised](const auto&...) { *raised = true; };
    for (int frame = 0; !*raised; ++frame) {
        // Gives up after 600 steps. An event raised in the 600th step still counts, as the loop
        // condition is tested before this line.
        if (frame == 600)
            throw libp::error("the board did not get that far");
        studio.step();
    }
}

Film around(const Node& node, float seconds, Size area = {320, 320}, Vec2 shift = {})
{
    // A node's position is relative to its parent, so the parent converts it, and the node must
    // have one. The film wants the distance from the middle of the screen: a node right there,
    // without a shift, gives an offset of zero. The place is worked out once, so the strip does
    // not follow a node that moves away.
    const Vec2 middle = node.getParent()->toWorldSpace(node.getPosition()) + shift;
    return {.shots = 12,
            .seconds = seconds,
            .area = area,
            .offset = middle - BaseScene::getVisibleSize().center()};
}

Film wholeMaze(float seconds)
{
    return {.shots = 9, .seconds = seconds, .area = {660, 380}, .offset = {-152, -20}};
}

Film mazeAndGauges(float seconds)
{
    return {.shots = 9, .seconds = seconds, .area = {660, 480}, .offset = {-130, -135}};
}

// Monsters, as the board has them act

void beamer(Studio& studio)
{
    // Waits for the trigger, so that the first strip begins with the warning; the second follows
    // after four more steps.
    await(studio, play(studio, {'a', MonsterKind::Beamer}).board.on_triggered);
    studio.film(wholeMaze(1.45F), "warning");
    studio.step(4);
    studio.film(wholeMaze(0.48F), "shot");
}

gallery::Picture triggered(const char* name, Cast cast, float seconds)
{
    // The picture is drawn long after this function has returned, so the cast and the duration are
    // captured by value.
    return {name, [=](Studio& studio) {
                Set& set = play(studio, cast);
                await(studio, set.board.on_triggered);
                studio.film(around(set.monsterNode(), seconds));
            }};
}

void launcher(Studio& studio)
{
    // Waits for the missile itself and not for the trigger, so the strip starts as the missile
    // appears.
    await(studio, play(studio, {'a', MonsterKind::Launcher}).board.on_missile_created);
    studio.film(wholeMaze(1.75F));
}

gallery::Picture walking(const char* name, Cast cast, float seconds)
{
    return {name, [=](Studio& studio) {
                play(studio, cast);
                studio.film(wholeMaze(seconds));
            }};
}

void blasts(Studio& studio)
{
    Set& set = standStill(studio, {'a'});
    // The three functions share one signature, so a single pointer type holds them all. The map is
    // sorted by name, which films them as attack, curse, slow.
    const std::map<std::string, decltype(&playAnimationAttackRadius)> kinds{
        {"attack", playAnimationAttackRadius},
        {"slow", playAnimationDecelRadius},
        {"curse", playAnimationCurseRadius}};
    for (const auto& [name, blast] : kinds) {
        Film strip = around(set.monsterNode(), 0.4F, {396, 396});
        blast(set.stage(), set.monsterNode(), PlayBoard::ActionBegins);
        // The second phase is due 50 after the first, while the strip is being filmed. The
        // function pointer is copied into the task, so that the task does not depend on the loop
        // variable.
        after(&set, 50,
              [&set, strike = blast] { strike(set.stage(), set.monsterNode(), PlayBoard::ActionCompletes); });
        strip.shots = 5;
        studio.film(strip, name);
        // Lets this blast run on before the next one starts at the same monster.
        studio.stepFor(0.5F);
    }
}

// Coming and going

void arrival(Studio& studio)
{
    Set& set = standStill(studio, {'a', MonsterKind::Freezer}, Outfit::Elite);
    set.effects.playArrival();
    studio.film(around(set.player(), 1.55F), "runner");
    // Played a second time because a strip covers only one figure, and the first arrival has
    // already run for 1.55 seconds.
    set.effects.playArrival();
    studio.film(around(set.monsterNode(), 1.4F), "monster");
}

void death(Studio& studio)
{
    Set& set = standStill(studio, {}, Outfit::Legend);
    set.effects.playDeath();
    studio.film(around(set.player(), 1));
}

void losses(Studio& studio)
{
    Set& set = standStill(studio);
    set.addGauges();
    // The death and both drains start together, so one strip shows them side by side.
    set.effects.playDeath();
    set.effects.playLifeDrain(55, 45);
    set.effects.playGoldDrain(300);
    studio.film(mazeAndGauges(0.95F));
}

void banishing(Studio& studio)
{
    Set& set = standStill(studio, {'a', MonsterKind::Turner});
    playAnimationBanishOn(set.stage(), set.monsterNode(), set.monster().info);
    studio.film(around(set.monsterNode(), 0.55F), "away");
    // Starts only after the strip of the vanishing, so the two effects do not overlap on the node.
    playAnimationBanishOff(set.stage(), set.monsterNode(), set.monster().info);
    studio.film(around(set.monsterNode(), 1.1F), "back");
}

void warp(Studio& studio)
{
    Set& set = standStill(studio, {'a', MonsterKind::Hopper});
    playAnimationWarp(set.monsterNode(), {-1, 0}, {});
    studio.film(around(set.monsterNode(), 0.55F, {160, 160}));
}

void gem(Studio& studio)
{
    Set& set = play(studio);
    // The runner is alone in this maze, so no monster can stop it on the way to a gem.
    await(studio, set.board.on_gem_taken);
    studio.film(around(set.player(), 0.55F));
}

void clear(Studio& studio)
{
    Set& set = standStill(studio);
    set.addGauges();
    // Outlives the set, whose tasks may still run.
    static ClearStep step;
    // A static variable keeps its value between calls, so the step has to be set anew each time.
    step = ClearStep::Cleared;
    set.effects.playClear(step, 900);
    studio.film(mazeAndGauges(1.45F), "coins");
    // Goes on filming the same effect, from 1.45 seconds after its start.
    studio.film(around(set.player(), 0.55F), "away");
}

// Power-ups

void shield(Studio& studio)
{
    Set& set = play(studio);
    set.give(BuffType::Shield);
    studio.film(around(set.player(), 1.55F, {320, 360}, {0, 50}), "ufo");
    studio.stepFor(0.1F);
    // The board runs while the shield arrives and is stopped here, so that the runner stays within
    // the strips that follow.
    set.board.setEnabled(false);
    studio.film(around(set.player(), 1.1F), "on");
    // Raised by hand, as the buff was given for 60'000 and the stopped board does not bring its
    // end about.
    set.board.on_buff_expired(set.board.getPlayer(), BuffType::Shield);
    studio.film(around(set.player(), 1), "off");
}

gallery::Picture weapon(const char* name, BuffType buff)
{
    return {name, [=](Studio& studio) {
                // The letter c lies in the runner's own row, to its right, and the monster heads
                // left, towards the runner.
                play(studio, {'c', MonsterKind::Walker, libp::QuadDirection::Left}).give(buff);
                studio.stepFor(1.6F);
                studio.film(wholeMaze(1));
            }};
}

void revival(Studio& studio)
{
    Set& set = standStill(studio, {}, Outfit::Legend);
    set.give(BuffType::Reviving);
    Film strip = around(set.player(), 1.7F);
    // More shots than the 12 that `around` sets, as this strip is longer than most.
    strip.shots = 18;
    studio.film(strip);
}

// Away from the board

void result(Studio& studio)
{
    playAnimationFirework(*studio.put(createScreenCover(), at(0, 0)), {});
    Panel& dialog = *studio.show(NodeBuilder::createClearDialog(1, 900, 0, ClearDialogType::SingleClear));
    Node& star = *dialog.getMarkedNode(result_dialog::FirstLitStar);
    // The same 900 that the dialog was created with.
    sendCommand(dialog, result_dialog::ShowGold, 900);
    playAnimationExtraGold(dialog, Outfit::Legend, 0, 900);
    playAnimationStamp(star, {});
    playAnimationStampSplash(*star.getParent(), {});
    // The task is tied to the dialog it shakes, and comes due during the strip below.
    after(&dialog, 425, [&dialog] { playAnimationShakeDialog(dialog, {}); });
    studio.film({.shots = 9, .seconds = 0.8F, .area = {660, 660}}, "stamp");
    studio.stepFor(0.55F);
    // Taken about 1.35 seconds after the effects began: 0.8 of film and 0.55 of waiting.
    studio.snap("fireworks");
}

void spares(Studio& studio)
{
    studio.put(createParticleJump(), centered(-200, 30));
    studio.put(createParticleTest(), centered(200, 30));
    studio.put(createParticleRing("ani_shield_p0.png", 30, 50, 20), centered(0, 30));
    showAnimatedNumber(*studio.put(Node::create(), centered(0, -110)), DisplayTag::Value, 500, "1234.56");
    studio.film({.shots = 6, .seconds = 0.55F, .area = {660, 320}});
}

using enum libp::QuadDirection;

// `walking` and `triggered` are called while this table is built, but they only return pictures; a
// board is created when a picture is drawn. A cast without a heading faces right.
const gallery::Topic Attacks("attack", {
                                           {"beamer", beamer},
                                           {"launcher", launcher},
                                           {"blasts", blasts},
                                           walking("walker", {'c', MonsterKind::Walker, Left}, 0.6F),
                                           walking("lurker", {'b', MonsterKind::Lurker, Right}, 2),
                                           walking("sprinter", {'a', MonsterKind::Sprinter}, 1.2F),
                                           triggered("turner", {'d', MonsterKind::Turner, Left}, 0.7F),
                                           triggered("charger", {'d', MonsterKind::Charger, Left}, 0.8F),
                                           triggered("freezer", {'a', MonsterKind::Freezer}, 3.1F),
                                           triggered("hopper", {'a', MonsterKind::Hopper}, 0.55F),
                                       });

const gallery::Topic PlayEffects("effect_play", {
                                                    {"arrival", arrival},
                                                    {"death", death},
                                                    {"losses", losses},
                                                    {"banishing", banishing},
                                                    {"warp", warp},
                                                    {"gem", gem},
                                                    {"clear", clear},
                                                    {"shield", shield},
                                                    weapon("cannon", BuffType::Cannon),
                                                    weapon("blade", BuffType::Blade),
                                                    {"revival", revival},
                                                    {"result", result},
                                                    {"spares", spares},
                                                });

} // namespace
