/*
 * Drives a scene with scripted touches, a clock that the test moves and a shell whose answers it
 * picks, then compares what was recorded. Touches pass the input gate to the top surface, whose
 * nodes are registered under integer keys. Buttons note clicks and cancels as events; takeEvents
 * returns and empties them, so a check covers what came after the previous one.
 */
#include "engine/input/EventDispatcher.h"
#include "scenes/base/EmptySceneFixture.h"
#include "services/shell/ShellSignals.h"
#include "support/ErrorMatchers.h"
#include "support/SoundLog.h"
#include "ui/textures/TextureBank.h"

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr Vec2 Here{300, 300};
constexpr Vec2 There{700, 300};

using Scene = EmptySceneFixture;

TEST_F(Scene, ATouchReachesTheNewestTouchableNodeOfTheTopSurface)
{
    addButton(1, Here);
    Button* upper = addButton(2, Here);
    addButton(3, There);
    tapAt(Here);
    upper->setTouchable(false);
    tapAt(Here);
    // The touch begins on button 3 and ends elsewhere: 3 reports a cancel, and button 1 under the
    // lifted finger gets nothing.
    drag(There, Here);
    EXPECT_THAT(takeEvents(), ElementsAre("click 2", "click 1", "cancel 3"));

    scene().getSurfaceBack().set_focused(3);
    tapAt(Here);
    tapAt(There);
    scene().getSurfaceBack().unset_focused();
    EXPECT_THAT(takeEvents(), ElementsAre("click 3"));

    scene().pushSurface();
    tapAt(Here);
    // Key 1 is free on the new surface, as keys belong to a surface. Taking the button off its
    // parent leaves its entry, so key 1 is refused below.
    addButton(1, There)->removeFromParent();
    tapAt(There);
    EXPECT_THAT(takeEvents(), IsEmpty());

    EXPECT_THAT([&] { addButton(1, There); }, FailsWith("key exists! - 1"));
    EXPECT_THAT([&] { scene().getSurfaceBack().set_focused(9); }, FailsWith("Key is not found!"));
}

// Were the entry removed by its node, the other key's entry would go, and the touch would reach the node
// under the removed key, whose end then finds no node.
TEST_F(Scene, ANodeUnderTwoKeysKeepsTheOtherWhenOneIsRemoved)
{
    Button* button = addButton(1, Here);
    scene().addSurfaceNode(2, button);
    scene().removeSurfaceNode(1);
    tapAt(Here);
    EXPECT_THAT(takeEvents(), ElementsAre("click 1"));
    EXPECT_EQ(scene().getSurfaceBack().get(1), nullptr);
    EXPECT_EQ(scene().getSurfaceBack().get(2), button);
}

// The shell's callbacks look the current scene up on their own thread: one that is gone must not be found.
TEST_F(Scene, ASceneThatIsGoneIsNoLongerTheCurrentOne)
{
    struct Bare : BaseScene {};
    const BaseScene* bare = engine::create<Bare>();
    EXPECT_EQ(BaseScene::getCurrentScene(), bare);
    // Nothing here holds the new scene, so it is gone after this step and the pointer must not be
    // followed any more.
    step();
    EXPECT_EQ(BaseScene::getCurrentScene(), nullptr);
}

TEST_F(Scene, ACancelledTouchReachesNoNode)
{
    addButton(1, Here);
    input().touchBegan(Here);
    input().cancelTouches();
    input().touchEnded(Here);
    EXPECT_THAT(takeEvents(), IsEmpty());
    tapAt(Here);
    EXPECT_THAT(takeEvents(), ElementsAre("click 1"));
}

