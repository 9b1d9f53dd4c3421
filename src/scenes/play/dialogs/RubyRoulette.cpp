/*
 * Waits two seconds after the dialog opens, then puts the wheel beside it, slides the dialog aside
 * and turns the needle to a sector that is already decided. `spin` drives a turn: it sends a
 * command to the wheel, whose handler turns the needle and lights the sector on the last frame,
 * while the sounds run on timers of their own. For `SpinAgain` a button comes up, and its click
 * leads through a video and a server request back to `spin` with a new sector.
 */
#include "scenes/play/dialogs/RubyRoulette.h"

#include "builders/effects/Effects.h"
#include "builders/effects/Motion.h"
#include "builders/gauges/SpinCircle.h"
#include "engine/nodes/Sprite.h"
#include "foundation/geometry/random.h"
#include "foundation/log.h"
#include "game/rules/AppConst.h"
#include "scenes/play/PlayIds.h"
#include "scenes/play/dialogs/VideoOffers.h"
#include "services/remote/RemoteBind.h"
#include "services/tasks/FrameTasks.h"
#include "ui/widgets/Controls.h"

#include <array>
#include <cmath>

using engine::Node;
using motion::Pi;
using ruby_roulette::SpinAgain;

namespace {

// From the opening of the dialog.
constexpr long long StartMs = 2000;
constexpr long long SpinSoundMs = 2350;
constexpr long long ResultMs = 5400;

constexpr long long BubbleMs = 500;
constexpr int HighlightTag = 1450000;
constexpr int RimDots = 40;

/// Angles are counter-clockwise from the right, in half turns.
struct Sector {
    float labelRadius;
    float labelAngle;
    /// The needle stops up to `spread` degrees after `base`.
    int base;
    int spread;
    /// The dots of the rim, both included; they count on past `RimDots`.
    int firstDot;
    int lastDot;
    std::array<float, 2> edges;
};

// `base` counts degrees clockwise from the right, against the sense of the half turns. The edge
// 1.1 is 198 degrees, or 162 clockwise, so sector 1, from 167 to 247, keeps 5 degrees clear of its
// edges at 162 and 252. The rim agrees: dot 22 of 40 is 1.1 half turns. Change the fields of a row
// together.
constexpr std::array<Sector, 4> Sectors{{
    {120, 1.5F, 23, 134, 22, 38, {-0.1F, 1.1F}},
    {120, 0.85F, 167, 80, 12, 22, {1.1F, 0.6F}},
    {120, 0.4F, 257, 62, 4, 12, {0.6F, 0.2F}},
    {140, 0.05F, 329, 42, 38, 44, {0.2F, -0.1F}},
}};

// A number outside the table gets the geometry of `SpinAgain` instead of throwing.
const Sector& sectorAt(int sector)
{
    return sector >= 0 && sector < std::ssize(Sectors) ? Sectors.at(sector) : Sectors[SpinAgain];
}

void addLabel(Panel& wheel, int sector)
{
    // Sector 1, at 0.85 half turns or 153 degrees and radius 120, lands about 107 to the left and
    // 54 up.
    const engine::Vec2 offset = motion::polar(sectorAt(sector).labelRadius, sectorAt(sector).labelAngle * Pi);
    Node& label = *addGroup(wheel, centered(offset.x, offset.y));
    if (sector == SpinAgain) {
        addSprite(label, "play_clear_multiply_bg.png", at(0, 20));
        addSprite(label, "play_clear_multiply.png", at(0, -20).scaled(0.8F));
    } else {
        addSprite(label, "play_clear_ruby.png", at(0, 0).scaled(0.8F));
        // The sector also indexes the reward list, so both tables must keep the same order.
        addSprite(label, libp::make_str("play_clear_d%0.png", AppConst::ValueRewardRuby().at(sector)),
                  at(0, 30));
    }
}

void highlight(Panel& wheel, int sector)
{
    constexpr float Radius = 212;
    constexpr int EdgeDots = 7;

    libp::log("handler_playani: %0", sector);
    if (sector == SpinAgain)
        return;

    Node& dots = *replaceChild(wheel, HighlightTag, Node::create(), centered(2, -3));
    const auto addDot = [&dots](float distance, float angle) {
        AniBuilder::playAnimationBlink(
            addSprite(dots, "play_clear_c0.png", at(motion::polar(distance, angle))), 0, 1000);
    };
    const Sector& lit = sectorAt(sector);
    // Dots are 9 degrees apart. The last sector counts from 38 to 44 so that the loop can pass the
    // right-hand point; dot 44 falls where dot 4 does.
    for (int dot = lit.firstDot; dot <= lit.lastDot; ++dot)
        addDot(Radius, 2 * Pi * static_cast<float>(dot) / RimDots);
    for (const float edge : lit.edges) {
        // Stops short of the full radius, where the first and last dots of the rim already mark
        // the edges.
        for (int dot = 0; dot < EdgeDots; ++dot)
            addDot(Radius * static_cast<float>(dot) / EdgeDots, edge * Pi);
    }
}

/// The needle speeds up evenly, turns at its top speed, and slows down as it sped up.
struct Spin {
    static constexpr float RampMs = 1000;
    static constexpr float DegreesPerMs = 2;

    // Each ramp covers 1000 degrees, so the whole way is 2 * (duration - 1000), solved here for
    // the duration. A turn of 5153 gives 3576.5, cut to 3576 ms, which covers 5152 degrees. Both
    // ramps fit only if the turn is at least 2000 degrees.
    explicit Spin(float turn) : durationMs(std::trunc(RampMs + turn / DegreesPerMs)) {}

