#include "builders/dialogs/UpperBar.h"
#include "scenes/play/PlayFixture.h"

using testing::IsSupersetOf;

namespace {

class TutorialPlay : public PlayFixture {};

class TutorialMaps : public PlayFixture, public testing::WithParamInterface<int> {};

TEST_P(TutorialMaps, TheHintsLeadThroughAllThree)
{
    enter();
    play.openTutorial(0);
    for (const int presses : {1, 2, 3}) {
        play.readPages();
        tap(PlayId::StartButton);
        int hints = 0;
        play.followHints(1000 / GetParam(), [&hints] { ++hints; });
        EXPECT_EQ(hints, presses);
        if (presses < 3)
            waitForScene(Route::Play);
    }
    play.readPages();
    waitForScene(Route::Level);

    EXPECT_EQ(session().tutorial().stage, TutorialStage::FirstLevels);
    EXPECT_EQ(settings().tutostep(), TutorialStage::FirstLevels);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, TutorialMaps, testing::Values(30, 60),
                         testing::PrintToStringParamName());

TEST_F(TutorialPlay, PressesThatWereNotAskedForDoNothing)
{
    enter();
    play.openTutorial(2);
    play.readPages();
    for (const float x : {50.F, BaseScene::getVisibleSize().width - 50})
        tapAt({x, 50});
    tap(PlayId::StartButton);

    int hints = 0;
    play.followHints(16, [&] {
        const Steering other = hints++ == 0 ? Steering::Rotate : Steering::Reverse;
        play.steer(other);
        pressBack();
        EXPECT_FALSE(play.scene().findSteeringPoint(other));
    });
    EXPECT_EQ(hints, 3);
}

TEST_F(TutorialPlay, TheFirstLevelsButtonCanBeClickedAgainAfterARefusal)
{
    enter();
    session().tutorial().stage = TutorialStage::FirstLevels;
    play.openLevel(0, 0);
    tap(PlayId::BackButton);
    EXPECT_FALSE(scene().isLeaving());

    refuse(RemoteBindSignal::Buy, RemoteBindBuyCategory::PlayFuel);
    tap(PlayId::StartButton);
    tap(DialogId::Close);
    play.payFuel();
    EXPECT_EQ(payload().entry(), PlayScreen::Ready);
}

TEST_F(TutorialPlay, TheOptionsWaitForTheEndOfTheFirstLevels)
{
    language = "de";
    enter();
    session().tutorial().stage = TutorialStage::FirstLevels;
    play.openLevel(0, 1);
    tap(upper_bar::OptionsButton);
    EXPECT_TRUE(showsText("Tutorial"));
}

TEST_F(TutorialPlay, TheFirstInvasionNeedsNoOpponentAndCannotBeLost)
{
    server.setFlag(player.id, UserFlag::Tutorial, false);
    enter([](server::User user) {
        user.fuel(0);
        user.fuel_last(libp::now());
    });
    const server::Account before = account();
    play.openTutorialInvasion();
    tap(PlayId::StartButton);
    tap(DialogId::Yes);
    waitForScene(Route::Play);
    EXPECT_EQ(requests.of(RemoteBindBuyCategory::PlayFree).at(0).cast<long long>(), -1);
    EXPECT_EQ(session().tutorial().stage, TutorialStage::Invasion);

    payload().life(1);
    play.start();
    play.die();
    waitForScene(Route::Play);
    play.start();
    play.win("tutorial_3");

    const Texts shown = finalFigures();
    const server::Account after = account();
    EXPECT_THAT(shown, IsSupersetOf({std::to_string(after.user().gold() - before.user().gold()),
                                     std::to_string(after.user().trophy() - before.user().trophy())}));
    pressBack();
    waitForScene(Route::Lobby);
}

} // namespace
