/*
 * Drives the options dialog and those opened from it by taps on a running game, then reads the
 * outcome from the stored settings, the server's account, the upper bar or the log of messages to
 * the shell. A test calls `enter` first, which starts the game and adds the bar, and then `open`.
 * A second `enter` stands for a restart: the client starts anew, while the server and the stored
 * settings carry on. Where the server has to refuse or to answer oddly, `tamper` rewrites the
 * request on its way.
 */
#include "scenes/dialogs/Options.h"

#include "builders/dialogs/LanguageDialog.h"
#include "builders/dialogs/OptionDialog.h"
#include "builders/dialogs/PromotionCodeDialog.h"
#include "scenes/dialogs/SharedDialogFixture.h"
#include "services/Services.h"
#include "services/shell/ShellSignals.h"
#include "support/SampleLists.h"
#include "support/describe.h"
#include "ui/widgets/CheckBox.h"

using namespace option_dialog;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

class Options : public SharedDialogFixture {
protected:
    // The string goes on to `GameFixture` through the inherited constructors. Its first word is
    // the code that the tests redeem.
    Options() : SharedDialogFixture("C0FFEE 1") {}

    void open()
    {
        showOption(scene());
        waitForDialog();
    }

    // Rows count from 0. The language dialog must be on top: the row is reached through its list
    // and the panel inside that, and the casts to references throw on a node of another type.
    void pickLanguage(int row)
    {
        const auto& list = dynamic_cast<ContainerNode&>(
            *dynamic_cast<Panel&>(dialog()).getInteractiveNode(language_dialog::List));
        const auto& rows = dynamic_cast<Panel&>(*list.getInteractiveNode(language_dialog::Rows));
        tap(*rows.getInteractiveNode(language_dialog::FirstRow + row));
    }

    /// '<' erases.
    void type(std::string_view keys)
    {
        // A key's place in this string is its offset from `FirstKey`: 'C' taps `FirstKey + 2`, '0'
        // taps `FirstKey + 14` and '<' taps `FirstKey + 20`. The spaces keep the count right over
        // cells that the tests do not type, so they can't be dropped.
        constexpr std::string_view Cells = "ABCDEF 56789  01234 <";
        for (const char key : keys)
            tap(promotion_code::FirstKey + static_cast<int>(Cells.find(key)));
    }
};

TEST_F(Options, SwitchesSurviveARestart)
{
    enter();
    open();
    EXPECT_EQ(find(AccountButton), nullptr);
    // Music is tapped twice and so ends switched on, while sound and notifications end off. A
    // switch that could only turn off would fail here.
    for (const int id : {SoundSwitch, NotificationSwitch, MusicSwitch, MusicSwitch})
        tap(id);

    enter();
    EXPECT_EQ(settings().volume_sfx(), 0);
    EXPECT_EQ(settings().volume_bgm(), 1);
    EXPECT_FALSE(settings().push());
    open();
    EXPECT_FALSE(node<CheckBox>(SoundSwitch).isChecked());
    EXPECT_TRUE(node<CheckBox>(MusicSwitch).isChecked());
    EXPECT_FALSE(node<CheckBox>(NotificationSwitch).isChecked());
}

TEST_F(Options, TheNotificationSwitchFlipsTheStoredSettingWhateverTheBoxShows)
{
    enter();
    settings().push(true);
    open();
    // Changed behind the open dialog: the box still shows "on" while the setting is off. A tap
    // that stored the opposite of the box would leave it off, but the setting itself is flipped,
    // to on.
    settings().push(false);
    tap(NotificationSwitch);
    EXPECT_TRUE(settings().push());
    tap(NotificationSwitch);
    EXPECT_FALSE(settings().push());
}

TEST_F(Options, LinksCloseTheDialogAndReachTheShell)
{
    enter();
    for (const int id : {SupportButton, MoreGamesButton}) {
        // Opened anew on each pass, as the link before has closed the dialog.
        open();
        choose(id);
        EXPECT_EQ(dialogCount(), 0);
    }
    EXPECT_THAT(shell.sent(shell::code::Mail),
                ElementsAre(HasSubstr(describe(services::launchSettings().supportAddress))));
    EXPECT_THAT(shell.sent(shell::code::WebPage),
                ElementsAre(HasSubstr(describe(services::launchSettings().publisherPage))));
}

