/*
 * Shows gold and life changing hands and runs the clear effect as a chain of steps. The caller
 * owns the current step; the effect writes it through a reference as time passes, from swallowing
 * the reward to beaming away to the end, so playing can be taken up again from a stored step. The
 * clear's timers run on the scene while its pictures sit in a layer, so those pictures are held by
 * counted references. Its times are fixed and do not go through the stage's pace.
 */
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
    // The coins fly in the layer that holds the gauge, so the player's place has to be converted
    // to that layer's space.
    Node* layer = gauge.getParent();
    AniBuilder::playAnimationGoldAbsorb(layer, &gauge, gauge.getPosition() + Vec2{-170, 0},
                                        positionIn(*layer, player) + Vec2{0, -20}, {0, 0}, reward, {});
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
        // Each gulp starts at 1.4 times the body's scale and settles back to it.
        portrait->setScale(player_node::BodyScale * libp::intpolu(1.4F, 1, ratio));
    });
    addSprite(*portrait, "ani_absorb_p0.png", centered(0, -36));
    addGlow(*runner, "ani_absorb_a0.png", at(-10, -20).anchored(anchor::Top).layered(2));
    addGlow(*runner, "ani_absorb_b0.png", at(0, -40).layered(3));

    // One burst a period, on its first call. Each removes itself, and the task is a child of the
    // runner, so it stops when the runner goes.
    runner->addChild(DependentRepeatTask::createLoop(300, 1000, [runner](DependentRepeatTaskContext period) {
        if (period.first())
            runner->addChild(createParticleAbsorb());
    }));
    return runner;
}

/// The steps run on the scene, so that the effect reaches its end even if the layers are emptied.
void beamAway(const EffectStage& stage, Vec2 position, ClearStep& step)
{
    // The reference keeps the flash alive for the task, which would otherwise use a deleted node
    // if the layer were emptied first.
    const Ref<Node> flash = addSprite(stage.overCharacters, "ani_player_fade_out.png", at(position));
    animate(&stage.scene, 500, [flash, &step](float ratio, bool last) {
        if (last) {
            step = ClearStep::Ended;
            flash->removeFromParent();
            return;
        }
        const float progress = libp::intpolu(0, 1, ratio);
        // The flash is stretched flat: at a progress of 0.5 it is twice as wide, half as high and
        // half faded.
        flash->setScale(1 + 2 * progress, 1 - progress);
        flash->setOpacity(opacity(Opaque * (1 - progress)));
    });
}

// Leaves the step alone for 1500 ms, so a clear that is taken up again during that time starts the
// swallowing from its beginning.
void absorbReward(const EffectStage& stage, ClearStep& step, Node& player, int outfit, Panel& goldGauge,
                  int reward)
{
    BaseScene::playSound(Sound::StealGem);
    sendCoins(goldGauge, player, reward);

    const Ref<Node> runner =
        place(stage.overCharacters, createSwallowingRunner(outfit), at(player.getPosition()));
    // The stage is copied because the caller's may be gone by then; the step stays a reference,
    // since the caller has to see it change.
    after(&stage.scene, 1500, [stage, &step, runner] {
        step = ClearStep::FadingOut;
        runner->removeFromParent();
        // The runner has left the layer but is still held, so its position can be read.
        beamAway(stage, runner->getPosition(), step);
    });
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
    // The place is fixed on the screen, 170 left of the middle, and does not depend on where a
    // gauge is.
    AniBuilder::playAnimationFloatingText(stage.scene.getLayer(SceneZ::Dialogs),
                                          {BaseScene::getVisibleSize().center().x - 170, 50}, -gold,
                                          FloatingTextType::Gold);
}

void playAnimationClear(const EffectStage& stage, ClearStep& step, Node& player, int outfit, Panel& goldGauge,
                        int reward, const std::function<void()>& clearRoute)
{
    switch (step) {
    case ClearStep::Cleared:
        player.setVisible(false);
        // Moved on before clearRoute is called, so code that reads the step from there already
        // finds Absorbing.
        step = ClearStep::Absorbing;
        clearRoute();
        absorbReward(stage, step, player, outfit, goldGauge, reward);
        break;
    // Taken up again here, the effect neither hides the player nor calls clearRoute; both belong
    // to Cleared alone.
    case ClearStep::Absorbing: absorbReward(stage, step, player, outfit, goldGauge, reward); break;
    // There is no runner to take the position from, but it was placed at the player's, so the
    // flash appears at the same spot.
    case ClearStep::FadingOut: beamAway(stage, player.getPosition(), step); break;
    case ClearStep::Ended: break;
    }
}