    float degreesAt(float ms) const
    {
        const auto ramp = [](float time) { return DegreesPerMs * time * time / (2 * RampMs); };
        if (ms < RampMs)
            return ramp(ms);
        if (ms < durationMs - RampMs)
            return ramp(RampMs) + DegreesPerMs * (ms - RampMs);
        // The whole way less what the mirrored ramp has still to cover.
        return DegreesPerMs * (durationMs - RampMs) - ramp(durationMs - ms);
    }

    float durationMs;
};

void spinTo(Panel& wheel, int sector)
{
    constexpr int Turns = 14 * 360 + 90;

    libp::log("spinhit: %0", sector);
    Node& needle = marked(wheel, spin_circle::Pointer);
    // Drops the full turns of an earlier spin: a needle left at 5153 goes on from 113 without a
    // jump.
    const float start = std::fmod(needle.getRotation(), 360.F);
    const int target = Turns + sectorAt(sector).base + libp::rand(sectorAt(sector).spread);
    const Spin spin(static_cast<float>(target) - start);
    animate(&needle, static_cast<long long>(spin.durationMs), [=, &wheel, &needle](float ratio, bool last) {
        needle.setRotation(start + spin.degreesAt(spin.durationMs * ratio));
        if (last)
            highlight(wheel, sector);
    });
}

/// `sinceStart` is how long ago the sounds' clock started: the dialog's opening for the first spin, and the
/// second spin itself, which keeps the same times.
void scheduleSounds(Panel& wheel, int sector, long long sinceStart)
{
    // For the first spin 2000 ms have passed already, which leaves 350 ms until this sound and
    // 3400 ms until the next.
    after(&wheel, SpinSoundMs - sinceStart, [] { BaseScene::playSound(Sound::RubySpin); });
    if (sector != SpinAgain)
        after(&wheel, ResultMs - sinceStart, [] { BaseScene::playSound(Sound::RubyHit); });
}

void spin(Panel& wheel, int sector, long long sinceStart)
{
    sendCommand(wheel, ruby_roulette::Spin, sector);
    scheduleSounds(wheel, sector, sinceStart);
}

Panel& showSpinCircle(BaseSceneEx& scene, Panel& dialog)
{
    // A sibling of the dialog, so the slide does not carry it along. Its place is taken from where
    // the dialog stands before the slide.
    Panel& wheel = *place(*dialog.getParent(), NodeBuilder::createSpinCircle(),
                          at(dialog.getPosition() + engine::Vec2{300, 60}).scaled(0));
    scene.addMarkedNode(PlayId::RouletteWheel, &wheel);
    scene.addSurfaceNode(PlayId::RouletteWheel, &wheel);
    for (int sector = 0; sector < std::ssize(Sectors); ++sector)
        addLabel(wheel, sector);

    animate(&dialog, 500, [&dialog, &wheel, x = dialog.getPosition().x](float ratio, bool /*last*/) {
        dialog.setPositionX(libp::intpolu(x, x - 250, ratio));
        wheel.setScale(libp::intpolu(0, 1, ratio));
    });
    // Must be in place before the first `spin`, which reaches the needle only through this
    // command.
    addCommand(wheel, ruby_roulette::Spin, [&wheel](int sector) { spinTo(wheel, sector); });
    return wheel;
}

void offerSecondSpin(BaseSceneEx& scene, Panel& wheel, Button& button)
{
    Node* offer = button.getParent();
    after(&wheel, ResultMs - StartMs, [offer] {
        offer->setVisible(true);
        AniBuilder::playAnimationBubbleAppear(offer, BubbleMs);
    });
    // Touches stay off until the bubble has finished appearing, 3900 ms after the wheel.
    after(&wheel, ResultMs - StartMs + BubbleMs, [&button] { button.setTouchable(true); });

    const auto claim = [&scene, &wheel] {
        // Should the server draw `SpinAgain` once more, the needle turns but no further offer
        // follows, since only `schedule` makes one.
        scene.request(RemoteBind::instance()->take(RemoteBindTakeCategory::InvadeRouletteBonus),
                      [&wheel](ServerResult result) { spin(wheel, result.ret().cast<int>(), 0); });
    };
    button.on_clicked += [&scene, offer, claim](Button* clicked) {
        clicked->setTouchable(false);
        AniBuilder::playAnimationBubbleDisappear(offer, BubbleMs);
        showVideo(scene, claim);
    };
}

} // namespace

void ruby_roulette::schedule(BaseSceneEx& scene, Panel& dialog, int sector)
{
    after(&dialog, StartMs, [&scene, &dialog, sector] {
        Panel& wheel = showSpinCircle(scene, dialog);
        spin(wheel, sector, StartMs);

        auto& videoButton = marked<Button>(wheel, spin_circle::VideoButton);
        // The button starts hidden and untouchable whatever the sector; only the offer below
        // brings it out.
        videoButton.getParent()->setVisible(false);
        videoButton.setTouchable(false);
        if (sector == SpinAgain)
            offerSecondSpin(scene, wheel, videoButton);
    });
}

void ruby_roulette::hideSpinCircle(BaseSceneEx& scene)
{
    // There is no wheel yet if the dialog closes within its first two seconds.
    if (Node* wheel = scene.getMarkedNode(PlayId::RouletteWheel))
        scene.playAnimation(wheel, Tween::PopOut, AniParam::DialogMs);
}
