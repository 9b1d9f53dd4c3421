/*
 * Builds a capsule whose shells, glow, glint and steam loop on 2000 ms breaths, with a progress
 * bar in front. startCountdown() sends the duration and the time already elapsed as one list; its
 * handler adds a task to the capsule that reads the clock and sends ShowProgress until the
 * duration has passed. The progress handlers are registered along with the bar, before anything
 * here sends to them.
 */
#include "builders/gauges/UpgradingCapsule.h"

#include "builders/effects/Motion.h"
#include "builders/gauges/BarParts.h"
#include "foundation/time/Clock.h"
#include "foundation/values/DynamicList.h"
#include "services/tasks/DependentRepeatTask.h"
#include "ui/Layout.h"

using namespace engine;
using namespace motion;
using namespace upgrading_capsule;

namespace {

constexpr int FullPercent = 100;

/// Runs through the poses with every breath.
void breathe(Node* sprite, const MotionStep& pose)
{
    loopMotion(sprite, 0, 2000, pose);
}

float swell(float ratio, float from, float to)
{
    // Ends each breath where it began, so the loop has no visible jump.
    return thereAndBack(ratio, from, to, EaseInOut);
}

/// `side` is 1 for the upper half and -1 for the lower.
Sprite* addShell(Panel& capsule, const std::string& frame, int z, float side)
{
    Sprite* shell = addSprite(capsule, frame, centered(0, side * 10).layered(z));
    // The upper shell moves from 10 up to 20 and back; the lower mirrors it from -10 to -20.
    breathe(shell, [shell, side](float ratio) { shell->setPositionY(side * swell(ratio, 10, 20)); });
    return shell;
}

void addInnerGlow(Panel& capsule)
{
    Sprite* glow = addSprite(capsule, "lobby_capsule_a2.png", centered().layered(10));
    glow->setOpacity(0);
    glow->setScaleY(0.6F);
    breathe(glow, [glow](float ratio) {
        glow->setScaleY(swell(ratio, 0.6F, 1));
        glow->setOpacity(opacity(swell(ratio, 0, Opaque)));
    });
}

void addGlint(Sprite& shell)
{
    // A child of the shell, so it moves with it.
    Sprite* glint = addSprite(shell, "lobby_capsule_a3.png");
    glint->setOpacity(0);
    breathe(glint, [glint](float ratio) {
        glint->setScale(swell(ratio, 0, 1));
        glint->setOpacity(opacity(swell(ratio, 0, Opaque)));
    });
}

/// `side` is 1 for the steam that rises to the right and -1 for the left.
void addSteam(Panel& capsule, const std::string& frame, float side)
{
    Sprite* steam = addSprite(capsule, frame, centered().layered(30));
    steam->setOpacity(0);
    breathe(steam, [steam, side](float ratio) {
        steam->setScale(libp::intpoldu(0.5F, 1.2F, ratio));
        steam->setPosition(between({side * 20, 0}, {side * 70, 20}, ratio, EaseInOut));
        // Opacity climbs from 0 to 192 in the first 600 ms and is back at 0 by the end, which
        // hides the jump to the starting place.
        steam->setOpacity(opacity(follow(ratio, 0, {{0.3F, 192, EaseInOut}, {1, 0, EaseInOut}})));
    });
}

void addProgressBar(Panel& capsule)
{
    Sprite* frame = addSprite(capsule, "lobby_capsule_c0.png", at(0, -60).layered(40));
    Sprite* filling = createSprite("lobby_capsule_c1.png");
    const Size size = filling->getContentSize();
    Panel* content = Panel::create(size);
    place(*content, filling, at(0, 0).anchored({0, 0}));
    ClippingView* bar = place(*frame, ClippingView::create(content, size));

    addCommand(capsule, ShowProgress, [=](int percent) { fillBar(*bar, size.width, percent, FullPercent); });
    // ShowProgress moves only the filling, so it does not bring a hidden frame back.
    addCommand(capsule, HideProgress, [frame] { frame->setVisible(false); });
}

void countDown(Panel* capsule, long long duration, long long elapsedBefore)
{
    // Moves the start into the past: at clock 10000 with 3000 elapsed it is 7000, so a duration of
    // 12000 opens at 25 percent.
    const long long began = libp::now() - elapsedBefore;
    capsule->addChild(DependentRepeatTask::createLoop(0, 0, [=](DependentRepeatTaskContext task) {
        const long long elapsed = libp::now() - began;
        // At exactly the duration, 100 is still sent; past it the task ends without a command and
        // the bar keeps its last fill. Fractions of a percent are dropped.
        if (elapsed > duration)
            task.terminate();
        else if (duration == 0)
            sendCommand(*capsule, ShowProgress, 0); // A countdown of no length has nothing to show yet.
        else
            sendCommand(*capsule, ShowProgress,
                        static_cast<int>(static_cast<float>(elapsed) / static_cast<float>(duration) *
                                         static_cast<float>(FullPercent)));
    }));
}

} // namespace

void upgrading_capsule::startCountdown(InteractiveNode& capsule, long long duration, long long elapsed)
{
    sendCommand(capsule, StartCountdown, libp::DynamicList{duration, elapsed});
}

Panel* NodeBuilder::createUpgradingCapsule()
{
    Panel* capsule = Panel::create({});
    capsule->setScale(0.9F);
    addInnerGlow(*capsule);
    addGlint(*addShell(*capsule, "lobby_capsule_a0.png", 21, 1));
    addShell(*capsule, "lobby_capsule_a1.png", 20, -1);
    addSteam(*capsule, "lobby_capsule_b0.png", -1);
    addSteam(*capsule, "lobby_capsule_b1.png", 1);
    addProgressBar(*capsule);

    addCommand(*capsule, StartCountdown, [capsule](const libp::DynamicList& times) {
        // In this order, so that a list that is wrong in both places fails on its duration.
        const auto duration = times.get<long long>(0);
        countDown(capsule, duration, times.get<long long>(1));
    });
    // A new bar stands full, so this empties it.
    sendCommand(*capsule, ShowProgress, 0);
    return capsule;
}
