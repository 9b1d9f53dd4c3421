/*
 * Draws the attacks of monsters on the layers of an `EffectStage`, above or below the characters.
 * Laser and blasts are split by the phase of the board's event: one call shows the warning and a
 * later one the strike. The ice and the alert play through from a single call. Most durations go
 * through `stage.pace`, and the effects remove their own nodes when their time is up.
 */
#include "scenes/play/effects/AttackEffects.h"

#include "builders/board/CharacterNodes.h"
#include "builders/dialogs/Shapes.h"
#include "builders/effects/Motion.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/RenderTexture.h"
#include "foundation/numbers/rounding.h"
#include "game/board/PlayBoard.h"
#include "scenes/base/BaseScene.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"
#include "ui/widgets/ClippingView.h"

#include <array>

using namespace engine;
using namespace motion;

namespace {

// Also the step between the tiles, so they join without gaps.
constexpr int LaserTileWidth = 10;
constexpr int WarningMs = 1500;

/// The "!" on a monster that is about to blast.
constexpr int BlastWarningTag = 1330000;

constexpr float IceMs = 3100;
/// The share of its time in which the ice spreads; in the rest it melts.
constexpr float IceSpreads = 0.15F;
/// From the middle to a corner of the diamond that the ice is seen through.
constexpr float IceWindow = 150;

struct IceSparkle {
    Vec2 position;
    float scale = 1;
    /// In spreading times.
    double wait = 0;
};

constexpr std::array<IceSparkle, 3> IceSparkles{{
    {{25, 35}, 1.5F, 0.2F},
    {{5, 15}, 1.1F, 0.5F},
    {{-20, -30}, 1.25F, 0.7F},
}};

// The strips are centred, so the extra 100 lets them stick out by 50 on either side.
int laserLength()
{
    return static_cast<int>(BaseScene::getVisibleSize().width) + 100;
}

/// One tile at each step along the strip, or a column of them, from the bottom up.
void addLaserRow(Node& strip, const std::string& frame, int spacing, std::initializer_list<float> heights)
{
    // A visible width of 640 makes the length 740: 74 tiles at a spacing of 10, or 5 columns at
    // 180.
    for (int x = 0, length = laserLength(); x < length; x += spacing) {
        for (const float y : heights)
            addSprite(strip, frame, at(static_cast<float>(x), y).anchored({0, 0}));
    }
}

/// Lays the strip through the monster, along its line of sight in both directions.
Node* aim(Node& layer, Node* strip, const Node& monster)
{
    // The strip is built lying flat, while a monster at rotation 0 looks along the vertical, hence
    // the quarter turn. At rotation 90 the sum is 180: the strip lies flat at the monster's height
    // and in the middle of the screen's width. Centring it along its length lets it reach past the
    // monster on both sides.
    const float rotation = monster.getRotation() + 90;
    const Vec2 middle = BaseScene::getVisibleSize().center();
    const Vec2 source = monster.getPosition();
    const bool horizontal = fdevided(rotation, 180);
    place(layer, strip, horizontal ? at(middle.x, source.y) : at(source.x, middle.y))->setRotation(rotation);
    return strip;
}

/// Blinks twice and ends lit; each third is measured by its own length.
float warningOpacity(float ratio)
{
    // The pieces join without a jump: full at 0.33, nothing at 0.66 and full at 1. The last third
    // is 0.34 long, so 0.83 gives half.
    if (ratio < 0.33F)
        return libp::intpol(0, Opaque, ratio / 0.33F);
    if (ratio < 0.66F)
        return libp::intpol(Opaque, 0, (ratio - 0.33F) / 0.33F);
    return libp::intpol(0, Opaque, (ratio - 0.66F) / 0.34F);
}

void warnOfLaser(const EffectStage& stage, Node& monster)
{
    // A child of the monster, so it follows the node; the strip below lies on the layer and stays
    // where it was aimed.
    Node* muzzle = addSprite(monster, "ani_laser_a0.png", centered(0, 40));
    animateAndRemove(muzzle, 0, stage.pace.ms(WarningMs), [muzzle](float ratio) {
        if (ratio < 0.65F)
            return;
        // For the last 35 % of the warning the muzzle is drawn out into a line: halfway through
        // that part it is 3 times as wide and half as high.
        const float flatness = (ratio - 0.65F) / 0.35F;
        muzzle->setScale(libp::intpol(1, 5, flatness), libp::intpol(1, 0, flatness));
    });

    Node* strip = aim(stage.overCharacters, createLaserWarning(), monster);
    animateAndRemove(strip, 0, stage.pace.ms(WarningMs), [strip](float ratio) {
        libgx::setOpacityRecursively(strip, opacity(warningOpacity(ratio)));
    });
}

void fireLaser(const EffectStage& stage, const Node& monster)
{
    Node* beam = aim(stage.overCharacters, createLaser(), monster);
    // Flat until the first frame of the animation, so the full beam does not flash up. It then
    // opens in the first fifth, 100 of 500 ms at normal speed, and closes over the rest.
    beam->setScaleY(0);
    animateAndRemove(beam, 0, stage.pace.ms(500), [beam](float ratio) {
        beam->setScaleY(follow(ratio, 0, {{0.2F, 1, EaseOut}, {1, 0, EaseIn}}));
    });
}

// The two phases are separate calls that share no state but the tag, by which the second finds the
// "!" of the first. The blast goes on the layer, so it does not turn or scale with the monster.
void playBlast(const EffectStage& stage, Node& monster, int phase, RgbaF color)
{
    if (phase == PlayBoard::ActionBegins) {
        place(monster, libgx::createTextLabel("!", 64, colors::White), centered().tagged(BlastWarningTag));
    } else if (phase == PlayBoard::ActionCompletes) {
        monster.removeChildByTag(BlastWarningTag);
        Node* blast = NodeBuilder::createRegularPolygon(190, 20, color);
        place(stage.overCharacters, blast, at(monster.getPosition()))
            ->run(sequence(fadeOut(0.5F), removeSelf()));
    }
}

void addIceSparkles(const EffectStage& stage, const Node& bridge, int entryCorner)
{
    Node* group = addGroup(stage.underCharacters, at(bridge.getPosition()));
    // Rotation counts clockwise and corners anticlockwise, hence the minus sign.
    group->setRotation(-90 * static_cast<float>(entryCorner));

    // The sparkles blink in step with the spreading of the ice, 15 % of its 3100 ms.
    const double spreading = stage.pace.preciseSeconds(0.465);
    const auto fade = static_cast<float>(0.3 * spreading);
    for (const IceSparkle& sparkle : IceSparkles) {
        Node* sprite = addSprite(*group, "ani_freeze_p0.png", at(sparkle.position).scaled(sparkle.scale));
        sprite->setOpacity(0);
        // The wait is part of each round, so the sparkles have different periods and drift apart.
        // At normal speed the first takes 0.093 + 2 * 0.1395 + 0.465 = 0.837 s.
        sprite->run(repeatForever(sequence(delay(static_cast<float>(sparkle.wait * spreading)), fadeIn(fade),
                                           fadeOut(fade), delay(static_cast<float>(spreading)))));
    }
    // The blinking has no end of its own, so the group is taken away at 80 % of the ice's time,
    // while the ice is still melting.
    after(group, stage.pace.preciseMs(2480), [group] { group->removeFromParent(); });
}

void addIce(const EffectStage& stage, const Node& bridge, int entryCorner)
{
    constexpr std::array<Vec2, 4> Diamond{{{IceWindow, 0}, {0, IceWindow}, {-IceWindow, 0}, {0, -IceWindow}}};
    constexpr std::array<Vec2, 4> Corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

    Panel* ice = Panel::create({});
    addSprite(*ice, "ani_freeze_a0.png")->setRotation(bridge.getRotation() + 90);
    ClippingView* view = ClippingView::create(ice, Diamond.data(), Diamond.size());
    // Starts the window off by 150 on both axes, where the diamond only touches its middle
    // position along one side.
    place(stage.underCharacters, view, at(bridge.getPosition()))->setClippingPos(Corners.back() * IceWindow);

    // Guards the lookup in `Corners`: with any other number the window is not moved, though the
    // ice still melts.
    const bool spreads = entryCorner >= 0 && entryCorner < std::ssize(Corners);
    // The window stays where the last frame of the spreading left it.
    animateAndRemove(view, 0, stage.pace.ms(IceMs), [=](float ratio) {
        // Melting starts at full opacity at 0.15 and is half done at 0.575. Before that the window
        // slides in from the entry corner: at 0.075 it is still 75 off on both axes.
        if (ratio >= IceSpreads)
            libgx::setOpacityRecursively(ice,
                                         opacity(libp::intpold(Opaque, 0, within(ratio, IceSpreads, 1))));
        else if (spreads)
            view->setClippingPos(Corners.at(entryCorner) * libp::intpol(IceWindow, 0, ratio / IceSpreads));
    });
}

} // namespace

