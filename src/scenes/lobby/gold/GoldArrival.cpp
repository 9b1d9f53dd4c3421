#include "scenes/lobby/gold/GoldArrival.h"

#include "builders/dialogs/UpperBar.h"
#include "builders/effects/Effects.h"
#include "builders/effects/Motion.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/geometry/random.h"
#include "scenes/base/BaseSceneEx.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Panel.h"

#include <cmath>
#include <cstdint>

using engine::Node;

namespace {

constexpr long long BeatMs = 100;

Node* createParticleAbsorb()
{
    return createBurst("lobby_bar_gem_p1.png",
                       {.count = 10,
                        .life = {0.7F},
                        .speed = {300, 100},
                        .radialAcceleration = {-500},
                        .tangentialAcceleration = {-80},
                        .size = {40},
                        .startColorVariance = {0, 0.75F, 0.75F, 0},
                        .startSpin = {40, 40}},
                       0.6F);
}

/// From above the icon, or a third of a turn to either side.
void throwSpark(const Node& icon)
{
    const float angle = motion::Pi / 2 + static_cast<float>(libp::rand(2)) * 2 * motion::Pi / 3;
    place(*icon.getParent(), createParticleAbsorb(), at(icon.getPosition() + motion::polar(20, angle)));
}

// The icon and its flash are running while their user data is set.
constexpr std::intptr_t Running = 1;

bool isRunning(const Node& node)
{
    return node.getUserData() != 0;
}

/// Blinks over the icon while running, and goes at the end of the blink in which that has stopped.
Node* addFlash(const Node& icon, long long delay)
{
    Node* flash = addSprite(*icon.getParent(), "lobby_top_gem_a0.png", at(icon.getPosition()));
    flash->setOpacity(0);
    flash->setUserData(Running);
    AniBuilder::playAnimationBlink(
        flash, delay, BeatMs, 0, 1, [flash] { return isRunning(*flash); },
        [flash] { flash->removeFromParent(); });
    return flash;
}

/// Beats while running, a spark at the end of each beat; the first beat that ends stopped stops the flash.
void beat(Node& icon, long long delay, Node* flash)
{
    icon.setUserData(Running);
    icon.addChild(DependentRepeatTask::createLoop(
        delay, BeatMs, [&icon, flash = engine::Ref(flash)](DependentRepeatTaskContext beat) {
            icon.setScale(libp::intpolu(1.4F, 1, beat.ratio()));
            if (!beat.last())
                return;
            if (isRunning(icon)) {
                throwSpark(icon);
            } else {
                beat.terminate();
                flash->setUserData(0);
            }
        }));
}

} // namespace

engine::Vec2 lobby::goldCounterPosition()
{
    return {45, BaseScene::getVisibleSize().height - 43};
}

/// In double precision: a float holds every whole number only up to 16,777,216, and a larger balance would be
/// left on the counter off by some gold.
void lobby::countGoldUp(BaseSceneEx& scene, long long delay, long long duration, int before, int after)
{
    Node* bar = scene.getMarkedNode<Panel>(BaseSceneEx::UpperBarId);
    animateAfter(bar, delay, duration, [&scene, before, after](float ratio, bool /*last*/) {
        scene.setUpperText(UpperTextType::Gold, static_cast<int>(std::lerp(before, after, ratio)));
    });
}

std::function<void()> lobby::sparkleGoldIcon(BaseSceneEx& scene, long long delay)
{
    Node& icon = marked(*scene.getMarkedNode<Panel>(BaseSceneEx::UpperBarId), upper_bar::GoldIcon);
    beat(icon, delay, addFlash(icon, delay));
    return [&icon] { icon.setUserData(0); };
}
