/*
 * Opens, closes and swaps dialogs, each made of a panel, an input surface, an entry on
 * `dialogStack` and usually a shadow. Opening builds a closure that knows how to undo exactly that
 * dialog; every way of closing ends in `closeDialogAt`, which takes the entry off and runs the
 * closure. The panel, shadow and surface go later, in `removeDialog`, once the closing tween has
 * ended. A shadow is matched to its dialog by owner, not by position, which lets dialogs close in
 * any order and lets a swap keep the shadow for the next one.
 */
#include "foundation/error.h"
#include "scenes/base/BaseSceneEx.h"
#include "scenes/base/screenCover.h"
#include "ui/widgets/Controls.h"

#include <algorithm>

using engine::Node;

namespace {

struct DialogTweens {
    Tween opening;
    Tween closing;
};

DialogTweens tweensOf(DialogAnimation animation)
{
    switch (animation) {
    case DialogAnimation::Grow: return {Tween::Grow, Tween::Shrink};
    case DialogAnimation::Pop: return {Tween::PopIn, Tween::PopOut};
    case DialogAnimation::Rise: return {Tween::Rise, Tween::Sink};
    case DialogAnimation::PopInShrinkOut: return {Tween::PopIn, Tween::Shrink};
    case DialogAnimation::None: return {Tween::None, Tween::None};
    }
    throw libp::error("BaseScene::pushDialog() animation is not supported.");
}

void setStartPose(Panel& panel, DialogAnimation animation)
{
    const engine::Vec2 centre = BaseScene::getVisibleSize().center();
    // A rising panel starts at full size with its height negated: on a visible size of 480 by 800
    // it starts at (240, -400) and has (240, 400) as the centre.
    if (animation == DialogAnimation::Rise) {
        panel.setPosition(centre.x, -centre.y);
    } else {
        panel.setPosition(centre);
        // Without a tween nothing would scale the panel up later, so it must start at 1.
        panel.setScale(animation == DialogAnimation::None ? 1 : 0);
    }
}

void playDialogSound(const PushDialogParams& params)
{
    if (params.animation != DialogAnimation::None)
        BaseScene::playSound(params.sound);
}

void requireDialog(int depth)
{
    if (depth == 0)
        throw libp::error("BaseScene::popDialog() DialogStack is zero!");
}

} // namespace

Node& BaseSceneEx::getDialogLayer()
{
    Node* layer = getLayer(SceneZ::Dialogs);
    return layer ? *layer : *addLayer(SceneZ::Dialogs);
}

void BaseSceneEx::pushDialog(const PushDialogParams& params)
{
    openDialog(params, nullptr);
}

void BaseSceneEx::openDialog(const PushDialogParams& params, Node* keptShadow)
{
    if (keptShadow)
        reuseShadow(keptShadow);
    else
        pushShadow(params.shadow);
    // `pushShadow` may have added nothing and left a placeholder without a node on top. That one
    // must get no owner, or `removeDialog` would find it and call through a null node.
    if (shadowStack.back().node)
        shadowStack.back().owner = params.panel;
    Panel& panel = *getDialogLayer().addChild(params.panel);

    const DialogTweens tweens = tweensOf(params.animation);
    setStartPose(panel, params.animation);
    // The id is kept for the closing, as other surfaces may lie above by then. `addSurfaceNode`
    // works on the top surface, so it has to follow directly.
    const BaseSceneSurface::Id surface = pushSurface();
    addSurfaceNode(DialogKey, params.panel);
    playAnimation(params.panel, tweens.opening, AniParam::DialogMs);
    playDialogSound(params);

    // The closing tween starts first, then the sound, then `onClosing`; a dialog that does not move is gone
    // once `onClosing` has run.
    const auto close = [this, params, surface, closing = tweens.closing] {
        // Everything is captured by value, because the tween calls this long after `openDialog`
        // and the caller's `params` are gone.
        const auto remove = [this, params, surface](Node*) { removeDialog(params, surface); };
        if (closing == Tween::None) {
            if (params.onClosing)
                params.onClosing(params.panel);
            remove(params.panel);
            return;
        }
        playAnimation(params.panel, closing, AniParam::DialogMs, remove);
        playDialogSound(params);
        if (params.onClosing)
            params.onClosing(params.panel);
    };
    dialogStack.push_back({close, params.panel});
}

// `onClosed` runs first, while the panel, its shadow and its surface are all still in place.
void BaseSceneEx::removeDialog(const PushDialogParams& params, BaseSceneSurface::Id surface)
{
    if (params.onClosed)
        params.onClosed(params.panel);
    // Finds nothing if a swap has taken the shadow over, since that clears the owner; the shadow
    // then stays on the layer.
    if (const auto own = std::ranges::find(shadowStack, params.panel, &Shadow::owner);
        own != shadowStack.end()) {
        own->node->removeFromParent();
        shadowStack.erase(own);
    }
    params.panel->removeFromParent();
    popSurface(surface);
}