void playAnimationAttackLinear(const EffectStage& stage, Node& monster, int phase)
{
    if (phase == PlayBoard::ActionBegins)
        warnOfLaser(stage, monster);
    else if (phase == PlayBoard::ActionCompletes)
        fireLaser(stage, monster);
}

Node* createLaserWarning()
{
    Node* strip = libgx::createPlaceHolder({static_cast<float>(laserLength()), 100});
    addLaserRow(*strip, "ani_laser_p1.png", LaserTileWidth, {0});
    addLaserRow(*strip, "ani_laser_p0.png", 180, {15, 77});
    return strip;
}

// Paints the tiles into one texture, so that the beam is a single picture for `fireLaser` to
// scale.
Node* createLaser()
{
    Node* tiles = Node::create();
    addLaserRow(*tiles, "ani_laser_p2.png", LaserTileWidth, {0});
    RenderTexture* beam = RenderTexture::create(laserLength(), 88);
    beam->paint(*tiles);
    return beam;
}

void playAnimationAttackRadius(const EffectStage& stage, Node& monster, int phase)
{
    playBlast(stage, monster, phase, {1, 1, 1, 0.5F});
}

void playAnimationDecelRadius(const EffectStage& stage, Node& monster, int phase)
{
    playBlast(stage, monster, phase, {0.5F, 0.5F, 0.5F, 0.5F});
}

