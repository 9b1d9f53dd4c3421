#include "builders/dialogs/DefenceDialog.h"
#include "game/rules/AppConst.h"
#include "game/rules/Fuel.h"
#include "maps/MapFiles.h"
#include "scenes/editor/EditorTutorial.h"
#include "scenes/level/LevelIds.h"
#include "scenes/lobby/LobbyIds.h"
#include "support/EditorHands.h"
#include "support/GameFixture.h"
#include "support/PlayDriver.h"
#include "support/UiFixture.h"

using testing::ElementsAre;
using testing::IsSupersetOf;
using Texts = std::vector<std::string>;

namespace {

/// What an invasion won: the gold it took, the trophies it brought and what the wheel paid.
struct Spoils {
    int stake = 0;
    int trophies = 0;
    int rubies = 0;
};

/// What a player has that invasions move or cost.
struct Purse {
    int gold = 0;
    int rubies = 0;
    int fuel = 0;
    int trophies = 0;

    /// An invasion won, and its fuel.
    void win(const Spoils& won)
    {
        gold += won.stake;
        trophies += won.trophies;
        rubies += won.rubies;
        fuel -= Fuel::PerInvasion;
    }

    void lose(int stake, int trophiesLost)
    {
        gold -= stake;
        trophies -= trophiesLost;
    }

    bool operator==(const Purse&) const = default;
};

void PrintTo(const Purse& purse, std::ostream* out)
{
    *out << purse.gold << " gold, " << purse.rubies << " rubies, " << purse.fuel << " fuel, "
         << purse.trophies << " trophies";
}

/// Ada builds a maze and Bo invades it; Ada watches him do it and pays him back in his own maze. Both play
/// the same game against the same server, one after the other.
class TwoPlayers : public GameFixture {
protected:
    /// Fewer than an even win takes.
    static constexpr int StartingTrophies = 10;

    TwoPlayers()
    {
        server.setMaze(ada.id, maps::readMap("basic0"));
        for (const TestPlayer* both : {&ada, &bo})
            server.setTrophies(both->id, StartingTrophies);
    }

    void enterLobby(TestPlayer& who)
    {
        start(who);
        waitForScene(Route::Lobby);
        dismissNotices();
    }

    /// A mission's reward, a request for a rating and whatever else comes up on its own.
    void dismissNotices()
    {
        settle();
        // The request for a rating comes a moment later.
        stepFor(500);
        while (dialogCount() > 0) {
            const bool asks = dialog().getMarkedNode(DialogId::No) != nullptr;
            tap(asks ? DialogId::No : DialogId::Close);
            settle();
        }
    }

    /// The first monster goes off its place and back, and turns round; two test clears save the maze.
    std::string buildMaze()
    {
        using editor_tutorial::FirstMonsterPlace;
        tap(lobby::EditorButton);
        waitForScene(Route::Editor);
        settle();
        hands.select(FirstMonsterPlace);
        hands.move(FirstMonsterPlace, EditBoard::TutorialTarget);
        hands.move(EditBoard::TutorialTarget, FirstMonsterPlace);
        hands.choose(ContextMenu::RotateButton);
        hands.choose(ContextMenu::OkButton);
        libp::shared_buf edited;
        scene<EditScene>().getBoard().build(edited);

        tap(EditId::TestButton);
        for (int clear = 0; clear < 2; ++clear) {
            waitForScene(Route::Play);
            play.start();
            play.win("basic0");
        }
        waitForText(localized("new_maze_saved"));
        tap(DialogId::Close);
        waitForScene(Route::Lobby);
        return edited.make_str();
    }

    /// From the entry screen of an invasion to the lobby, won with every star, with the result dialog and the
    /// wheel answered. The stake offered and the figures that the dialog counts up to are the rules'.
    Spoils winInvasion(const Purse& attacker, const Purse& defender, const std::string& mapName)
    {
        Spoils won{.stake = stakeOf(defender),
                   .trophies = AppConst::ValueTrophyChanged(attacker.trophies, defender.trophies,
                                                            AppConst::MaxStars)};
        EXPECT_EQ(payload().gold_cansteal(), won.stake);
        play.payFuel();
        play.start();
        play.win(mapName);
        waitForDialog();
        won.rubies = play.spinWheel();
        EXPECT_THAT(visibleTexts(dialog()),
                    IsSupersetOf({std::to_string(won.stake), std::to_string(won.trophies)}));
        tap(DialogId::Close);
        waitForScene(Route::Lobby);
        return won;
    }

