/*
 * Drives a scene's dialog stack with taps and exact time steps, and compares the dialog count, the
 * surface count and the children of the dialog layer after a move. Opening a dialog normally puts
 * a shadow and a panel into that layer. Closing lowers the count at once, while the panel stays
 * until its tween has run, so many checks sit between those two moments, where other dialogs open,
 * swap or fail. The last two tests turn to the tweens themselves: their poses, and the input block
 * that a running one holds.
 */
#include "scenes/base/EmptySceneFixture.h"
#include "scenes/base/screenCover.h"
#include "support/ErrorMatchers.h"
#include "support/SoundLog.h"

using engine::Node;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Dialogs : public EmptySceneFixture {
protected:
    // Goes through the layer without a null check, so the layer must exist by the time this is
    // called.
    const auto& dialogLayer() { return scene().getLayer(SceneZ::Dialogs)->getChildren(); }

    // Settles first, because a closing panel leaves the count before it leaves the layer. The one
    // surface that remains is the scene's own.
    void expectNothingLeft()
    {
        settle();
        EXPECT_EQ(dialogCount(), 0);
        EXPECT_EQ(scene().getSurfaceCount(), 1);
        EXPECT_TRUE(dialogLayer().empty());
        EXPECT_THAT([&] { scene().getShadow(); }, FailsWith("DialogStack is zero!"));
    }
};

TEST_F(Dialogs, PopupsStackAndAnswer)
{
    const SoundLog sounds;
    addButton(1, {50, 50});
    scene().pushConfirmDialog("sure?", noting("yes"));
    scene().pushAlertDialog("note");
    tapAt({50, 50});
    tap(DialogId::Close);
    tap(DialogId::No);
    EXPECT_THAT(events, IsEmpty());
    // An opening logs two sounds, a click and the dialog's own, and an answer logs one click. Two
    // openings and two answers make the six, so the tap on the covered button adds none.
    EXPECT_THAT(sounds.names(), ElementsAre("snd_click.mp3", "snd_planet.mp3", "snd_click.mp3",
                                            "snd_alert.mp3", "snd_click.mp3", "snd_click.mp3"));

    scene().pushConfirmDialog("sure?", noting("yes"));
    tap(DialogId::Yes);
    EXPECT_THAT(events, ElementsAre("yes"));
    expectNothingLeft();
    EXPECT_THAT([&] { scene().popDialog(); }, FailsWith("BaseScene::popDialog() DialogStack is zero!"));
}

TEST_F(Dialogs, ARefusalKeepsWhatWasAddedBeforeIt)
{
    Panel* refused = scene().makeAlertDialog("refused");
    // Counted after the panel is made, so that the comparison below covers the push alone.
    const int surfaces = scene().getSurfaceCount();
    EXPECT_THAT([&] { scene().pushDialog({.panel = refused, .animation = DialogAnimation{}}); },
                FailsWith("BaseScene::pushDialog() animation is not supported."));
    ASSERT_NE(scene().getLayer(SceneZ::Dialogs), nullptr);
    // The shadow and the panel went in before the animation was refused. The surface and the count
    // come after that point, so both are unchanged.
    ASSERT_EQ(dialogLayer().size(), 2);
    EXPECT_EQ(scene().getShadow(), dialogLayer()[0].get());
    EXPECT_EQ(dialogLayer()[1].get(), refused);
    EXPECT_EQ(scene().getSurfaceCount(), surfaces);
    EXPECT_EQ(dialogCount(), 0);

    // A swap with nothing to close leaves its placeholder, behind which no dialog adds a shadow.
    EXPECT_THAT([&] { scene().swapAlertDialog("never"); },
                FailsWith("BaseScene::popDialog() DialogStack is zero!"));
    EXPECT_EQ(scene().getShadow(), nullptr);
    scene().pushAlertDialog("later");
    scene().pushPendingDialog();
    // Two children remain from the refused push, and the two new dialogs add a panel each: 2 + 2 =
    // 4.
    EXPECT_EQ(dialogLayer().size(), 4);
    EXPECT_EQ(scene().getShadow(), nullptr);
}