TEST_F(Scene, TheGateDecidesWhenATouchBegins)
{
    addButton(1, Here);
    // Returns whether a touch gave any event when meanwhile runs between its begin and its end,
    // and empties the events for the next call.
    const auto touchAround = [&](const std::function<void()>& meanwhile) {
        input().touchBegan(Here);
        meanwhile();
        input().touchEnded(Here);
        return !takeEvents().empty();
    };
    EXPECT_TRUE(touchAround([&] { scene().pushAnimationStack(); }));
    // Begins while the animation runs, so it is lost although the animation ends before the finger
    // lifts. The next one begins exactly GraceMs after that and is still refused; one millisecond
    // later touches pass.
    EXPECT_FALSE(touchAround([&] {
        scene().popAnimationStack();
        clock.advance(InputGate::GraceMs);
    }));
    EXPECT_FALSE(touchAround([&] { clock.advance(1); }));
    EXPECT_TRUE(touchAround([&] { scene().setBlockInput(libp::now()); }));
    EXPECT_FALSE(touchAround([&] { clock.advance(1); }));
    // The old surface is on top again when the finger lifts, but the touch does not outlive the
    // change.
    EXPECT_FALSE(touchAround([&] {
        scene().pushSurface();
        scene().popSurface();
    }));
    EXPECT_FALSE(touchAround([&] { scene().removeSurfaceNode(1); }));
    EXPECT_THAT([&] { scene().popAnimationStack(); }, FailsWith("anistack is zero."));
}

TEST_F(Scene, TheBackKeyGoesByTheFirstRuleThatFits)
{
    scene().pushAlertDialog("picker");
    pressBack();
    EXPECT_EQ(dialogCount(), 1);
    scene().backClosesDialog(true);
    pressBack();
    EXPECT_EQ(dialogCount(), 0);

    scene().showErrorMessage("broken");
    // During the tutorial the back key asks the shell to quit, and this comes before the rule that
    // ends a scene showing an error.
    session().tutorial().stage = TutorialStage::Mine;
    pressBack();
    EXPECT_THAT(shell.sent(shell::code::Quit), SizeIs(1));
    EXPECT_FALSE(hasEnded());
    session().tutorial() = {};
    pressBack();
    EXPECT_TRUE(hasEnded());
}