    /// Opens the game again in the lobby, where the attacks since the last visit are shown at once.
    void comeBack(TestPlayer& who)
    {
        start(who);
        waitForScene(Route::Lobby);
        waitForDialog();
    }

    Purse purseOf(const TestPlayer& who) const
    {
        const server::Account account = server.account(who.id);
        const server::ConstUser user = account.user();
        return {.gold = user.gold(), .rubies = user.ruby(), .fuel = user.fuel(), .trophies = user.trophy()};
    }

    /// On the server and in the upper bar.
    void expectStanding(const TestPlayer& who, const Purse& expected)
    {
        EXPECT_EQ(purseOf(who), expected) << who.nativeId;
        EXPECT_THAT(visibleTexts(node(BaseSceneEx::UpperBarId)),
                    ElementsAre(std::to_string(expected.gold), std::to_string(expected.rubies),
                                std::to_string(expected.fuel), std::to_string(expected.trophies)))
            << who.nativeId;
    }

    /// What the invader is offered, as the server's rules put it.
    static int stakeOf(const Purse& defender) { return defender.gold * 30 / 100; }

    TestPlayer& ada = player;
    PlayDriver play{*this};
    TestPlayer& bo = play.addOpponent("Bo", "opponents/opponent_03");
    EditorHands hands{*this};
};

TEST_F(TwoPlayers, OneInvadesTheOthersMazeAndIsAvengedAndTheGoldAndTrophiesAddUp)
{
    enterLobby(ada);
    const std::string maze = buildMaze();
    EXPECT_EQ(server.maze(ada.id), maze);
    Purse adaHas = purseOf(ada);
    Purse boHas = purseOf(bo);

    // Bo is offered Ada's maze, now that her game is closed, and wins it with the starter's solution.
    enterLobby(bo);
    tap(lobby::InvadeButton);
    waitForScene(Route::Level);
    dismissNotices();
    tap(level_scene::SearchButton);
    waitForScene(Route::Play);
    ASSERT_EQ(payload().idx_user(), ada.id);
    EXPECT_TRUE(showsText("Ada"));
    EXPECT_EQ(payload().map().make_str(), maze);
    const Spoils first = winInvasion(boHas, adaHas, "basic0");

    boHas.win(first);
    expectStanding(bo, boHas);
    // She has fewer trophies than he wins.
    const int trophiesLost = std::min(first.trophies, adaHas.trophies);
    ASSERT_LT(trophiesLost, first.trophies);
    adaHas.lose(first.stake, trophiesLost);

    // Ada comes back to the news of her loss, watches how Bo won, and takes revenge in his maze.
    comeBack(ada);
    expectStanding(ada, adaHas);
    EXPECT_THAT(visibleTexts(dialog()),
                IsSupersetOf<Texts>({"Bo", std::to_string(first.stake), "-" + std::to_string(trophiesLost)}));
    tap(defence_dialog::FirstReplayButton);
    waitForScene(Route::Play);
    EXPECT_EQ(payload().playmode(), PlayMode::Replay);
    EXPECT_EQ(session().replay().map().view(), maze);
    waitForText(localized("you_have_watched_rep"));
    EXPECT_TRUE(play.board().isFinished());
    tap(DialogId::Close);
    waitForScene(Route::Lobby);
    dismissNotices();

    tap(lobby::DefenceLogButton);
    waitForDialog();
    tap(defence_dialog::FirstRevengeButton);
    waitForScene(Route::Play);
    ASSERT_EQ(payload().idx_user(), bo.id);
    EXPECT_TRUE(payload().revenge_mode());
    const Spoils second = winInvasion(adaHas, boHas, "opponents/opponent_03");

    adaHas.win(second);
    expectStanding(ada, adaHas);
    // The attack is avenged once.
    tap(lobby::DefenceLogButton);
    waitForDialog();
    EXPECT_FALSE(node(defence_dialog::FirstRevengeButton).isVisible());

    // Bo finds the revenge in his log, and cannot avenge it in turn.
    ASSERT_GE(boHas.trophies, second.trophies);
    boHas.lose(second.stake, second.trophies);
    comeBack(bo);
    expectStanding(bo, boHas);
    EXPECT_THAT(visibleTexts(dialog()), IsSupersetOf<Texts>({"Ada", std::to_string(second.stake),
                                                             "-" + std::to_string(second.trophies)}));
    EXPECT_FALSE(node(defence_dialog::FirstRevengeButton).isVisible());
}

} // namespace
