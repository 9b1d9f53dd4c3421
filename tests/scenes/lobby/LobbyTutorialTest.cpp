/*
 * Plays the guided lessons of the lobby stage by stage with the presses a player would make,
 * checking the pages, the pointing hand, the stored step and the balance. Most tests call enterAt,
 * which puts the wanted stage into the session before the lobby is built, then read to close the
 * opening pages, and only then press controls. Account changes go through prepare beforehand,
 * because the lobby reads its state on entry. The last three tests come in through a plain enter
 * instead and reach a lesson from a notice or from the mine's dialog.
 */
#include "LobbyFixture.h"
#include "builders/dialogs/UpgradeMineDialog.h"
#include "scenes/dialogs/Tutorial.h"
#include "support/SoundLog.h"

using namespace testing;

namespace {

class LobbyLesson : public LobbyFixture {
protected:
    // The tutorial flag is cleared both on the server and in the user record the game already
    // holds, so that the two agree that the lessons are unfinished. The stage must be set before
    // goTo, since the lobby picks its lesson while it is entered. beforeEntering runs last, right
    // before the change of scene, so nothing done here comes after it.
    void enterAt(int stage, const std::function<void()>& beforeEntering = {})
    {
        startEmpty();
        server.setFlag(player.id, UserFlag::Tutorial, false);
        user().flags().cast_mutable().tutorial(false);
        session().tutorial().stage = stage;
        if (beforeEntering)
            beforeEntering();
        goTo(Route::Lobby);
    }

    // Waits for each page before closing it, so a page that is missing or out of order fails here.
    // On return the last of the pages has been closed, and the lesson is free to show its pointer.
    void read(const std::vector<int>& pages)
    {
        for (const std::string& page : tutorialScript(pages)) {
            waitForText(page);
            choose(DialogId::Close);
        }
    }

    // The outfit button stands for the controls that the lesson does not point at: pressing it
    // must open nothing. Call this with no dialog open, because the count is compared with zero.
    void expectOnlyPointedControlToAnswer()
    {
        EXPECT_NE(scene().getMarkedNode(lobby::Pointer), nullptr);
        choose(lobby::OutfitButton);
        EXPECT_EQ(dialogCount(), 0);
    }

    /// The pointer rests at `at`, turned by `scale` and `rotation`, and bobs from there by `bob` and back.
    void expectPointer(engine::Vec2 at, engine::Vec2 bob, engine::Vec2 scale = {1, 1}, float rotation = 0)
    {
        // A failed ASSERT leaves only this helper, not the test that called it; it keeps the lines
        // below from using a null node.
        engine::Node* hand = scene().getMarkedNode(lobby::Pointer);
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(hand->getScaleX(), scale.x);
        EXPECT_EQ(hand->getScaleY(), scale.y);
        EXPECT_EQ(hand->getRotation(), rotation);
        float furthest = 0;
        for (int frame = 0; frame < 40; ++frame, step()) {
            const engine::Vec2 moved = hand->getPosition() - at;
            // Projects the offset from the resting place onto the bob, giving the share of the way
            // covered. With a bob of {12, -12} and an offset of {6, -6} that is (72 + 72) / (144 +
            // 144) = 0.5. The two checks below then require the offset to lie on that line, and
            // the third keeps the share between 0 and 1. The bob must not be zero, as its squared
            // length is the divisor.
            const float along = (moved.x * bob.x + moved.y * bob.y) / (bob.x * bob.x + bob.y * bob.y);
            EXPECT_NEAR(moved.x, along * bob.x, 0.01F);
            EXPECT_NEAR(moved.y, along * bob.y, 0.01F);
            EXPECT_THAT(along, AllOf(Ge(-0.01F), Le(1.01F)));
            furthest = std::max(furthest, along);
        }
        // A hand that stood still would pass all the checks in the loop with a share of 0, so it
        // must also get past the middle of its way.
        EXPECT_GT(furthest, 0.5F);
    }

    static engine::Vec2 fromCentre(float dx, float dy)
    {
        return BaseScene::getVisibleSize().center() + engine::Vec2{dx, dy};
    }

