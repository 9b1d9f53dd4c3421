/*
 * Animates dialogs and the screen behind them: a stamp with its splash of stars, a shake,
 * fireworks, a bonus of gold and a number that spins until it settles. The functions are
 * independent of each other, and those that take a `Pace` scale their times by it. Timers and
 * animations are started on the node passed in.
 */
#include "scenes/play/effects/DialogEffects.h"

#include "builders/dialogs/TextNodes.h"
#include "builders/effects/RewardEffects.h"
#include "engine/actions/Actions.h"
#include "game/rules/AppConst.h"
#include "scenes/base/BaseScene.h"
#include "scenes/play/effects/Chance.h"
#include "services/tasks/FrameTasks.h"

using namespace engine;
using namespace motion;

namespace {

void splashStars(Node& node)
{
    constexpr float Seconds = 0.4F;
    // Steps of 45 to 90 degrees, so the 24 stars go round three to six times, with whole distances
    // from 300 to 500.
    chance::Spokes spokes(Pi / 4, Pi / 4);
    for (int i = 0; i < 24; ++i) {
        Node* star = addSprite(node, chance::frame("ani_star_p%0.png", 0, 2));
        const float angle = spokes.next();
        star->run(spawn(fadeOut(Seconds), moveBy(Seconds, polar(chance::wholeBetween(300, 500), angle))));
    }
}

/// Digits that have not settled by `ratio` are random; the decimal point always shows.
std::string spinDigits(std::string text, float ratio)
{
    // Digits settle from left to right, and the point takes no rank. In "12.5" the ranks are 1, 2
    // and 3; at a ratio of 0.5 `settled` is 1.5, so the 1 stands and the others still spin. The
    // last digit spins even at 1, which is why the caller writes the plain text in its last frame.
    const std::size_t point = text.find('.');
    const float settled = ratio * (static_cast<float>(text.size()) - 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t rank = i < point ? i + 1 : i;
        if (i != point && static_cast<float>(rank) >= settled)
            text[i] = static_cast<char>('0' + libp::rand(9));
    }
    return text;
}

} // namespace

void playAnimationStamp(Node& node, const Pace& pace)
{
    animate(&node, pace.ms(500), [&node](float ratio, bool) {
        constexpr float Lands = 0.85F;
        libgx::setOpacityRecursively(&node, opacity(follow(ratio, 0, {{Lands, Opaque, EaseIn}})));
        // Falls from 3 times its size to 0.8 at 85 %, or 425 ms at normal speed, then springs back
        // to 1.
        node.setScale(follow(ratio, 3, {{Lands, 0.8F, EaseIn}, {1, 1, EaseOut}}));
    });
}

void playAnimationStampSplash(Node& node, const Pace& pace)
{
    // Just ahead of the stamp's landing if both start together at the same pace.
    after(&node, pace.ms(400), [&node] { splashStars(node); });
}

void playAnimationShakeDialog(Node& dialog, const Pace& pace)
{
    // Each jolt goes out by 10 and returns to the position at the time of the call, so no error
    // builds up. The second points roughly the opposite way.
    const auto jolt = [step = pace.seconds(0.025F), home = dialog.getPosition()](float leastAngle) {
        return sequence(moveBy(step, polar(10, leastAngle + chance::wholeBetween(0, 2))), moveTo(step, home));
    };
    dialog.run(sequence({jolt(0.15F * Pi), jolt(1.15F * Pi)}));
}

void playAnimationFirework(Node& layer, const Pace& pace)
{
    every(&layer, pace.ms(100), [&layer] {
        constexpr float Margin = 100;
        // Stays 100 away from both ends: a side of 640 gives 100 to 540.
        const auto along = [](float side) { return Margin + libp::randf(side - 2 * Margin); };
        const Size screen = BaseScene::getVisibleSize();
        AniBuilder::playAnimationFirework(&layer, {along(screen.width), along(screen.height)});
    });
}

void playAnimationExtraGold(Node& dialog, int outfit, int level, int gold)
{
    if (outfit != Outfit::Starter)
        AniBuilder::playAnimationExtraGold(&dialog, dialog.getContentCenter() + Vec2{0, -100},
                                           AppConst::ValueOutfitBonus(outfit, level, gold));
}

void showAnimatedNumber(Node& parent, int tag, long long duration, const std::string& text)
{
    animate(&parent, duration, [&parent, tag, text](float ratio, bool last) {
        parent.removeChildByTag(tag);
        if (last)
            addText(parent, FontId::Digits, text, at(0, 0));
        else // Tagged with `tag`, not a fixed tag, or no frame would remove the one before it.
            addText(parent, FontId::Digits, spinDigits(text, ratio), at(0, 0).tagged(tag));
    });
}
