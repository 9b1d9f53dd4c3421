/*
 * Plays the arrival and departure of the player and the monsters, and the warp between places.
 * Each function changes the character's own node, by hiding, scaling, turning or fading it, and
 * most add separate pictures or particles to a stage layer at the same spot. Those layer nodes
 * take the position at the time of the call and do not follow the character. Banishing is a pair:
 * `playAnimationBanishOn` leaves the node hidden at scale 0, and `playAnimationBanishOff` undoes
 * both.
 */
#include "scenes/play/effects/CharacterEffects.h"

#include "engine/actions/Actions.h"
#include "game/map/CharacterInfo.h"
#include "scenes/play/board/BoardSpace.h"
#include "scenes/play/effects/Chance.h"
#include "scenes/play/effects/Particles.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"

#include <array>
#include <numbers>

using namespace engine;
using namespace motion;

namespace {

constexpr int SpawnBurstMs = 1500;
constexpr int BanishMs = 500;
// The same time for the actions, which count in seconds, as `BanishMs` gives the frame tasks, so
// node and effects finish together.
constexpr float BanishSeconds = BanishMs / 1000.F;

constexpr Rgb Magenta{255, 0, 255};

struct MonsterTint {
    int kind = MonsterKind::None;
    Rgb color;
};

// One row for each monster kind. A kind without a row has no tint, and `playAnimationSpawn` then
// shows nothing.
constexpr std::array<MonsterTint, 9> MonsterTints{{
    {MonsterKind::Walker, colors::Red},
    {MonsterKind::Lurker, colors::Green},
    {MonsterKind::Beamer, Magenta},
    {MonsterKind::Sprinter, colors::Red},
    {MonsterKind::Turner, colors::Green},
    {MonsterKind::Freezer, colors::Blue},
    {MonsterKind::Charger, colors::Red},
    {MonsterKind::Launcher, Magenta},
    {MonsterKind::Hopper, Magenta},
}};

/// None for a character that is not one of the nine monsters.
std::optional<Rgb> tintOf(const CharacterInfo& info)
{
    const auto row = std::ranges::find(MonsterTints, info.monster_type(), &MonsterTint::kind);
    return row == MonsterTints.end() ? std::nullopt : std::optional(row->color);
}

/// Puts `effect` where the character is, turned like it and with no size yet.
Node* addSeed(Node& layer, Node* effect, const Node& character)
{
    // Scale 0 keeps the effect unseen until its animation sets the first size.
    place(layer, effect, at(character.getPosition()).scaled(0))->setRotation(character.getRotation());
    return effect;
}

void showArrival(Node& layer, const Node& monster, const CharacterInfo& info, long long duration)
{
    Node* burst =
        addSeed(layer, createSprite(libp::make_str("ani_spawn_a%0.png", info.monster_type())), monster);
    // Grows while it fades: at half time it has half its size and half its opacity.
    animateAndRemove(burst, 0, duration, [burst](float ratio) {
        burst->setScale(libp::intpolu(0, 1, ratio));
        burst->setOpacity(opacity(Opaque * (1 - ratio)));
    });
    place(layer, createParticleSpawn(), at(monster.getPosition()));
}

/// A white picture with a tinted one on top.
Sprite* createTwoTone(const std::string& frame, const std::string& tintedFrame, Rgb tint)
{
    Sprite* sprite = createSprite(frame);
    // Only the child is coloured, so the picture beneath keeps its white. As a child it also
    // moves, turns and scales with it.
    addSprite(*sprite, tintedFrame)->setColor(tint);
    return sprite;
}

Node* createBanishRing(Rgb tint)
{
    constexpr int PiecesOfEachKind = 20;
    Node* ring = Node::create();
    // Steps are 18 to 36 degrees, so 20 pieces go round at least once and at most twice. The
    // streaks carry on from the angle of the last drop.
    chance::Spokes spokes(std::numbers::pi / 10, Pi / 10);

    for (int i = 0; i < PiecesOfEachKind; ++i) {
        const float angle = spokes.next();
        Node* drop = place(*ring, createTwoTone("ani_banish_p0.png", "ani_banish_q0.png", tint),
                           at(polar(70 + libp::randf(60), angle)));
        drop->setScale(0.7F + libp::randf(1));
    }
    for (int i = 0; i < PiecesOfEachKind; ++i) {
        const float angle = spokes.next();
        // One random number sets both distance and size, so streaks farther out are larger: 0.5
        // gives a distance of 90 and a scale of 0.75.
        const float reach = libp::randf(1);
        Node* streak = place(*ring, createTwoTone("ani_banish_p1.png", "ani_banish_q1.png", tint),
                             at(polar(100 + libp::intpol(-20, 0, reach), angle)).scaled(0.5F + 0.5F * reach));
        streak->setRotation(toRotation(angle));
    }
    addSprite(*ring, "ani_banish_a1.png")->setColor(tint);
    return ring;
}

} // namespace

