/*
 * Turns a kind and a level into a finished monster rig. `createMonsterRig` looks the kind up in a
 * table and calls its builder; the builders all go through `buildMonster`, which works out the
 * stage, makes the base rig, adds the glows from a second table and then calls the kind's equip
 * function, if it has one. The equip functions add pictures and may register commands on the root,
 * whose handlers keep bare pointers to sprites in the same rig. The stage is read once, while
 * building, so another stage needs another rig.
 */
#include "builders/board/CharacterNodes.h"
#include "builders/board/CharacterRig.h"
#include "engine/actions/Actions.h"
#include "foundation/error.h"
#include "foundation/text/make_str.h"
#include "game/rules/AppConst.h"
#include "game/rules/MonsterKind.h"
#include "ui/Layout.h"
#include "ui/widgets/Commands.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

constexpr int LastStage = 2;

/// An overlay that pulses slowly.
struct Glow {
    int kind;
    const char* frame;
    Vec2 offset;
    float scale;
    // The lowest stage that shows the glow; 0 means from the start.
    int fromStage;
};

// Rows of one kind add up: a Beamer at stage 2 wears all four of its rows, and below that the
// first two. A kind without a row gets no glow.
constexpr std::array Glows{
    Glow{MonsterKind::Beamer, "char_enemy2_a0.png", {0, 0}, 1, 0},
    Glow{MonsterKind::Beamer, "char_enemy2_a1.png", {0, 0}, 1, 0},
    Glow{MonsterKind::Beamer, "char_enemy2_b0.png", {0, 0}, 1, LastStage},
    Glow{MonsterKind::Beamer, "char_enemy2_b1.png", {0, 20}, 1, LastStage},
    Glow{MonsterKind::Turner, "char_enemy6_a0.png", {0, 36}, 0.5F, 0},
    Glow{MonsterKind::Turner, "char_enemy6_a1.png", {0, 36}, 0.5F, 0},
};

/// In, out and a pause, each of that length.
Action pulse(float seconds)
{
    return repeatForever(sequence(fadeIn(seconds), fadeOut(seconds), delay(seconds)));
}

void addGlows(const CharacterRig& monster, int kind, int stage)
{
    for (const Glow& glow : Glows) {
        if (glow.kind != kind || stage < glow.fromStage)
            continue;
        Sprite* overlay = monster.addOverlay(glow.frame, glow.offset);
        overlay->setScale(glow.scale);
        overlay->run(pulse(0.75F));
    }
}

void equipWalker(const CharacterRig& monster, int /*stage*/)
{
    monster.addBlink("char_enemy0_a0.png", "char_enemy0_a1.png", 0.7F);
}

void equipSprinter(const CharacterRig& monster, int /*stage*/)
{
    Sprite* trail = monster.addUnderlay("ani_accel_a1.png", {-2, 22});
    trail->setScale(0.99F, 0.81F);
    addCommand(*monster.root, monster_node::ShowTrail, [trail](bool on) { trail->setVisible(on); });
}

void equipFreezer(const CharacterRig& monster, int /*stage*/)
{
    constexpr float SmallestHalo = 0.15F;
    Sprite* halo = monster.addUnderlay("char_enemy10_a1.png");
    halo->setOpacity(0);
    halo->setScale(SmallestHalo);
    halo->run(pulse(1.25F));
    // Both loops last 3.75 seconds and so stay in step: the halo grows through its fade in and out
    // (2 x 1.25) and shrinks back during the pause, when it is transparent.
    halo->run(repeatForever(sequence(scaleTo(2.5F, 0.6F), scaleTo(1.25F, SmallestHalo))));
}

/// The command flashes the frame, first as it is and then in red.
void addFlash(const CharacterRig& monster, Command<> command, const std::string& frame, Vec2 offset)
{
    constexpr float Fade = 0.45F;
    Sprite* plain = monster.addOverlay(frame, offset);
    Sprite* red = monster.addOverlay(frame, offset);
    red->setColor(colors::Red);
    addCommand(*monster.root, command, [plain, red] {
        const Action flash = sequence(fadeIn(Fade), fadeOut(Fade));
        plain->run(flash);
        // The red one starts as the plain one begins to fade, so they cross over from 0.45 seconds
        // on, and the flash ends after 1.35.
        red->run(sequence(delay(Fade), flash));
    });
}

void equipCharger(const CharacterRig& monster, int stage)
{
    addFlash(monster, monster_node::FlashEyes, "char_enemy13_a0.png", {0, 4});
    if (stage == LastStage)
        addFlash(monster, monster_node::FlashSteam, "char_enemy13_a1.png", {0, -23});
    else
        addCommand(*monster.root, monster_node::FlashSteam, [] {});
}

struct CrossPose {
    Vec2 scale;
    int opacity;
};