TEST_F(Dialogs, OneThatOpensWhileAnotherClosesStaysUsable)
{
    Panel* lowest = scene().makeAlertDialog("lowest");
    scene().pushDialog(lowest);
    // Declared ahead of the lambda, which captures it by reference and reads it when Yes is
    // tapped, after the assignment.
    Panel* confirm = nullptr;
    confirm = scene().makeConfirmDialog("sure?", [&] {
        // The closing one's surface is still the top one.
        EXPECT_EQ(dialogCount(), 1);
        EXPECT_EQ(scene().getDialog(), confirm);
        scene().pushAlertDialog("at once");
    });
    scene().pushDialog(confirm);
    tap(DialogId::Yes);
    settle();
    EXPECT_THAT(texts(), ElementsAre("lowest", "at once"));
    // A shadow and a panel for `lowest`, then the same for the new dialog, whose shadow is
    // therefore child 2.
    ASSERT_EQ(dialogLayer().size(), 4);
    EXPECT_EQ(scene().getShadow(), dialogLayer()[2].get());

    // Closes the lower dialog out of turn; the Close tap that follows must still reach the upper
    // one.
    scene().closeDialog(lowest);
    tap(DialogId::Close);
    expectNothingLeft();
}

TEST_F(Dialogs, TheClosingCallbacksFrameTheTweenAndMayOpenAnother)
{
    PushDialogParams params = PushDialogParams::standard(scene().makeAlertDialog("first"));
    // The closing tween and its sound have started by then.
    const SoundLog sounds;
    int tweensAtClosing = 0;
    params.onClosing = [&](Panel*) {
        tweensAtClosing = scene().getAnimationStack();
        EXPECT_THAT(sounds.names(), ElementsAre("snd_click.mp3", "snd_click.mp3"));
        scene().pushAlertDialog("second");
    };
    // Notes "closed" if the panel still belongs to the running scene, so the callback has to come
    // before the removal.
    params.onClosed = [&](Panel* panel) { events.push_back(panel->isRunning() ? "closed" : "gone"); };
    scene().pushDialog(params);
    scene().addMarkedNode(BaseSceneEx::FirstDialogMark, params.panel);
    // Lets the opening tween end, so that the one tween counted at the closing is the closing
    // tween.
    settle();

    scene().popDialog();
    // No frame has passed since `popDialog`, so the closing callback ran inside that call.
    EXPECT_EQ(tweensAtClosing, 1);
    EXPECT_EQ(dialogCount(), 1);
    // The mark is gone as soon as the closing starts, although the panel itself is still there.
    EXPECT_EQ(scene().getMarkedNode(BaseSceneEx::FirstDialogMark), nullptr);
    stepAfter(AniParam::DialogMs - 1);
    EXPECT_THAT(events, IsEmpty());
    stepAfter(1);
    EXPECT_THAT(events, ElementsAre("closed"));
    tap(DialogId::Close);
    expectNothingLeft();
}

TEST_F(Dialogs, ASwapKeepsTheShadowEvenIfAnotherDialogComesBetween)
{
    scene().pushAlertDialog("old");
    settle();
    Node* shadow = scene().getShadow();
    scene().swapAlertDialog("new");
    // The swap is pending and the top of the stack has no shadow, while the old shadow node stays
    // in the scene for the new dialog.
    EXPECT_EQ(scene().getShadow(), nullptr);
    scene().pushAlertDialog("between");
    // Checked on each poll, so a shadow that was removed and added again in between would be
    // noticed.
    waitUntil([&] {
        EXPECT_TRUE(shadow->isRunning());
        return showsText("new");
    });
    EXPECT_THAT(texts(), ElementsAre("between", "new"));
    ASSERT_EQ(dialogLayer().size(), 4);
    // Third of four children: one child lies over the kept shadow, and "between" keeps its place
    // before "new".
    EXPECT_EQ(dialogLayer()[2].get(), shadow);

    tap(DialogId::Close);
    tap(DialogId::Close);
    expectNothingLeft();
}