// The node is only hidden, and keeps its position and rotation for the particles to copy. The
// timer uses the same pace as the particles, so the node returns as they finish.
void playAnimationBorn(const EffectStage& stage, Node& player, int outfit)
{
    player.setVisible(false);
    place(stage.overCharacters, createParticleBorn(outfit, player.getRotation(), stage.pace),
          at(player.getPosition()));
    after(&player, stage.pace.ms(BirthMs), [&player] { player.setVisible(true); });
}

void playAnimationDead(const EffectStage& stage, Node& player, int outfit)
{
    player.setVisible(false);
    place(stage.overCharacters, createParticleDead(outfit, player.getRotation(), stage.pace),
          at(player.getPosition()));
}

void playAnimationShakeScreen(Node& scene)
{
    // Moves the scene down by 4 and back within 200 ms. The positions are absolute, so the scene
    // must rest at a height of 0.
    animate(&scene, 200, [&scene](float ratio, bool) { scene.setPositionY(thereAndBack(ratio, 0, -4)); });
}

void playAnimationSpawn(const EffectStage& stage, Node& monster, const CharacterInfo& info)
{
    if (!tintOf(info))
        return;
    // Swells to 1.2 and returns to 1, whatever scale the node had before.
    animate(&monster, stage.pace.ms(500),
            [&monster](float ratio, bool) { monster.setScale(thereAndBack(ratio, 1, 1.2F)); });
    showArrival(stage.underCharacters, monster, info, stage.pace.ms(SpawnBurstMs));
}

void playAnimationBanishOn(const EffectStage& stage, Node& monster, const CharacterInfo& info)
{
    monster.run(sequence(scaleTo(BanishSeconds, 0), call([](Node& node) { node.setVisible(false); })));
    // Unlike the spawn, this also works for a character without a tint, whose pieces are then
    // coloured black.
    const Rgb tint = tintOf(info).value_or(colors::Black);

    Node* ring = addSeed(stage.overCharacters, createBanishRing(tint), monster);
    animateAndRemove(ring, 0, BanishMs, [ring](float ratio) {
        ring->setScale(ratio);
        libgx::setOpacityRecursively(ring, opacity(Opaque * (1 - ratio)));
    });

    Node* flash =
        addSeed(stage.overCharacters, createTwoTone("ani_banish_a0.png", "ani_banish_b0.png", tint), monster);
    animateAndRemove(flash, 0, BanishMs, [flash](float ratio) {
        // Width and height follow different curves: both reach 0.6 at half time, then the width
        // shrinks to 0.3 and the height to 0, so the flash ends as a vanishing line.
        flash->setScale(follow(ratio, 0, {{0.5F, 0.6F}, {1, 0.3F}}), thereAndBack(ratio, 0, 0.6F));
    });
}

void playAnimationBanishOff(const EffectStage& stage, Node& monster, const CharacterInfo& info)
{
    // Must undo the hiding first, or the node would grow unseen.
    monster.setVisible(true);
    monster.setScale(0);
    monster.run(scaleTo(BanishSeconds, 1));
    showArrival(stage.underCharacters, monster, info, SpawnBurstMs);
}

// Rotation runs clockwise and the angle anticlockwise, hence the minus. A heading at angle 0 gives
// -90, and one at -90 degrees gives 0, the way the picture faces unturned.
void playAnimationWarp(Node& character, libp::Point<float> heading, const Pace& pace)
{
    // The quarter turn is taken off before the turn is rounded to single precision.
    character.setRotation(static_cast<float>(-heading.angle() * 180 / std::numbers::pi - 90));
    character.setOpacity(0);
    character.run(fadeIn(pace.seconds(0.5F)));
}
