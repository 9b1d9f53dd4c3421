/*
 * Covers the league list and the defence log, with the replays and the revenge that start from its
 * rows. Attacks come from a second client that plays over the protocol, or are written straight
 * into the server's storage where a test needs a replay or a right to revenge that play would not
 * give. Tests mostly set these up before `enter`, then open a dialog and follow a tap into the
 * next scene, where the payload and the session show what was handed over.
 */
#include "builders/dialogs/DefenceDialog.h"
#include "scenes/dialogs/DefenceLog.h"
#include "scenes/dialogs/LeagueList.h"
#include "scenes/dialogs/SharedDialogFixture.h"
#include "server/accounts/Identity.h"
#include "support/ProtocolClient.h"
#include "support/SampleLists.h"

#include <optional>

using namespace defence_dialog;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

class Rivals : public SharedDialogFixture {
protected:
    // The play scene is left empty, so that the payload and the replay can be read as the log left
    // them.
    Rivals() { useEmptySceneFor({Route::Play}); }

    /// Bob plays the player's maze, while the player is away.
    server::UserId sufferAttack(int stars, int attempts)
    {
        // Bob signs in, draws an opponent and uploads the report of his match. With 0 stars the
        // match is not cleared, and the report is all that the server gets of its end.
        const server::UserId id = server.addPlayer("Bob");
        ProtocolClient bob(ProtocolClient::overUdp(server.endpoint()), "Bob");
        bob.signIn();
        const auto opponent = bob.search().ret<server::Record>();
        if (stars > 0)
            bob.clearMatch(stars);
        bob.upload(RemoteBindUploadCategory::InvadeReplay, attackReport(opponent, stars, attempts));
        return id;
    }

    /// Made by the player, and by default on the player.
    void storeAttack(const SampleAttack& attack, std::string_view replay, bool canRevenge = false,
                     std::optional<server::UserId> defender = {})
    {
        // Goes past the protocol, so the replay may be any text, even one that can't be read.
        const server::Attack stored{.attacker = player.id,
                                    .time = libp::now(),
                                    .canRevenge = canRevenge,
                                    .figures = sampleAttack(attack)};
        server.storage.attacks.add(defender.value_or(player.id), stored, replay);
    }

    void openLog(bool recentOnly = false)
    {
        showDefenceLog(scene(), recentOnly);
        settle();
    }
};

TEST_F(Rivals, TheLeagueRanksItsPlayersAndCountsDownTheSeason)
{
    server.setTrophies(server.addPlayer("Bob"), 40);
    server.setTrophies(server.addPlayer("Cleo"), 190);
    server.setTrophies(player.id, 75);
    enter();
    showLeagueList(scene());
    waitForDialog();

    std::vector<std::string> names = dialogTexts();
    // The dialog holds many other texts. Those left keep their order, which is the ranking: 190,
    // 75, 40.
    std::erase_if(names, [](const auto& text) { return text != "Ada" && text != "Bob" && text != "Cleo"; });
    EXPECT_THAT(names, ElementsAre("Cleo", "Ada", "Bob"));
    EXPECT_THAT(dialogTexts(), IsSupersetOf({"Bronze League I", "0-199", "190"}));

    // 90,061 seconds are a day, an hour, a minute and one second. The odd second keeps the minute
    // from dropping while the frame is stepped.
    user().league_expire(session().time_estimated() + 90'061'000);
    step();
    EXPECT_TRUE(dialogShows("Ends in: 1d 1h 1m"));
    // A season already over counts as zero rather than negative.
    user().league_expire(session().time_estimated() - 90'061'000);
    step();
    EXPECT_TRUE(dialogShows("Ends in: 0d 0h 0m"));
}

TEST_F(Rivals, TheRecentLogIsAskedForOnceAndOpensOnlyWithAttacks)
{
    enter();
    openLog(/*recentOnly=*/true);
    // The second call must send nothing: the session remembers that the recent attacks were asked
    // for, even though no dialog came of it.
    openLog(/*recentOnly=*/true);
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_EQ(requests.of(RemoteBindDownloadCategory::DefenceLog).size(), 1U);

    openLog();
    EXPECT_TRUE(dialogShows(localized("no_invaders")));
}