void playAnimationCurseRadius(const EffectStage& stage, Node& monster, int phase)
{
    playBlast(stage, monster, phase, {1, 0, 1, 0.5F});
}

void playAnimationFreezeBridge(const EffectStage& stage, const Node& bridge, int entryCorner)
{
    addIceSparkles(stage, bridge, entryCorner);
    addIce(stage, bridge, entryCorner);
}

// The turn happens only when the mark has finished, and reads `character` at that moment. It is
// held by plain reference, so it must outlive the animation.
void playAnimationAlert(const EffectStage& stage, Node& monster, const CharacterObject& character)
{
    constexpr float Rise = 5;
    Node* alert = addGroup(stage.overCharacters, at(monster.getPosition() + Vec2{0, 50}));
    addSprite(*alert, "ani_alert_p1.png");
    Node* mark = addSprite(*alert, "ani_alert_p0.png", at(0, -Rise));
    mark->setOpacity(0);

    const auto rise = [mark](float ratio) {
        mark->setPositionY(libp::intpol(-Rise, Rise, ratio));
        mark->setOpacity(opacity(libp::intpold(0, Opaque, ratio)));
    };
    // Not simply by half a turn: a charger that sees the player ahead keeps its heading.
    const auto turn = [node = Ref<Node>(&monster), &character] {
        node->setRotation(character_node::rotationFor(character.heading));
    };
    animateAndRemove(alert, 0, stage.pace.ms(500), rise, turn);
}
