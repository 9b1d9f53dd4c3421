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

void flashWhile(const Node& icon, long long delay, const std::function<bool()>& condition)
{
    Node* flash = addSprite(*icon.getParent(), "lobby_top_gem_a0.png", at(icon.getPosition()));
    flash->setOpacity(0);
    AniBuilder::playAnimationBlink(flash, delay, BeatMs, 0, 1, condition,
                                   [flash] { flash->removeFromParent(); });
}

void throbWhile(Node& icon, long long delay, const std::function<bool()>& condition)
{
    icon.addChild(
        DependentRepeatTask::createLoop(delay, BeatMs, [&icon, condition](DependentRepeatTaskContext beat) {
            icon.setScale(libp::intpolu(1.4F, 1, beat.ratio()));
            if (!beat.last())
                return;
            if (condition())
                throwSpark(icon);
            else
                beat.terminate();
        }));
}

} // namespace

engine::Vec2 lobby::goldCounterPosition()
{
    return {45, BaseScene::getVisibleSize().height - 43};
}

void lobby::countGoldUp(BaseSceneEx& scene, long long delay, long long duration, int before, int after)
{
    animateAfter(&scene, delay, duration, [&scene, before, after](float ratio, bool /*last*/) {
        scene.setUpperText(UpperTextType::Gold, static_cast<int>(std::lerp(before, after, ratio)));
    });
}

void lobby::sparkleGoldIcon(BaseSceneEx& scene, long long begin, long long end)
{
    Node& icon = marked(*scene.getMarkedNode<Panel>(BaseSceneEx::UpperBarId), upper_bar::GoldIcon);
    const auto isArriving = [until = BaseScene::getGameTime() + end] {
        return BaseScene::getGameTime() < until;
    };
    flashWhile(icon, begin, isArriving);
    throbWhile(icon, begin, isArriving);
}
