/*
 * Grows a pulsing bubble around an anchor and later bursts it from the middle. No handle is kept
 * between the two calls: the shield is found again among the anchor's children by its tag and by
 * the bubble inside it. Breaking moves the bubble into a new group with a growing hole and drops
 * the old group, so one shield cannot be broken twice.
 */
#include "builders/effects/Motion.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/StencilClipNode.h"
#include "scenes/base/BaseScene.h"
#include "scenes/play/effects/Particles.h"
#include "scenes/play/effects/PowerUpEffects.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"

using namespace engine;
using namespace motion;

namespace {

/// On the anchor, whole or breaking.
constexpr int ShieldTag = 1330152;
/// In a whole shield.
constexpr int BubbleTag = 1300000;

constexpr float BubbleScale = 0.8F;
constexpr int BubbleOpacity = 223;

// Swells to 0.85, returns, shrinks to 0.75 and returns, 500 ms each. Scale and opacity end at the
// values they start from, so the loop shows no jump.
void pulse(Node* bubble)
{
    loopMotion(bubble, 0, 2000, [bubble](float ratio) {
        bubble->setScale(follow(ratio, BubbleScale,
                                {{0.25F, 0.85F, EaseOut},
                                 {0.5F, BubbleScale, EaseIn},
                                 {0.75F, 0.75F, EaseOut},
                                 {1, BubbleScale, EaseIn}}));
        bubble->setOpacity(opacity(
            follow(ratio, BubbleOpacity,
                   {{0.25F, 255, EaseOut}, {0.5F, 223, EaseIn}, {0.75F, 191, EaseOut}, {1, 223, EaseIn}})));
    });
}

/// The first shield node that still holds its bubble: a breaking one, which keeps the tag, has none to give.
Node* findBubble(const Node& anchor)
{
    for (const Node* shield : anchor.getChildren()) {
        if (Node* bubble = shield->getChildByTag(BubbleTag); bubble && shield->getTag() == ShieldTag)
            return bubble;
    }
    return nullptr;
}

} // namespace

void playAnimationShieldOn(Node& anchor)
{
    Node* shield = addGroup(anchor, at(0, 0).anchored(anchor::Center).tagged(ShieldTag));
    shield->addChild(createParticleShieldOn());
    Node* bubble = addSprite(*shield, "ani_shield_a0.png", centered().scaled(0).tagged(BubbleTag));
    bubble->setOpacity(BubbleOpacity);

    // Runs on the shield and not on the bubble: if the shield is broken while still growing, this
    // ends with it and cannot work against the breaking.
    animate(shield, 1200, [bubble](float ratio, bool last) {
        bubble->setScale(libp::intpolu(0, BubbleScale, ratio));
        if (last)
            pulse(bubble);
    });
}

void playAnimationShieldOff(Node& anchor)
{
    Node* bubble = findBubble(anchor);
    if (!bubble)
        return;

    // The clipping is inverted, so the bubble shows only outside this circle, which grows from
    // nothing and leaves a thinning rim.
    DrawNode* hole = DrawNode::create();
    hole->drawCircle({}, 100, 40);
    hole->setScale(0);
    Node* breaking = addGroup(anchor, at(0, 0).anchored(anchor::Center).tagged(ShieldTag));
    StencilClipNode* rim = place(*breaking, StencilClipNode::create(hole), at(0, 0).anchored(anchor::Center));
    rim->setInverted(true);
    breaking->addChild(createParticleShieldOff());

    // The old group must be looked up before the move, after which the bubble's parent is the rim,
    // and removed after it, or the bubble would go too.
    Node* whole = bubble->getParent();
    bubble->moveToParent(*rim);
    whole->removeFromParent();

    BaseScene::playSound(Sound::Dead);
    animateAndRemove(breaking, 0, 1000, [hole, rim](float ratio) {
        hole->setScale(libp::intpolu(0, 0.8F, ratio));
        rim->setScale(libp::intpol(1, 1.25F, ratio));
    });
}