TEST_F(Dialogs, TheWaitPopupShowsLateAndClosesWhenReady)
{
    bool ready = false;
    int asked = 0;
    const auto isReady = [&] {
        ++asked;
        return ready;
    };
    scene().pushPendingDialog(isReady, noting("then"));
    stepAfter(499);
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_EQ(scene().getShadow()->getOpacity(), 0);
    // 499 + 501 makes 1,000 ms since the push: the text is up, but the shadow is just halfway to
    // its full dimming.
    stepAfter(501);
    EXPECT_THAT(texts(), ElementsAre("Processing..."));
    EXPECT_EQ(scene().getShadow()->getOpacity(), DimOpacity / 2);

    ready = true;
    // An unrelated tween of 100 ms on an empty node. While it runs, the popup does not ask whether
    // it may close, so the count of questions stands still for 99 ms.
    scene().playAnimation(scene().addChild(Node::create()), Tween::Grow, 100);
    const int askedBefore = asked;
    stepAfter(99);
    EXPECT_EQ(asked, askedBefore);
    waitUntil([&] { return dialogCount() == 0; });
    // `then` comes on a later frame than the closing.
    EXPECT_THAT(events, IsEmpty());
    step();
    EXPECT_THAT(events, ElementsAre("then"));
    expectNothingLeft();
}

TEST_F(Dialogs, TweensPassThroughTheirPoses)
{
    Node* box = place(scene(), Panel::create({200, 100}));
    // Applies a ratio directly to the box, with no time passing, so each expectation below is
    // independent of the one before.
    const auto poseAt = [&](Tween type, float ratio, ScreenEdge edge = ScreenEdge::Unset) {
        AniParam::slide(box, type, edge, -56).apply(ratio);
        return box;
    };
    EXPECT_FLOAT_EQ(poseAt(Tween::Grow, 0.5F)->getScaleX(), 0.75F);
    EXPECT_FLOAT_EQ(poseAt(Tween::Shrink, 0.5F)->getScaleX(), 0.25F);
    // The pop tweens are not monotonic: PopIn is already past full size, at 1.2, after three
    // quarters of its way.
    EXPECT_FLOAT_EQ(poseAt(Tween::PopIn, 0.75F)->getScaleX(), 1.2F);
    EXPECT_FLOAT_EQ(poseAt(Tween::PopOut, 0.625F)->getScaleX(), 0.9F);
    EXPECT_FLOAT_EQ(poseAt(Tween::Rise, 0.8F)->getPosition().y, 412.5F);
    // The box is 100 high and placed by its centre, so at y = -50 its top edge just touches the
    // bottom of the screen.
    EXPECT_FLOAT_EQ(poseAt(Tween::Sink, 1)->getPosition().y, -50);
    // At the full ratio half the box's size counts, -56 + 200 / 2 = 44; at ratio 0.5 a quarter
    // does, 1334 - 56 - 200 / 4 = 1228.
    EXPECT_FLOAT_EQ(poseAt(Tween::SlideIn, 1, ScreenEdge::Left)->getPosition().x, -56 + 100);
    EXPECT_FLOAT_EQ(poseAt(Tween::SlideIn, 0.5F, ScreenEdge::Right)->getPosition().x, 1334 - 56 - 50);
    EXPECT_FLOAT_EQ(poseAt(Tween::SlideOut, 1, ScreenEdge::Top)->getPosition().y, 750 - 56 + 50);
    EXPECT_FLOAT_EQ(poseAt(Tween::SlideOut, 0.5F, ScreenEdge::Bottom)->getPosition().y, -56 + 25);
    // The edge is left at Unset here, which a slide cannot use.
    EXPECT_THAT([&] { poseAt(Tween::SlideOut, 0); }, FailsWith("direction is not valid."));
    EXPECT_THAT([&] { scene().playAnimation(box, Tween{}, 1); }, FailsWith("anitype is not implemented."));
}

TEST_F(Dialogs, ATweenGivesItsBlockBackHoweverItEnds)
{
    Node* marked = scene().addChild(Node::create());
    scene().addMarkedNode(1, marked);
    scene().playAnimation(marked, Tween::Grow, 1000, noting("finished"));
    EXPECT_EQ(scene().getAnimationStack(), 1);
    // Removing the node in mid-tween must lift the block at once, without the callback; the empty
    // `events` at the end covers that too.
    marked->removeFromParent();
    EXPECT_EQ(scene().getAnimationStack(), 0);

    // These two end with the scene and after it, which the sanitizers watch.
    const engine::Ref<Node> survivor = Node::create();
    scene().playAnimation(survivor, Tween::Grow, 1000, noting("finished"));
    scene().playAnimation(scene().addChild(Node::create()), Tween::Grow, 10'000, noting("finished"));
    goTo(Route::Level);
    EXPECT_THAT(events, IsEmpty());
    // `scene()` is the new scene by now; no block of the old one may have carried over.
    EXPECT_TRUE(scene().canAcceptInput());
}

} // namespace
