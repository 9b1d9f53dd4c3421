#include "scenes/play/effects/StakeEffects.h"

#include "builders/board/CharacterNodes.h"
#include "builders/board/OutfitNodes.h"
#include "builders/effects/Motion.h"
#include "builders/effects/RewardEffects.h"
#include "builders/gauges/LifeBar.h"
#include "scenes/base/BaseScene.h"
#include "scenes/play/effects/Particles.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"
#include "ui/widgets/Panel.h"

using namespace engine;
using namespace motion;

namespace {

/// Where the player is seen from a layer that does not share the board's space.
Vec2 positionIn(const Node& layer, const Node& player)
{
    return layer.toNodeSpace(player.getParent()->toWorldSpace(player.getPosition()));
}

void sendCoins(Panel& gauge, const Node& player, int reward)
{
    // The numbers rise from above the runner, so that they do not cover its face.
    constexpr Vec2 AboveRunner{-55, 80};
    Node* layer = gauge.getParent();
    AniBuilder::playAnimationGoldAbsorb(layer, &gauge, gauge.getPosition() + Vec2{-170, 0},
                                        positionIn(*layer, player) + Vec2{0, -20}, AboveRunner, reward, {});
}

void addGlow(Node& parent, const std::string& frame, const Place& where)
{
    Node* glow = addSprite(parent, frame, where);
    glow->setOpacity(0);
    AniBuilder::playAnimationBlink(glow, 0, 1000, 0.3F, 0.9F);
}

/// The runner gulps with its mouth wide open.
Node* createSwallowingRunner(int outfit)
{
    Node* runner = Node::create();
    Node* portrait = place(*runner, NodeBuilder::createMergedPortrait(outfit),
                           centered().scaled(player_node::BodyScale).layered(1));
    loopMotion(portrait, 400, 200, [portrait](float ratio) {
        portrait->setScale(player_node::BodyScale * libp::intpolu(1.4F, 1, ratio));
    });
    addSprite(*portrait, "ani_absorb_p0.png", centered(0, -36));
    addGlow(*runner, "ani_absorb_a0.png", at(-10, -20).anchored(anchor::Top).layered(2));
    addGlow(*runner, "ani_absorb_b0.png", at(0, -40).layered(3));

    runner->addChild(DependentRepeatTask::createLoop(300, 1000, [runner](DependentRepeatTaskContext period) {
        if (period.first())
            runner->addChild(createParticleAbsorb());
    }));
    return runner;
}

void beamAway(Node& layer, Vec2 position, const std::function<void()>& done)
{
    Node* flash = addSprite(layer, "ani_player_fade_out.png", at(position));
    const auto flatten = [flash](float ratio) {
        const float progress = libp::intpolu(0, 1, ratio);
        flash->setScale(1 + 2 * progress, 1 - progress);
        flash->setOpacity(opacity(Opaque * (1 - progress)));
    };
    animateAndRemove(flash, 0, 500, flatten, done);
}

} // namespace

void playAnimationTakeGold(const EffectStage& stage, Vec2 position)
{
    place(stage.overCharacters, createParticleTakeGold(), at(position));
}

void playAnimationLifeDrain(const EffectStage& stage, Panel& lifeBar, const Node& player, int life,
                            int damage)
{
    sendCommand(lifeBar, life_bar::Redraw, life);
    Node* layer = stage.scene.getLayer(SceneZ::Dialogs);
    AniBuilder::playAnimationFloatingText(layer, positionIn(*layer, player) + Vec2{0, -30}, -damage,
                                          FloatingTextType::Heart);
}

void playAnimationGoldDrain(const EffectStage& stage, int gold)
{
    AniBuilder::playAnimationFloatingText(stage.scene.getLayer(SceneZ::Dialogs),
                                          {BaseScene::getVisibleSize().center().x - 170, 50}, -gold,
                                          FloatingTextType::Gold);
}

void playAnimationClear(const EffectStage& stage, Node& player, int outfit, Panel& goldGauge, int reward,
                        const std::function<void()>& done)
{
    player.setVisible(false);
    BaseScene::playSound(Sound::StealGem);
    sendCoins(goldGauge, player, reward);

    Node* runner = place(stage.overCharacters, createSwallowingRunner(outfit), at(player.getPosition()));
    after(runner, 1500, [runner, done] {
        beamAway(*runner->getParent(), runner->getPosition(), done);
        runner->removeFromParent();
    });
}
