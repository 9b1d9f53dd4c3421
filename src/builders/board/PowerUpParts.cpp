/*
 * Gives the player rig its cloak, cannon and blade. Each is a part on the body, made hidden by
 * `addPart`, whose command hides the face while it shows the part. The cannon runs by itself: its
 * lights and puffs loop from the moment it is built. The blade rests until the strike command
 * plays the slashes, the aura, the swing and the sparks together.
 */
#include "builders/board/CharacterNodes.h"
#include "builders/board/CharacterRig.h"
#include "builders/effects/Motion.h"
#include "engine/actions/Actions.h"
#include "foundation/text/make_str.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"
#include "ui/widgets/Commands.h"

#include <array>

using namespace engine;
using namespace motion;

namespace {

constexpr int CannonLights = 3;
constexpr int PuffsPerFan = 5;
constexpr long long PuffMs = 800;

constexpr float BladeRestingAngle = -60;
constexpr long long SwingMs = 195;
constexpr int Sparks = 20;
constexpr std::array SlashPlaces{Vec2{36, -50}, Vec2{-4, -80}, Vec2{-44, -30}};

/// An empty, hidden part, which the command shows in place of the face.
Node* addPart(const CharacterRig& player, Command<bool> showCommand)
{
    Node* part = addGroup(*player.body);
    part->setVisible(false);
    addCommand(*player.root, showCommand, [face = player.face, part](bool on) {
        face->setVisible(!on);
        part->setVisible(on);
    });
    return part;
}

Sprite* transparent(Sprite* sprite)
{
    sprite->setOpacity(0);
    return sprite;
}

Action flashFor(float seconds)
{
    return sequence(fadeIn(0), delay(seconds), fadeOut(0));
}

void addCannonLights(Sprite* cannon)
{
    constexpr float Lit = 0.1F;
    for (int i = 0; i < CannonLights; ++i) {
        // The waits before and behind fill up the same 0.3 seconds for each light, so one is lit
        // at a time: light 1 waits 0.1, shines for 0.1 and waits 0.1.
        const float before = Lit * static_cast<float>(i);
        const float behind = Lit * static_cast<float>(CannonLights - 1 - i);
        transparent(addSprite(*cannon, libp::make_str("char_player0_cannon_a%0.png", i)))
            ->run(repeatForever(sequence(delay(before), flashFor(Lit), delay(behind))));
    }
    addSprite(*cannon, "char_player0_cannon_b0.png");
    transparent(addSprite(*cannon, "char_player0_cannon_b1.png"))
        ->run(repeatForever(sequence(fadeIn(0.35F), fadeOut(0.35F))));
}

void blowPuff(Node* part, Vec2 origin, float degrees)
{
    constexpr float Seconds = PuffMs / 1000.F;
    Sprite* puff = addSprite(*part, "ani_cannon_q0.png", at(origin));
    // An angle of 90 leaves the picture unturned; the right fan's first angle of -20 turns it by
    // 110.
    puff->setRotation(90 - degrees);
    puff->run(
        sequence(spawn(moveBy(Seconds, polar(80, degrees * Pi / 180)), fadeOut(Seconds)), removeSelf()));
}

/// Blows puffs in five directions in turn. The angles are degrees counter-clockwise from the right.
void addFan(Node* part, Vec2 origin, float firstAngle, float angleStep)
{
    for (int i = 0; i < PuffsPerFan; ++i) {
        const float degrees = firstAngle + angleStep * static_cast<float>(i);
        // The loops of 800 ms start 160 ms apart (0, 160, 320, 480, 640), which spreads the puffs
        // evenly. The lambda copies its values, as it outlives this call.
        part->addChild(DependentRepeatTask::createLoop(i * PuffMs / PuffsPerFan, PuffMs,
                                                       [=](DependentRepeatTaskContext task) {
                                                           if (task.last())
                                                               blowPuff(part, origin, degrees);
                                                       }));
    }
}

int sparkOpacity(float ratio)
{
    // The rise is laid out up to 0.7 but cut off at 0.6, where the fall takes over from full
    // opacity.
    return opacity(ratio < 0.6F ? libp::intpold(0, Opaque, within(ratio, 0.1F, 0.7F))
                                : libp::intpol(Opaque, 0, within(ratio, 0.6F, 1)));
}

/// They trail the blade's tip clockwise over three quarters of an ellipse.
void throwSparks(Node* part)
{
    for (int i = 0; i < Sparks; ++i) {
        // Sparks are 13.5 degrees apart, from 45 downwards; spark 10 starts after 97 ms, about
        // halfway through the swing.
        const Vec2 tip = polar(110, Pi / 4 - 1.5F * Pi * static_cast<float>(i) / Sparks);
        const Vec2 spot{tip.x + 6, (tip.y - 60) * 0.9F};
        Sprite* spark = transparent(addSprite(*part, "ani_blade_s0.png"));
        animateAndRemove(spark, i * SwingMs / Sparks, 45, [spark, spot](float ratio) {
            spark->setPosition(spot * libp::intpolu(0.75F, 1, ratio));
            spark->setOpacity(sparkOpacity(ratio));
        });
    }
}

struct Blade {
    Node* part = nullptr;
    Sprite* aura = nullptr;
    Sprite* sword = nullptr;
    std::array<Sprite*, SlashPlaces.size()> slashes{};

    void strike() const
    {
        float wait = 0;
        // The first slash starts at 0.075 seconds and the next at 0.15, just as the one before is
        // at its brightest; the last is gone at 0.345.
        for (Sprite* slash : slashes) {
            wait += 0.075F;
            slash->run(sequence(delay(wait), fadeIn(0.075F), fadeOut(0.045F)));
        }
        aura->run(flashFor(0.3F));
        // The swing ends at 230 degrees; the turn of no length then puts the sword back to -60,
        // ready for the next strike.
        sword->run(sequence(rotateBy(SwingMs / 1000.F, 290), rotateTo(0, BladeRestingAngle)));
        throwSparks(part);
    }
};

} // namespace

void create_node_player0_cloak(const CharacterRig& player)
{
    addSprite(*addPart(player, player_node::ShowCloak), "char_player0_cloak.png");
}

void create_node_player0_cannon(const CharacterRig& player)
{
    Node* part = addPart(player, player_node::ShowCannon);
    // Layer 1 keeps the cannon over the puffs, which are added to the part later, while it runs.
    addCannonLights(addSprite(*part, "char_player0_cannon.png", centered().layered(1)));
    addFan(part, {40, 25}, -20, 30);
    // Mirrors the fan on the right: -20, 10, 40, 70, 100 become 200, 170, 140, 110, 80.
    addFan(part, {-40, 25}, 200, -30);
}

void create_node_player0_blade(const CharacterRig& player)
{
    Blade blade{.part = addPart(player, player_node::ShowBlade)};
    blade.aura = transparent(addSprite(*blade.part, "ani_blade_q0.png", at(0, 26)));
    addSprite(*blade.part, "char_player0_pirate.png");

    blade.sword = addSprite(*blade.part, "ani_blade_r0.png", at(10, -50).anchored(anchor::Left).scaled(0.9F));
    blade.sword->setRotation(BladeRestingAngle);

    for (int i = 0; i < std::ssize(SlashPlaces); ++i)
        blade.slashes[i] =
            transparent(addSprite(*blade.part, libp::make_str("ani_blade_p%0.png", i), at(SlashPlaces[i])));
    // The command keeps a copy of `blade`, so all its pointers must be set before this line.
    addCommand(*player.root, player_node::Strike, [blade] { blade.strike(); });
}