constexpr CrossPose Solid{{1, 1}, Opaque};
// With a height or a width of 0 the cross shrinks to a line: leaving, it is squashed flat and
// wide; arriving, it opens from a tall, thin one.
constexpr CrossPose Flattened{{3, 0}, 0};
constexpr CrossPose Stretched{{0, 3}, 0};

/// Shows the cross on its way from one pose to the other, and returns the action that takes it there.
Action morph(Sprite* cross, CrossPose from, CrossPose to)
{
    constexpr float Seconds = 0.2F;
    // A cross fired again before its last run ended starts over alone: the old run would fight it for the
    // scale and hide it half-way.
    cross->stopActions();
    // The start pose is set at once, when the action is made, so the caller has to run the action
    // right away.
    cross->setVisible(true);
    cross->setScale(from.scale.x, from.scale.y);
    cross->setOpacity(from.opacity);
    return sequence(spawn(scaleTo(Seconds, to.scale.x, to.scale.y), fadeTo(Seconds, to.opacity)),
                    call([cross] { cross->setVisible(false); }));
}

void equipHopper(const CharacterRig& monster, int /*stage*/)
{
    Sprite* face = monster.face;
    // Keeps the face above both crosses, which are added to the body after it.
    face->setZOrder(1);
    Sprite* leaving = addSprite(*monster.body, "ani_crossy_fade_out.png");
    Sprite* arriving = addSprite(*monster.body, "ani_crossy_fade_in.png");
    leaving->setVisible(false);
    arriving->setVisible(false);

    addCommand(*monster.root, monster_node::Vanish, [face, leaving] {
        face->setVisible(false);
        leaving->run(morph(leaving, Solid, Flattened));
    });
    addCommand(*monster.root, monster_node::Appear, [face, arriving] {
        // `morph` is evaluated before `run`, so its `stopActions` clears the old run and not the
        // new one. The face comes back after the cross has hidden itself.
        arriving->run(sequence(morph(arriving, Stretched, Solid), call([face] { face->setVisible(true); })));
    });
}

/// The picture of the kind at the level's stage, with its glows; `equip` adds what the kind has beyond them.
CharacterRig buildMonster(int kind, int level,
                          void (*equip)(const CharacterRig& monster, int stage) = nullptr)
{
    // One stage picks the picture, the glows and what the equip function adds, so that all three
    // agree.
    const int stage = AppConst::ValueSpriteIndex(kind, level);
    const CharacterRig monster(libp::make_str("char_enemy%0_%1.png", kind, stage), monster_node::BodyScale);
    addGlows(monster, kind, stage);
    if (equip)
        equip(monster, stage);
    return monster;
}

// One builder a kind.

CharacterRig create_node_enemy0(int level)
{
    return buildMonster(MonsterKind::Walker, level, equipWalker);
}

CharacterRig create_node_enemy1(int level)
{
    return buildMonster(MonsterKind::Lurker, level);
}

CharacterRig create_node_enemy2(int level)
{
    return buildMonster(MonsterKind::Beamer, level);
}

CharacterRig create_node_enemy4(int level)
{
    return buildMonster(MonsterKind::Sprinter, level, equipSprinter);
}

CharacterRig create_node_enemy6(int level)
{
    return buildMonster(MonsterKind::Turner, level);
}

CharacterRig create_node_enemyA(int level)
{
    return buildMonster(MonsterKind::Freezer, level, equipFreezer);
}

CharacterRig create_node_enemyD(int level)
{
    return buildMonster(MonsterKind::Charger, level, equipCharger);
}

CharacterRig create_node_enemyE(int level)
{
    return buildMonster(MonsterKind::Launcher, level);
}

CharacterRig create_node_enemyF(int level)
{
    return buildMonster(MonsterKind::Hopper, level, equipHopper);
}

struct Monster {
    int kind;
    CharacterRig (*build)(int level);
};

// A kind is fielded through its row here; one without a row makes `createMonsterRig` throw.
constexpr std::array Monsters{
    Monster{MonsterKind::Walker, create_node_enemy0},  Monster{MonsterKind::Lurker, create_node_enemy1},
    Monster{MonsterKind::Beamer, create_node_enemy2},  Monster{MonsterKind::Sprinter, create_node_enemy4},
    Monster{MonsterKind::Turner, create_node_enemy6},  Monster{MonsterKind::Freezer, create_node_enemyA},
    Monster{MonsterKind::Charger, create_node_enemyD}, Monster{MonsterKind::Launcher, create_node_enemyE},
    Monster{MonsterKind::Hopper, create_node_enemyF},
};

} // namespace

CharacterRig createMonsterRig(int kind, int level)
{
    // Compares the `kind` member alone and gives the first match, so a second row for a kind would
    // never be used.
    const auto* found = std::ranges::find(Monsters, kind, &Monster::kind);
    if (found == Monsters.end())
        throw libp::error("PlayScene::addCharacterNode() Type is not valid.");
    return found->build(level);
}