TEST_F(Rivals, AnAttackIsListedAndItsReplayStarts)
{
    sufferAttack(2, 3);
    enter();
    openLog(/*recentOnly=*/true);
    EXPECT_THAT(dialogTexts(), IsSupersetOf({"Bob", "1 min ago"}));

    payload().promoted(true);
    tap(FirstReplayButton);
    waitForScene(Route::Play);
    // One for each of Bob's three attempts, and the factor below is his two stars.
    EXPECT_EQ(session().replay().count(), 3);
    EXPECT_EQ(payload().playmode(), PlayMode::Replay);
    EXPECT_EQ(payload().replay_factor(), 2);
    EXPECT_EQ(payload().size(), 5);
}

TEST_F(Rivals, TheNewestAttackIsTheBottomRow)
{
    storeAttack({}, "");
    // An hour apart, so that the two rows have a clear order. The first button then belongs to
    // Bob's attack, whose single attempt tells it from the older one with its empty replay.
    clock.advance(3'600'000);
    sufferAttack(1, 1);
    enter();
    openLog();

    tap(FirstReplayButton);
    waitForScene(Route::Play);
    EXPECT_EQ(session().replay().count(), 1);
}

TEST_F(Rivals, AnAttackGivenUpBeforeItBeganCanBeWatchedToo)
{
    sufferAttack(0, 0);
    enter();
    openLog();

    tap(FirstReplayButton);
    waitForScene(Route::Play);
    // With no attempts there is still the maze to show.
    EXPECT_EQ(session().replay().map().view(), simpleMaze());
}

TEST_F(Rivals, RevengeInvadesTheAttackerOfThatRow)
{
    const server::UserId bob = sufferAttack(1, 1);
    storeAttack({.league = 99}, "");
    storeAttack({}, "");
    clock.advance(3'600'000);
    enter();
    openLog();
    EXPECT_EQ(find(FirstRevengeButton + 1), nullptr);

    // Bob's attack is the oldest of three and buttons count from the newest, so his has offset 2.
    // The other two name the player as attacker, and a mix-up of rows would show in the payload.
    tap(FirstRevengeButton + 2);
    waitForScene(Route::Play);
    EXPECT_EQ(payload().idx_user(), bob);
    EXPECT_TRUE(payload().revenge_mode());
}

TEST_F(Rivals, ADamagedReplayLeavesTheLogOpen)
{
    // One replay is well formed but has an attempt and no maze, the other is no replay at all.
    // Both are fetched, and neither may leave anything in the session.
    ReplayData withoutMaze;
    withoutMaze.attempts.emplace_back();
    libp::shared_buf text;
    withoutMaze.serialize(text);
    storeAttack({}, text.view());
    storeAttack({}, "not a replay");
    enter();
    openLog();
    choose(FirstReplayButton);
    choose(FirstReplayButton + 1);
    EXPECT_EQ(requests.of(RemoteBindDownloadCategory::DefenceReplay).size(), 2U);
    EXPECT_EQ(dialogCount(), 1);
    EXPECT_EQ(session().replay().count(), 0);
}

/// Guests are never drawn as opponents, but a guest is given up with whatever the database holds of it.
TEST_F(Rivals, AnAttackedGuestWhoSignsInToTakeRevengeGivesTheGuestAccountUpAndGoesOn)
{
    useEmptySceneFor({Route::Lobby});
    TestPlayer& guest = addGuest();
    storeAttack({}, "", /*canRevenge=*/true, guest.id);
    enter(guest);
    openLog();
    choose(FirstRevengeButton);
    EXPECT_TRUE(dialogShows(localized("sign_guest")));

    // Copied before the sign-in, to compare with the account that the game goes on with. The
    // startup scene is the real one here, and leads on to the lobby.
    const server::UserId given = guest.id;
    tap(DialogId::Yes);
    waitForScene(Route::Startup);
    EXPECT_FALSE(server.exists(given));
    waitForScene(Route::Lobby);
    EXPECT_FALSE(settings().loginid().empty());
    EXPECT_NE(user().idx_user(), given);
    EXPECT_EQ(server.account(user().idx_user()).login.digest, server::Identity::digestOf("Former guest"));
}

} // namespace