TEST_F(Scene, TheErrorOverlayShowsOnceAndUnlocksAfterTwoSecondsOfGameTime)
{
    addButton(1, Here);
    scene().showErrorMessage("first");
    scene().showErrorMessage("second");
    EXPECT_THAT(texts(), ElementsAre("first"));

    stayAway(60'000);
    // The minute away does not count: 1900 ms of steps are 100 short of two seconds, so this tap
    // does nothing.
    stepAfter(1900);
    tapAt(Here);
    EXPECT_FALSE(hasEnded());
    stepAfter(100);
    std::vector<std::string> clicks;
    engine::Audio::instance().setObserver([&](const std::string& name, bool) {
        clicks.push_back(name + (hasEnded() ? " after the end" : " before the end"));
    });
    input().touchBegan(Here);
    // The observer refers to locals of this test, so it is removed before they go.
    engine::Audio::instance().setObserver({});
    EXPECT_TRUE(hasEnded());
    EXPECT_THAT(clicks, ElementsAre("snd_click.mp3 before the end"));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Scene, ANavigationFadesOutAndKeepsMusicAndPayload)
{
    const SoundLog sounds;
    // Holds the scene, which is still read after the next one has replaced it.
    const engine::Ref<BaseSceneEx> old = &scene();
    payload().index(4);
    old->navigate(Route::Level);
    EXPECT_FALSE(old->canAcceptInput());
    stepAfter(100);
    // Half of a 200 ms fade: 255 * 100 / 200 = 127.5, cut to 127. The five seconds away are not
    // counted, so the surface goes at 100 + 99 + 1 ms.
    EXPECT_EQ(old->getChildren().back()->getOpacity(), 127);
    stayAway(5000);
    stepAfter(99);
    EXPECT_EQ(old->getSurfaceCount(), 1);
    stepAfter(1);
    EXPECT_EQ(old->getSurfaceCount(), 0);

    waitForScene(Route::Level);
    EXPECT_FALSE(old->isRunning());
    EXPECT_EQ(payload().index(), 4);
    // Lobby adds no sound, being the music already on; None between the two Plays makes the second
    // start anew.
    for (const Sound::File music : {Music::Lobby, Music::Play, Sound::None, Music::Play})
        BaseScene::playBackgroundMusic(music);
    EXPECT_THAT(sounds.names(), ElementsAre("bgm_play.mp3", "bgm_play.mp3"));
}

TEST_F(Scene, ASheetSetIsCountedBeforeItLoads)
{
    TextureBank& bank = *TextureBank::instance();
    BaseSceneEx::setSheetSet(1);
    BaseSceneEx::setSheetSetOfPlanet(5);
    EXPECT_EQ(session().sheets_set(), 2);
    EXPECT_FALSE(bank.get("bg_play_set1.jpg"));

    EXPECT_THAT([] { BaseSceneEx::setSheetSet(3); }, FailsWith("bg_play_set3.jpg"));
    // The number is stored before the sheets load, so it stays 3 after the failure, while the
    // sheets of set 2 are already gone and must be loaded again.
    EXPECT_EQ(session().sheets_set(), 3);
    EXPECT_FALSE(bank.get("sheet_play_path_set2.plist"));
    BaseSceneEx::setSheetSet(2);
    EXPECT_TRUE(bank.get("sheet_play_path_set2.plist"));
}

TEST_F(Scene, OneAnswerOfTheShellPaysOnce)
{
    shell.video = shell.purchase = ScriptedShell::Answer::Never;
    scene().showRewardedVideo(shell::placement::RewardVideo, noting("unanswered video"));
    scene().purchase("first", noting("unanswered purchase"));
    stepFor(1000);
    EXPECT_FALSE(scene().canAcceptInput());

    shell.video = shell.purchase = ScriptedShell::Answer::Yes;
    scene().showRewardedVideo(shell::placement::RewardVideo, noting("video"));
    scene().purchase("second", noting("purchase"));
    settle();
    // The callbacks of the unanswered calls are dropped: the later answers run only the later
    // ones.
    EXPECT_THAT(takeEvents(), ElementsAre("video", "purchase"));

    shell.video = shell.purchase = ScriptedShell::Answer::No;
    scene().showRewardedVideo(shell::placement::RewardVideo, noting("video"));
    scene().purchase("third", noting("purchase"));
    settle();
    EXPECT_THAT(texts(), ElementsAre(localized("ad_is_aborted"), localized("purchase_is_canceled")));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Scene, AVideoAnswerIsActedOnAtOnceAlsoWhileAnAnimationRunsAndPaysOnce)
{
    shell.video = ScriptedShell::Answer::Yes;
    scene().pushAnimationStack();
    scene().showRewardedVideo(shell::placement::RewardVideo, noting("video"));
    stepFor(1000);
    EXPECT_THAT(takeEvents(), ElementsAre("video"));
    scene().popAnimationStack();
    stepFor(1000);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Scene, TheDriverNoticesWhatAPlayerCouldNotSeeOrTap)
{
    scene().pushAlertDialog(localized("no_such_key"));
    settle();
    EXPECT_THAT(takeProblems(), ElementsAre("no text for the key no_such_key"));
    // The button's own flag is untouched, yet a hidden parent hides it, and tap throws instead of
    // pressing it.
    node(DialogId::Close).getParent()->setVisible(false);
    EXPECT_THROW(tap(DialogId::Close), std::runtime_error);
    EXPECT_THROW(waitForScene(Route::Editor), std::runtime_error);
}

TEST(NavigatePayload, SafeGettersFallBackAndBitsAreSetInPlace)
{
    NavigatePayload payload;
    // outfit has the wrong type and life is absent: the safe getters give a default for both, the
    // plain ones throw.
    payload.insert_override("outfit", "of another kind");
    EXPECT_EQ(payload.outfit_safe(), 0);
    EXPECT_EQ(payload.life_safe(), NavigatePayload::NewPlay);
    EXPECT_EQ(payload.lastscene_safe(), LastSceneType::Lobby);
    EXPECT_THROW(payload.outfit(), std::bad_cast);
    EXPECT_THROW(payload.life(), std::out_of_range);

    payload.lastscene(LastSceneType::Level);
    EXPECT_EQ(payload.lastscene_safe(), LastSceneType::Level);
    payload.starting_item(1);
    payload.starting_item().cast_mutable().set(2);
    EXPECT_EQ(payload.get<int>("starting_item"), 0b101);
}

// A template, since a missing trophy() then makes the concept false, where in ordinary code it
// would not compile.
template <typename Payload>
concept ReadsTrophies = requires(const Payload& payload)
{
    payload.trophy();
};

TEST(NavigatePayload, TheTrophiesAreOnlyWrittenForTheNextScene)
{
    NavigatePayload payload;
    payload.trophy(1200);
    EXPECT_EQ(payload.get<int>("trophy"), 1200);
    // No scene reads them back from the hand-over; the opponent's record holds them.
    static_assert(!ReadsTrophies<NavigatePayload>);
}

} // namespace
