#include "LobbyFixture.h"
#include "builders/dialogs/UpgradeMineDialog.h"
#include "scenes/dialogs/Tutorial.h"

using namespace testing;

namespace {

class LobbyLesson : public LobbyFixture {
protected:
    void enterAt(int stage)
    {
        startEmpty();
        server.setFlag(player.id, UserFlag::Tutorial, false);
        user().flags().cast_mutable().tutorial(false);
        session().tutorial().stage = stage;
        goTo(Route::Lobby);
    }

    void read(const std::vector<int>& pages)
    {
        for (const std::string& page : tutorialScript(pages)) {
            waitForText(page);
            choose(DialogId::Close);
        }
    }

    void expectOnlyPointedControlToAnswer()
    {
        EXPECT_NE(scene().getMarkedNode(lobby::Pointer), nullptr);
        choose(lobby::OutfitButton);
        EXPECT_EQ(dialogCount(), 0);
    }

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
    expectBalance(Gold + 1000, Rubies);

    expectOnlyPointedControlToAnswer();
    tap(lobby::EditorButton);
    waitForScene(Route::Editor);
    EXPECT_EQ(session().tutorial().stage, TutorialStage::Editor);
    EXPECT_EQ(settings().tutostep(), 6);
}

TEST_F(LobbyLesson, TwoPressesOnAnEmptyMineMoveOnOnce)
{
    prepare([](server::User account) { account.mine_last(libp::now() + libp::MillisPerHour); });
    enterAt(TutorialStage::Mine);
    read({10, 11});
    tap(lobby::Gauge);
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
    EXPECT_EQ(dialogCount(), 0);
    tamper = {};
    read({12});
    expectBalance(Gold, Rubies);
    expectOnlyPointedControlToAnswer();
}

TEST_F(LobbyLesson, UpgradesTheFirstMonsterOfTheMazeAndWaitsOutRefusals)
{
    prepare([](server::User account) {
        const auto sold = account.monster_info().get(0).cast_mutable();
        sold.type(sold.Emptied);
    });
    enterAt(TutorialStage::MonsterUpgrade);
    read({16});
    EXPECT_EQ(settings().tutostep(), 7);
    expectOnlyPointedControlToAnswer();
    choose(monsterButton());

    for (int purchase = 0; purchase < 2; ++purchase) {
        refuseRequests();
        choose(DialogId::Yes);
        tamper = {};
        choose(DialogId::Close);
        choose(DialogId::Close);
        EXPECT_EQ(dialogCount(), 1);
        EXPECT_FALSE(showsText(localized("upgrade_complete")));
        choose(DialogId::Yes);
    }
    EXPECT_TRUE(dialogShows(localized("upgrade_complete")) && dialogShows("33"));
    choose(DialogId::Close);
    choose(DialogId::Yes);
    choose(DialogId::Close);
    expectBalance(Gold - 3000, Rubies - 1);
    leaveForThePlanets();
}

TEST_F(LobbyLesson, ShowsABareCapsuleAfterTheFirstPurchaseAndTheNewLevelAfterTheSecondWhateverTheyCost)
{
    prepare([](server::User account) {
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
    server.setMaze(player.id, simpleMaze({}));
    enterAt(TutorialStage::MonsterUpgrade);
    read({16});
    leaveForThePlanets();
}

TEST_F(LobbyLesson, EndsAfterTheQuestsWithAFullTankAndAFreshLobby)
{
    prepare([](server::User account) { account.fuel(1); });
    enterAt(TutorialStage::Invasion);
    read({19, 20});
    expectOnlyPointedControlToAnswer();
    choose(lobby::QuestButton);
    stepFor(2000);
    EXPECT_EQ(dialogCount(), 1);
    choose(DialogId::Yes);
    read({21});

    EXPECT_TRUE(dialogShows(localized("tutorial_complete")));
    tap(DialogId::Close);
    waitForScene(Route::Lobby);
    settle();
    EXPECT_TRUE(user().flags().tutorial());
    EXPECT_EQ(user().fuel(), AppConst::StartingFuel);
    EXPECT_TRUE(showsText(localized("my_planet")));
    EXPECT_EQ(find(lobby::GiftButton), nullptr);
}

TEST_F(LobbyLesson, ANewPlanetLeadsToTheEditorEvenPastANotice)
{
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

} // namespace
