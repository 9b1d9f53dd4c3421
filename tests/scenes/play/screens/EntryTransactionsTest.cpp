/*
 * Enters play on a level and on an invasion, with the tutorial flag set and unset, and checks the
 * one purchase sent, its target and the figure shown.
 */
#include "scenes/play/PlayFixture.h"

namespace {

class EntryTransactions : public PlayFixture {
protected:
    TestPlayer& defender = play.addOpponent("Bo", "opponents/opponent_03");
};

TEST_F(EntryTransactions, TheFuelIsChargedInTheCategoryOfTheModeAndTheTutorialFlagAndItsFigureFloats)
{
    using enum RemoteBindBuyCategory;
    struct Case {
        bool invade;
        bool pastTutorial;
        RemoteBindBuyCategory category;
        const char* floated;
    };
    for (const Case row : {Case{false, true, PlayFuel, "-1"}, Case{false, false, PlayFree, "-1"},
                           Case{true, true, InvadeFuel, "-2"}, Case{true, false, PlayFree, "+0"}}) {
        SCOPED_TRACE(testing::Message()
                     << "invade " << row.invade << ", past the tutorial " << row.pastTutorial);
        enter();
        if (row.invade)
            play.openInvasion();
        else
            play.openLevel(0, 9);
        // Set with the screen already open, so the charge must follow the flag as it stands at the
        // tap.
        user().flags().cast_mutable().tutorial(row.pastTutorial);
        // An invasion's purchase names the invaded user, a level's carries -1.
        const long long target = row.invade ? payload().idx_user() : -1;
        // Drops what the opening sent, so that the counts cover the tap alone.
        requests.clear();

        tap(PlayId::StartButton);
        waitUntil([] { return payload().entry() == PlayScreen::Ready; }, "the ready screen");
        ASSERT_EQ(requests.of(RemoteBindSignal::Buy).size(), 1U);
        // An assertion, because the next line reads element 0.
        ASSERT_EQ(requests.of(row.category).size(), 1U);
        EXPECT_EQ(requests.of(row.category)[0].cast<long long>(), target);
        EXPECT_TRUE(showsText(row.floated));
        close();
    }
}

} // namespace
