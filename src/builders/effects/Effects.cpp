#include "builders/effects/Effects.h"

#include "builders/effects/Motion.h"
#include "foundation/error.h"
#include "services/libgx/nodes.h"
#include "services/tasks/FrameTasks.h"
#include "ui/fonts/IFontLabel.h"

#include <cmath>

using namespace engine;
using namespace motion;

namespace {

constexpr int MsPerLetter = 50;
constexpr float BubbleOvershoot = 1.2F;

/// An opacity beyond either end is held there by the node: taken by its low byte instead, a blink towards
/// more than full opacity would all but vanish at its peak.
int blinkOpacity(float ratio, float from, float to)
{
    return opacity(thereAndBack(ratio, from * Opaque, to * Opaque));
}

/// From one scale to the other, by way of the overshoot at the ratio `peak`.
int playBubble(Node* node, long long duration, float from, float peak, float to)
{
    animate(node, duration, [=](float ratio, bool) {
        node->setScale(follow(ratio, from, {{peak, BubbleOvershoot, EaseOut}, {1, to, EaseIn}}));
    });
    return static_cast<int>(duration);
}

} // namespace

int AniBuilder::playAnimationBlink(Node* node, long long delay, long long period, float from, float to)
{
    loopMotion(node, delay, period, [=](float ratio) { node->setOpacity(blinkOpacity(ratio, from, to)); });
    return Endless;
}

int AniBuilder::playAnimationBlink(Node* node, long long delay, long long period, float from, float to,
                                   const std::function<bool()>& condition, const std::function<void()>& done)
{
    node->addChild(DependentRepeatTask::createLoop(delay, period, [=](DependentRepeatTaskContext task) {
        node->setOpacity(blinkOpacity(task.ratio(), from, to));
        if (task.last() && !condition()) {
            task.terminate();
            done();
        }
    }));
    return Endless;
}

int AniBuilder::playAnimationBlinkRecursively(Node* node, long long delay, long long period)
{
    loopMotion(node, delay, period,
               [node](float ratio) { libgx::setOpacityRecursively(node, blinkOpacity(ratio, 0, 1)); });
    return Endless;
}

int AniBuilder::playAnimationRotate(Node* node, long long delay, int period, bool clockwise)
{
    const float turn = clockwise ? 360 : -360;
    loopMotion(node, delay, period, [node, turn](float ratio) { node->setRotation(turn * ratio); });
    return Endless;
}

int AniBuilder::playAnimationPrintText(IFontLabel* label, const std::u16string& text, DependentTask** task)
{
    if (!task)
        throw libp::error("AniBuilder::playAnimationPrintText() Task should not be null!");

    const int duration = static_cast<int>(text.size()) * MsPerLetter;
    // The label's user data counts the letters typed, as whole letters of the course so far.
    label->setText(u"");
    label->setUserData(0);
    *task = animate(label->getParent(), duration, [label = Ref(label), text](float ratio, bool) {
        const float typed = ratio * static_cast<float>(text.size());
        if (typed == static_cast<float>(label->getUserData()))
            return;
        label->setUserData(static_cast<std::intptr_t>(typed));
        label->setText(text.substr(0, static_cast<std::size_t>(std::ceil(typed))));
    });
    return duration;
}

int AniBuilder::playAnimationBubbleAppear(Node* node, long long duration)
{
    return playBubble(node, duration, 0, 0.8F, 1);
}

int AniBuilder::playAnimationBubbleDisappear(Node* node, long long duration)
{
    return playBubble(node, duration, 1, 0.2F, 0);
}