TEST_F(Options, OnlyAnotherLanguageRebuildsTheSceneAndItSurvivesARestart)
{
    constexpr int English = 0;
    constexpr int German = 2;
    enter();
    // The upper bar was put in by the fixture and not by the scene itself, so a scene that has
    // been built again is without it.
    const auto isRebuilt = [this] { return scene().getMarkedNode(BaseSceneEx::UpperBarId) == nullptr; };
    open();
    choose(LanguageButton);
    pickLanguage(German);
    // Back to the language the dialog was opened with: what counts is the choice at closing, not
    // that rows were tapped on the way.
    pickLanguage(English);
    choose(DialogId::Close);
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_FALSE(isRebuilt());

    open();
    choose(LanguageButton);
    pickLanguage(German);
    pressBack();
    waitUntil(isRebuilt);
    EXPECT_EQ(localized("settings"), "Einstellungen");

    enter();
    open();
    EXPECT_TRUE(dialogShows("Einstellungen"));
}

TEST_F(Options, ACodeIsRedeemedOnce)
{
    enter([](server::User user) {
        user.gold(1);
        user.ruby(2);
    });
    open();
    choose(PromotionCodeButton);
    // The '<' takes back the 7, which leaves C0FFEE.
    type("C0FFE7<E");
    choose(promotion_code::EnterKey);
    EXPECT_THAT(dialogTexts(), ElementsAre("Reward", "+5000", "+50", "+2"));
    // 1 + 5000 gold and 2 + 50 rubies.
    EXPECT_THAT(barTexts(), IsSupersetOf({"5001", "52"}));
    choose(DialogId::Close);
    EXPECT_EQ(dialogCount(), 0);

    open();
    choose(PromotionCodeButton);
    type("C0FFEE");
    choose(promotion_code::EnterKey);
    EXPECT_TRUE(dialogShows(localized("unavailable_code")));
    choose(DialogId::Close);
    // The alert lay over the keypad, which still holds the typed code, shown in groups of four.
    EXPECT_TRUE(dialogShows("C0FF EE"));
    EXPECT_EQ(server.account(player.id).user().gold(), 5001);
}

TEST_F(Options, TheKeypadHoldsSixteenCharacters)
{
    enter();
    open();
    choose(PromotionCodeButton);
    // Erasing from an empty entry does nothing, and the 17th character, the last 1, is dropped.
    type("<0123456789ABCDEF1");
    EXPECT_TRUE(dialogShows("0123 4567 89AB CDEF"));
    EXPECT_EQ(dialog().getExtra<std::string>(), "0123456789ABCDEF");
}

TEST_F(Options, AnAnswerThatIsNoKnownRewardOnlyUpdatesTheCounters)
{
    enter([](server::User user) { user.ruby(2); });
    open();
    choose(PromotionCodeButton);
    // The server knows no other rewards than the client, so it is made to answer something else.
    tamper = [](RemoteBindPayloadBaseRef<false> request) {
        request.signal(RemoteBindSignal::Buy);
        request.category(static_cast<int>(RemoteBindBuyCategory::RubyPack));
        request.extra(1);
    };
    // Nothing has been typed, which doesn't matter to a request turned into a purchase. It brings
    // 100 rubies on top of the 2.
    choose(promotion_code::EnterKey);
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_THAT(barTexts(), testing::Contains("102"));
}

/// An attacked guest, whose defence log the server gives up with the account.
TEST_F(Options, SigningInDeletesTheGuestAndStartsOver)
{
    TestPlayer& guest = addGuest();
    server.storage.attacks.add(guest.id,
                               {.attacker = player.id, .time = libp::now(), .figures = sampleAttack({})}, "");
    enter(guest);
    useEmptySceneFor({Route::Startup});
    // Values unlike those of a fresh start, so that the checks below can tell that they were
    // reset.
    settings().outfit(3);
    settings().save();
    session().defencelog_recent_shown(true);
    open();
    choose(AccountButton);
    tap(DialogId::Yes);
    waitForScene(Route::Startup);

    EXPECT_FALSE(server.exists(guest.id));
    EXPECT_FALSE(session().defencelog_recent_shown());
    settings().load();
    EXPECT_EQ(settings().localid(), 0);
    EXPECT_EQ(settings().outfit(), 0);
}

TEST_F(Options, AGuestWhoCannotBeDeletedKeepsTheAccount)
{
    TestPlayer& guest = addGuest();
    enter(guest);
    open();
    choose(AccountButton);
    // Names another account than the one signed in, so the deletion is refused. The stored id must
    // then stay, or the next start would not find the guest again.
    tamper = [this](RemoteBindPayloadBaseRef<false> request) { request.extra(player.id); };
    tap(DialogId::Yes);
    waitForText("initLocalUser() #0");
    settings().load();
    EXPECT_EQ(settings().localid(), guest.id);
}

} // namespace