    // Ends a lesson that sends the player to the planets. The stage is read only after the level
    // scene has come up.
    void leaveForThePlanets()
    {
        expectOnlyPointedControlToAnswer();
        tap(lobby::InvadeButton);
        waitForScene(Route::Level);
        EXPECT_EQ(session().tutorial().stage, TutorialStage::ToInvasion);
    }
};

TEST_F(LobbyLesson, LeadsFromTheMineToTheEditor)
{
    enterAt(TutorialStage::Mine);
    read({10, 11});
    EXPECT_EQ(settings().tutostep(), 3);
    expectOnlyPointedControlToAnswer();
    tap(lobby::Gauge);
    read({12});
    // The emptied mine adds 1000 gold, and page 12 has been read by then.
    expectBalance(Gold + 1000, Rubies);

    expectOnlyPointedControlToAnswer();
    tap(lobby::EditorButton);
    waitForScene(Route::Editor);
    EXPECT_EQ(session().tutorial().stage, TutorialStage::Editor);
    EXPECT_EQ(settings().tutostep(), 6);
}

TEST_F(LobbyLesson, OpensItsFirstPagesBeforeTheLobbysMusicStarts)
{
    SoundLog sounds;
    enterAt(TutorialStage::Mine, [&sounds] {
        // Turns off the music that is already playing, so that the lobby's track has to start anew
        // and is logged. Clearing the log afterwards leaves just the sounds of the entry, and
        // ElementsAre then fixes their order: the page's click first, the music second.
        BaseScene::playBackgroundMusic(Sound::None);
        sounds.clear();
    });
    EXPECT_THAT(sounds.names(), ElementsAre("snd_click.mp3", "bgm_lobby.mp3"));
}

TEST_F(LobbyLesson, OpensTheMonstersPageAboveThePromotionOnTheNextFrame)
{
    // The promotion has to be set before the entry to be waiting together with the lesson. Both
    // dialogs are then open, and the page's text must be found in the front one.
    payload().promoted(true);
    enterAt(TutorialStage::MonsterUpgrade);
    settle();
    EXPECT_EQ(dialogCount(), 2);
    EXPECT_TRUE(dialogShows(tutorialScript({16}).front()));
}

TEST_F(LobbyLesson, PointsAtTheEditorFromItsOwnPlace)
{
    enterAt(TutorialStage::ToEditor);
    read({12});
    expectPointer({BaseScene::getVisibleSize().width - 200, 200}, {12, -12});
}

// Follows the hand through one whole upgrade: on the monster's plate, on the price, on the notice,
// on the dialog's close button, and last at the way out. A scale of -1 mirrors the hand on that
// axis, so the direction of the bob is given for each place separately.
TEST_F(LobbyLesson, PointsThroughTheMonsterUpgradeEachHandBobbingItsOwnWay)
{
    enterAt(TutorialStage::MonsterUpgrade);
    read({16});
    expectPointer(node(monsterButton()).getPosition() + engine::Vec2{-80, -80}, {12, 12}, {1, -1});
    choose(monsterButton());
    expectPointer(fromCentre(-150, -120), {-12, 12});
    choose(DialogId::Yes);
    choose(DialogId::Yes);
    settle();
    expectPointer(fromCentre(170, 50), {-12, 12});
    choose(DialogId::Close);
    expectPointer(fromCentre(340, 340), {12, 12}, {-1, 1});
    choose(DialogId::Close);
    expectPointer({200, 200}, {12, 12}, {-1, 1});
}

TEST_F(LobbyLesson, PointsAtTheQuestsUpsideDown)
{
    enterAt(TutorialStage::Invasion);
    read({19, 20});
    expectPointer({190, BaseScene::getVisibleSize().height - 270}, {12, -12}, {1, 1}, 180);
}

TEST_F(LobbyLesson, TwoPressesOnAnEmptyMineMoveOnOnce)
{
    // Sets the last collection an hour into the future, so the mine has nothing to give yet.
    prepare([](server::User account) { account.mine_last(libp::now() + libp::MillisPerHour); });
    enterAt(TutorialStage::Mine);
    read({10, 11});
    tap(lobby::Gauge);
    // The second press comes before the lesson has settled after the first. If both moved it on,
    // more than one dialog would be open after the two seconds.
    tap(lobby::Gauge);
    stepFor(2000);
    EXPECT_EQ(dialogCount(), 1);
}

TEST_F(LobbyLesson, ARefusedCollectionLeadsOnWithoutAnAlert)
{
    enterAt(TutorialStage::Mine);
    read({10, 11});
    refuseRequests();
    tap(lobby::Gauge);
    settle();
    // The refusal must not raise an alert. Page 12 still follows once requests are answered again,
    // and the balance shows that nothing was collected.
    EXPECT_EQ(dialogCount(), 0);
    tamper = {};
    read({12});
    expectBalance(Gold, Rubies);
    expectOnlyPointedControlToAnswer();
}

TEST_F(LobbyLesson, UpgradesTheFirstMonsterOfTheMazeAndWaitsOutRefusals)
{
    prepare([](server::User account) {
        // Marks the first monster record as emptied, so the lesson cannot simply take record 0 and
        // has to look for the first monster that really stands in the maze.
        const auto sold = account.monster_info().get(0).cast_mutable();
        sold.type(sold.Emptied);
    });
    enterAt(TutorialStage::MonsterUpgrade);
    read({16});
    EXPECT_EQ(settings().tutostep(), 7);
    expectOnlyPointedControlToAnswer();
    choose(monsterButton());

    // The first round starts the upgrade for gold, the second finishes it for rubies. Each is
    // refused once before it is allowed.
    for (int purchase = 0; purchase < 2; ++purchase) {
        refuseRequests();
        choose(DialogId::Yes);
        tamper = {};
        choose(DialogId::Close);
        // The first Close takes away the alert; this one falls on the upgrade's own dialog, which
        // must stay, so one dialog is still counted.
        choose(DialogId::Close);
        EXPECT_EQ(dialogCount(), 1);
        EXPECT_FALSE(showsText(localized("upgrade_complete")));
        choose(DialogId::Yes);
    }
    EXPECT_TRUE(dialogShows(localized("upgrade_complete")) && dialogShows("33"));
    choose(DialogId::Close);
    // The upgrade's dialog is open again after the notice, but another Yes must buy nothing: the
    // balance below shows one start for 3000 gold and one finish for a single ruby.
    choose(DialogId::Yes);
    choose(DialogId::Close);
    expectBalance(Gold - 3000, Rubies - 1);
    leaveForThePlanets();
}

TEST_F(LobbyLesson, ShowsABareCapsuleAfterTheFirstPurchaseAndTheNewLevelAfterTheSecondWhateverTheyCost)
{
    prepare([](server::User account) {
        // An upgrade that is already running turns the usual order of payment round: the first Yes
        // finishes it and the second starts the next one.
        account.monster_upgrade(
            UpgradeBaseRef<false>::create(0, libp::now(), libp::now() + libp::MillisPerDay));
    });
    enterAt(TutorialStage::MonsterUpgrade);
    read({16});
    choose(monsterButton());
    ASSERT_EQ(user().monster_upgrade().index(), 0);

    // Finished for rubies, yet still in its capsule at its old level.
    choose(DialogId::Yes);
    EXPECT_EQ(user().monster_upgrade().index(), NoUpgrade);
    // Levels are stored from 0 and shown from 1. The record already holds 1, which would read "2",
    // but the plate keeps "1" until the second purchase.
    EXPECT_EQ(user().monster_info().get(0).level(), 1);
    EXPECT_THAT(textsOf(monsterButton()), ElementsAre("1"));
    EXPECT_FALSE(showsText(localized("upgrade_complete")));

    // Started for gold, and shown at the level of the record.
    choose(DialogId::Yes);
    EXPECT_EQ(user().monster_upgrade().index(), 0);
    EXPECT_THAT(textsOf(monsterButton()), ElementsAre("2"));
    EXPECT_TRUE(dialogShows(localized("upgrade_complete")));
}

TEST_F(LobbyLesson, SkipsTheUpgradeWithoutAMonster)
{
    // With no monster in the maze there is nothing to point at, so page 16 is followed directly by
    // the way to the planets.
    server.setMaze(player.id, simpleMaze({}));
    enterAt(TutorialStage::MonsterUpgrade);
    read({16});
    leaveForThePlanets();
}

TEST_F(LobbyLesson, EndsAfterTheQuestsWithAFullTankAndAFreshLobby)
{
    // Starts with a nearly empty tank, so that the refill at the end can be seen.
    prepare([](server::User account) { account.fuel(1); });
    enterAt(TutorialStage::Invasion);
    read({19, 20});
    expectOnlyPointedControlToAnswer();
    choose(lobby::QuestButton);
    stepFor(2000);
    // The quest's dialog stays alone until it is answered; only the Yes brings page 21.
    EXPECT_EQ(dialogCount(), 1);
    choose(DialogId::Yes);
    read({21});

    EXPECT_TRUE(dialogShows(localized("tutorial_complete")));
    tap(DialogId::Close);
    waitForScene(Route::Lobby);
    settle();
    // The end of the lessons sets the flag and enters the lobby once more, so these checks see a
    // newly built scene.
    EXPECT_TRUE(user().flags().tutorial());
    EXPECT_EQ(user().fuel(), AppConst::StartingFuel);
    EXPECT_TRUE(showsText(localized("my_planet")));
    EXPECT_EQ(find(lobby::GiftButton), nullptr);
}

TEST_F(LobbyLesson, ANewPlanetLeadsToTheEditorEvenPastANotice)
{
    // Full stars on the first planet add a quest notice behind the one for the new planet. The
    // pointer may come only after both have been closed.
    winAllStars(0);
    prepare([](server::User account) { account.planet_level(1); });
    player.prepareSettings = [](AppConf& stored) { stored.first10(true); };
    enter();
    EXPECT_TRUE(dialogShows(localized("new_planet")));
    choose(DialogId::Close);
    EXPECT_TRUE(dialogShows(localized("mission_complete")));
    choose(DialogId::Close);

    expectOnlyPointedControlToAnswer();
    tap(lobby::EditorButton);
    waitForScene(Route::Editor);
}

TEST_F(LobbyLesson, TheMinesDialogCanLeadIntoTheRecordedAttack)
{
    enter();
    choose(lobby::MineButton);
    // Starts the step directly while the mine's dialog is open. The first price press then starts
    // the upgrade, the second finishes it, and closing the notice leads to the recorded attack.
    scene<LobbyScene>().getTutorial().showTutorialStep2();
    choose(upgrade_mine::FirstPriceButton);
    choose(upgrade_mine::FirstPriceButton);
    choose(DialogId::Close);
    waitForText(tutorialScript({0}).front());
    tap(DialogId::Close);
    waitForScene(Route::Play);
    EXPECT_EQ(payload().playmode(), PlayMode::Replay);
    EXPECT_EQ(session().tutorial().stage, TutorialStage::Replay);
    EXPECT_GT(session().replay().count(), 0);
}

TEST_F(LobbyLesson, TheRecordedAttackFollowsAlsoAHeldPressOnTheMinesNotice)
{
    enter();
    choose(lobby::MineButton);
    scene<LobbyScene>().getTutorial().showTutorialStep2();
    choose(upgrade_mine::FirstPriceButton);
    choose(upgrade_mine::FirstPriceButton);
    waitForText(localized("upgrade_complete"));

    const engine::Node& ok = node(DialogId::Close);
    // The point is worked out before the touch, in the world coordinates that the input takes. The
    // touch is begun and ended by hand to keep it down for a full second, and the page must still
    // follow.
    const engine::Vec2 middle = ok.toWorldSpace(ok.getContentSize().center());
    input().touchBegan(middle);
    stepFor(1000);
    input().touchEnded(middle);
    waitForText(tutorialScript({0}).front());
}

} // namespace