void BaseSceneEx::popDialog()
{
    requireDialog(getDialogStack());
    closeDialogAt(getDialogStack() - 1);
}

bool BaseSceneEx::popDialogOr(const Action& otherwise)
{
    if (getDialogStack() > 0)
        popDialog();
    else
        otherwise();
    return true;
}

void BaseSceneEx::closeDialog(const Panel* panel)
{
    const auto open =
        std::ranges::find(dialogStack, panel, [](const DialogFinalizer& entry) { return entry.panel.get(); });
    // The null test matters: a dialog put up by hand may have an entry with a null panel, which a
    // null argument would match.
    if (panel && open != dialogStack.end())
        closeDialogAt(static_cast<int>(open - dialogStack.begin()));
}

void BaseSceneEx::closeDialogAt(int position)
{
    // Marks go by position: the lowest dialog has 1230010, the third 1230012. Erasing an id that
    // was never marked does nothing.
    removeMarkedNode(FirstDialogMark + position);
    // Moved into a local so that the closure and its counted panel outlive the call, even when a
    // callback changes `dialogStack` or the panel leaves the tree.
    const DialogFinalizer entry = std::move(dialogStack[position]);
    dialogStack.erase(dialogStack.begin() + position);
    entry.close();
}

Panel* BaseSceneEx::closeOnClick(Panel* panel, int button)
{
    // Goes by panel rather than closing the top dialog, so a click on a dialog that has already
    // left the stack does nothing.
    onClick(*panel, button, [this, panel] { closeDialog(panel); });
    return panel;
}

void BaseSceneEx::swapDialog(const PanelFactory& factory, const PushDialogParams& params)
{
    if (dialogStack.empty())
        shadowStack.push_back({.awaitsSwap = true});
    requireDialog(getDialogStack());
    engine::Ref<Node> keptShadow;
    const Panel* leavingPanel = dialogStack.back().panel;
    if (const auto shadow = std::ranges::find(shadowStack, leavingPanel, &Shadow::owner);
        leavingPanel && shadow != shadowStack.end()) {
        // Has to happen before `popDialog`: a dialog without a tween is removed inside that call
        // and would take its shadow along. The counted reference keeps the node alive until the
        // swap. If the leaving dialog owns no shadow, it stays null and `openDialog` asks for a
        // new one.
        keptShadow = shadow->node;
        *shadow = {.node = keptShadow, .awaitsSwap = true};
    }
    popDialog();
    // The factory is not called until the closing tween has ended, so the new panel is built from
    // the state at that moment.
    whenIdle([this, factory, params, keptShadow] {
        PushDialogParams next = params;
        next.panel = factory();
        openDialog(next, keptShadow);
    });
}

InteractiveNode* BaseSceneEx::getDialog()
{
    if (dialogStack.empty())
        throw libp::error("BaseSceneEx::getDialog() DialogStack is zero!");
    return getSurfaceCount() > 0 ? getSurfaceBack().get(DialogKey) : nullptr;
}

Node* BaseSceneEx::pushShadow(bool dim)
{
    if (!shadowStack.empty() && !shadowStack.back().node)
        return nullptr;
    Node* shadow = getDialogLayer().addChild(dim ? createScreenCover() : Node::create());
    shadowStack.push_back({.node = shadow});
    return shadow;
}

/// It comes to the top, because other dialogs may have opened while it waited.
void BaseSceneEx::reuseShadow(Node* shadow)
{
    shadow->moveToParent(getDialogLayer());
    // Drops the waiting entry, so the shadow is listed once and no longer awaits a swap;
    // `openDialog` then gives the new entry its owner.
    std::erase_if(shadowStack, [shadow](const Shadow& entry) { return entry.node.get() == shadow; });
    shadowStack.push_back({.node = shadow});
}

void BaseSceneEx::popShadow()
{
    if (shadowStack.empty())
        throw libp::error("BaseScene::popShadow() size is zero.");
    // A shadow that waits for a swap comes back as null and keeps its entry.
    if (Node* shadow = getShadow()) {
        shadow->removeFromParent();
        shadowStack.pop_back();
    }
}

Node* BaseSceneEx::getShadow() const
{
    if (shadowStack.empty())
        throw libp::error("BaseSceneEx::getShadow() DialogStack is zero!");
    return shadowStack.back().awaitsSwap ? nullptr : shadowStack.back().node.get();
}
