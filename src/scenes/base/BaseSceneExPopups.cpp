/*
 * Builds the scene's popups, puts them on show, and covers the scene with a last message whose tap
 * ends the game. The make methods build a popup and wire its buttons; the push and swap methods
 * hand it to the dialog stack and play a sound. A wait popup is either returned for the caller to
 * close, or closed here once a polled condition holds. The error cover lies on a surface of its
 * own, so touches no longer reach what is below it.
 */
#include "builders/dialogs/TextNodes.h"
#include "engine/app/Director.h"
#include "foundation/error.h"
#include "foundation/log.h"
#include "scenes/base/BaseSceneEx.h"
#include "scenes/base/screenCover.h"
#include "services/shell/Plugin.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"
#include "ui/fonts/FontId.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Controls.h"

#include <cstdint>

namespace {

constexpr long long WaitDimDelayMs = 500;
constexpr long long WaitDimMs = 1000;
/// So that a tap meant for the game does not end it before the message has been read.
constexpr long long ErrorLockMs = 2000;

void leaveGame()
{
    try {
        BaseScene::playSound(Sound::Click);
    } catch (const libp::error&) {
        // The error on show may be that this very file is missing; the game ends all the same.
    }
    engine::Director::instance().end();
}

} // namespace

Panel* BaseSceneEx::makeAlertDialog(const std::string& text, int size, engine::Vec2 offset)
{
    return closeOnClick(NodeBuilder::createAlertPopup(text, size, offset));
}

Panel* BaseSceneEx::makeConfirmDialog(const std::string& text, const Action& onYes, int size,
                                      engine::Vec2 offset)
{
    Panel* popup = NodeBuilder::createConfirmPopup(text, size, offset);
    closeOnClick(popup, DialogId::No);
    // Yes closes the popup just as No does; onYes is a further handler on the same button.
    closeOnClick(popup, DialogId::Yes);
    onClick(*popup, DialogId::Yes, onYes);
    return popup;
}

void BaseSceneEx::pushAlertDialog(const std::string& text, int size, engine::Vec2 offset)
{
    pushDialog(makeAlertDialog(text, size, offset));
    playSound(Sound::Alert);
}

void BaseSceneEx::pushConfirmDialog(const std::string& text, const Action& onYes, int size,
                                    engine::Vec2 offset)
{
    pushDialog(makeConfirmDialog(text, onYes, size, offset));
    playSound(Sound::Planet);
}

void BaseSceneEx::swapAlertDialog(const std::string& text)
{
    // The text is captured by value, so the builder still works if it is run after this call has
    // returned.
    swapDialog([this, text] { return makeAlertDialog(text); });
    playSound(Sound::Alert);
}

void BaseSceneEx::swapConfirmDialog(const std::string& text, const Action& onYes)
{
    swapDialog([this, text, onYes] { return makeConfirmDialog(text, onYes); });
    playSound(Sound::Planet);
}

Panel* BaseSceneEx::pushPendingDialog()
{
    Panel* popup = NodeBuilder::createWaitPopup();
    pushDialog({.panel = popup, .sound = Sound::Click, .shadow = true});
    // None is added behind the placeholder of a refused swap.
    Node* shadow = getShadow();
    if (!shadow)
        return popup;
    // The shadow starts out invisible, so a wait of less than 500 ms does not darken the screen.
    // After that it fades in over 1000 ms; at a ratio of 0.5 it has half of DimOpacity.
    shadow->setOpacity(0);
    animateAfter(shadow, WaitDimDelayMs, WaitDimMs, [shadow](float ratio, bool /*last*/) {
        shadow->setOpacity(static_cast<int>(DimOpacity * ratio));
    });
    return popup;
}

void BaseSceneEx::pushPendingDialog(const Condition& ready, const Action& then)
{
    pushPendingDialog();
    // ready is asked only while the animation count is zero, so the popup is not closed in the
    // middle of an animation. A condition that holds for a moment only may therefore be missed.
    const auto isOver = [this, ready] { return getAnimationStack() == 0 && ready(); };
    when(this, isOver, [this, then] {
        popDialog();
        if (!then)
            return;
        // A task added now would be asked on this very frame.
        const std::uint64_t closingFrame = engine::Director::instance().getFrameCount();
        // With the popup closed in frame 100, then runs in frame 101 at the earliest, and not
        // before the animation count is back at zero.
        const auto isLater = [this, closingFrame] {
            return engine::Director::instance().getFrameCount() > closingFrame && getAnimationStack() == 0;
        };
        when(this, isLater, then);
    });
}

void BaseSceneEx::pushQuitDialog(Panel* popup)
{
    Routes::pushCheck();
    onClick(*popup, DialogId::No, [] { Plugin::instance()->unscheduleLocalNoti(); });
    // Yes does not go through closeOnClick: it plays the closing animation itself, and the game
    // ends when that has finished.
    onClick(*popup, DialogId::Yes, [this, popup] {
        playSound(Sound::Click);
        playAnimation(popup, Tween::PopOut, AniParam::DialogMs,
                      [](Node*) { engine::Director::instance().end(); });
    });
    pushDialog(closeOnClick(popup, DialogId::No));
}

void BaseSceneEx::showErrorMessage(const std::string& message)
{
    // The first message stays on show; a later one is dropped before it reaches the log.
    if (errorShown)
        return;
    libp::log("BSE_showErrorMessage() %0", message);
    errorShown = true;
    Routes::pushCheck();

    Node* cover = addChild(createScreenCover(), SceneZ::ErrorOverlay);
    place(*cover, NodeBuilder::buildTextNode(FontId::Body, message), centered());
    Button* tapArea = place(*cover, Button::create(getVisibleSize()));
    tapArea->on_pressed += [](Button*) { leaveGame(); };
    // The surface must be pushed before the node is added, since addSurfaceNode registers with the
    // top surface.
    pushSurface();
    addSurfaceNode(ErrorOverlayKey, tapArea);
    // A surface passes over nodes that are not touchable, so taps reach nothing until the lock has
    // run out.
    tapArea->setTouchable(false);
    after(this, ErrorLockMs, [tapArea] { tapArea->setTouchable(true); });
}
