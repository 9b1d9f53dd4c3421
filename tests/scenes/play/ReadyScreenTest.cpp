/*
 * Walks the screen between paying for a level and starting it, and follows the starting items and
 * outfits chosen there into the payload, the settings, the server's account and the running board.
 * A test first signs the player in, with the stock or outfits it needs, then opens the screen
 * through openReadyScreen() and taps its way on. Choices are read from the scene's configuration,
 * stock from the server and effects from the buffs of the board's player. What a recording holds
 * is checked after the play has been quit.
 */
#include "builders/board/CharacterNodes.h"
#include "builders/dialogs/OutfitPickDialog.h"
#include "builders/dialogs/StartingItemDialogs.h"
#include "builders/dialogs/StartingItemMenu.h"
#include "game/rules/AppConst.h"
#include "scenes/play/PlayFixture.h"
#include "services/shell/ShellSignals.h"
#include "support/ErrorMatchers.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/PushButtonGroup.h"

using starting_item_menu::slotButton;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ReadyScreens : public PlayFixture {
protected:
    // The outfit goes into the payload before the level opens, since the scene takes it from
    // there. Ownership is not checked here, so a test can ask for an outfit the player lacks.
    void openReadyScreen(int outfit = Outfit::Starter)
    {
        payload().outfit(outfit);
        play.openLevel(0, 0);
        play.payFuel();
    }

    // Enters the outfit at level 0 in the server's user before the player is started, so it has to
    // come before openReadyScreen().
    void enterOwning(int outfit)
    {
        enter([outfit](server::User user) { user.outfit().cast_mutable().set(outfit, 0); });
    }

    /// Fires the list's event, as most rows would have to be scrolled to.
    void wear(int outfit)
    {
        tap(PlayId::OutfitButton);
        const auto& outfits = AppConst::ListOutfitValid();
        // The list reports rows, not outfits, so the outfit is turned into its position among the
        // valid ones. One that is not listed would give the size of the list, a row past the last.
        const auto row = static_cast<int>(std::ranges::find(outfits, outfit) - outfits.begin());
        marked<PushButtonGroup>(waitForDialog(), outfit_pick::WornGroup).on_changed(row);
        pressBack();
    }

    bool playerHas(BuffType buff) const { return play.board().getPlayer().hasBuff(buff); }

    // The first interactive node with a face decides, and nodes without one are skipped. A missing
    // runner is reported as a failure, since a plain false would pass where no costume is
    // expected.
    bool wearsCostume() const
    {
        for (const auto& child : play.scene().getLayer(PlayZ::Characters)->getChildren()) {
            const auto* node = dynamic_cast<const InteractiveNode*>(child.get());
            if (const engine::Node* face = node ? node->getMarkedNode(player_node::Face) : nullptr)
                return face->getChildByTag(player_node::Portrait) != nullptr;
        }
        ADD_FAILURE() << "no runner";
        return false;
    }
    // Asks the server's account rather than the client's user, so it proves that a purchase or a
    // use has arrived there.
    int stock(int item) const { return account().user().starting_item().get(item); }
    int chosenItem() const { return play.scene().getConfiguration().startingItem; }
};

TEST_F(ReadyScreens, TheChosenItemIsUsedUpAtTheStartAndBroughtBeforeTheBoardRuns)
{
    // The list is indexed by StartingItem and gives two blades and two cannons.
    enter([](server::User user) { user.starting_item({0, 2, 2, 0, 0}); });
    openReadyScreen();
    tap(slotButton(StartingItem::Blade));
    // A second tap on the same slot takes the choice back, while a tap on another slot, as with
    // the cannon below, replaces it.
    tap(slotButton(StartingItem::Blade));
    EXPECT_EQ(chosenItem(), StartingItem::None);
    tap(slotButton(StartingItem::Blade));
    tap(slotButton(StartingItem::Cannon));
    // The choice lives in the scene's configuration until the start; the payload's item bits are
    // still empty.
    EXPECT_EQ(*payload().starting_item().get_rawdata(), 0);

    tap(PlayId::StartButton);
    // Stops at the first moment the buff is there, while the board is still disabled. Calling
    // settle() at this point would run past that moment and prove nothing about the order.
    waitUntil([this] { return playerHas(BuffType::Cannon); });
    // Items are held as bits, so equality also shows that the blade chosen earlier left none
    // behind.
    EXPECT_EQ(*payload().starting_item().get_rawdata(), 1 << StartingItem::Cannon);
    EXPECT_FALSE(play.board().isEnabled());
    settle();
    EXPECT_TRUE(play.board().isEnabled());
    EXPECT_FALSE(playerHas(BuffType::Blade));
    EXPECT_EQ(stock(StartingItem::Blade), 2);
    EXPECT_EQ(stock(StartingItem::Cannon), 1);
}

TEST_F(ReadyScreens, AMissingItemIsBoughtAndChosen)
{
    enter();
    // Noted before the purchase, as the expected balance is this amount less the price.
    const int rubies = user().ruby();
    openReadyScreen();
    tap(slotButton(StartingItem::Shield));
    tap(starting_item_purchase::RubyButton);
    waitForText(localized("purchase_complete"));

    EXPECT_EQ(chosenItem(), StartingItem::Shield);
    EXPECT_EQ(stock(StartingItem::Shield), 1);
    EXPECT_TRUE(showsText(std::to_string(rubies - AppConst::CostStartingItem(StartingItem::Shield))));
}

TEST_F(ReadyScreens, TheVideoButtonAsksOnceWhateverTheAnswerAndAWatchedVideoPaysOneItem)
{
    enter();
    openReadyScreen();
    tap(slotButton(StartingItem::Cloak));
    shell.video = ScriptedShell::Answer::No;
    tap(starting_item_purchase::VideoButton);
    waitForText(localized("ad_is_aborted"));
    pressBack();
    shell.video = ScriptedShell::Answer::Yes;
    tap(starting_item_purchase::VideoButton);
    settle();
    // The second tap came with a video that would have been watched, yet there is still one
    // request: the open dialog does not ask again after a refusal.
    EXPECT_THAT(shell.sent(shell::code::Advertisement), SizeIs(1));
    EXPECT_THAT(requests.of(RemoteBindBuyCategory::StartingItemByAd), IsEmpty());

    pressBack();
    // Opening the dialog afresh lets its video button ask again.
    tap(slotButton(StartingItem::Cloak));
    tap(starting_item_purchase::VideoButton);
    waitForText(localized("purchase_complete"));
    settle();
    EXPECT_THAT(requests.of(RemoteBindBuyCategory::StartingItemByAd), SizeIs(1));
    EXPECT_EQ(chosenItem(), StartingItem::Cloak);
}

TEST_F(ReadyScreens, AnOutfitThatWasTakenOffLeavesNoTrace)
{
    enterOwning(Outfit::Legend);
    openReadyScreen(Outfit::Legend);
    wear(Outfit::Starter);
    play.start();
    step(2);
    EXPECT_FALSE(playerHas(BuffType::Revival));

    play.quit();
    waitForScene(Route::Lobby);
    // Read from the session's recording after the play has been left; the legend outfit chosen at
    // first must not appear in it.
    EXPECT_EQ(session().replay().findPermanentItem(), 0);
}

TEST_F(ReadyScreens, TheOutfitWornAtTheStartComesFirstInTheRecording)
{
    enterOwning(Outfit::Legend);
    play.openLevel(8, 9);
    play.payFuel();
    wear(Outfit::Legend);
    tap(PlayId::StartButton);
    // Stands for what a monster records in the step before the start.
    const_cast<PlayBoard&>(play.board())
        .getReplayData()
        .events.emplace_back(0, ReplayEventType::ReversePlayer);
    stepFor(600);
    EXPECT_TRUE(playerHas(BuffType::Revival));
    EXPECT_EQ(settings().outfit(), Outfit::Legend);

    play.quit();
    waitForScene(Route::Lobby);
    // An event was already in the list before the outfit was recorded, so merely appending the
    // outfit would leave ReversePlayer in front.
    EXPECT_EQ(session().replay().current().events.front().flag, outfitFlag(Outfit::Legend));
}

TEST_F(ReadyScreens, AChangeOfOutfitKeepsTheLifeLostButLeavesSome)
{
    enterOwning(Outfit::Legend);
    openReadyScreen(Outfit::Legend);
    // Suppose the maxima were 150 and 100: life 5 means 145 lost, 100 - 145 falls below zero and 1
    // is left. Back at 150 the same 145 gives 5 again, whereas working from the 1 of 100 would
    // give 51.
    payload().life(5);
    goTo(Route::Play);

    wear(Outfit::Starter);
    EXPECT_EQ(payload().life_max(), AppConst::MakeOutfitData(Outfit::Starter, 0).hit_point);
    EXPECT_EQ(payload().life(), 1);
    wear(Outfit::Legend);
    EXPECT_EQ(payload().life(), 5) << "changing back and forth must not heal";
}

TEST_F(ReadyScreens, AnOutfitThatIsNotOwnedIsPlayedAtTheLevelOwnedAndOneOutsideTheTableIsAnError)
{
    enter();
    openReadyScreen(Outfit::Legend);
    play.start();
    // Two steps take the play past its start, so that the outfit's buff can be seen on the player.
    step(2);

    EXPECT_EQ(play.scene().getConfiguration().outfit, Outfit::Legend);
    EXPECT_TRUE(playerHas(BuffType::Revival));
    EXPECT_EQ(payload().life_max(), AppConst::MakeOutfitData(Outfit::Legend, 0).hit_point);

    // Begins the play afresh, because an attempt that still has life would keep it and not look
    // the outfit up.
    payload().choosePlay(PlayMode::Single);
    // Count is the first index past the table and is refused with a message; -1 below it ends in
    // std::out_of_range instead.
    payload().outfit(Outfit::Count);
    EXPECT_THAT([] { PlayScene::create(); }, FailsWith("AppConst::MakeOutfitData() index is out of bound."));
    payload().outfit(-1);
    EXPECT_THROW(PlayScene::create(), std::out_of_range);
}

TEST_F(ReadyScreens, AnOutfitThatIsNotOwnedIsNeitherShownNorKeptForTheNextPlay)
{
    enterOwning(Outfit::Veteran);
    const struct {
        int outfit;
        bool shown;
        int kept;
    } cases[]{
        {Outfit::Legend, false, Outfit::Starter},
        {Outfit::Veteran, true, Outfit::Veteran},
    };
    for (const auto& [outfit, shown, kept] : cases) {
        SCOPED_TRACE(outfit);
        // Seeds the settings with another outfit, so that the value compared below has to be
        // written by the scene.
        settings().outfit(Outfit::Legend + 1);
        openReadyScreen(outfit);
        EXPECT_EQ(wearsCostume(), shown);
        EXPECT_EQ(settings().outfit(), kept);
        // Reads the settings back from their file, so the second comparison covers what was saved
        // and not just what is in memory.
        settings().load();
        EXPECT_EQ(settings().outfit(), kept) << "in the settings file";
    }
}

TEST_F(ReadyScreens, OnlyAnOutfitAboveTheStarterHangsAPortrait)
{
    enter();
    // A later attempt keeps its life, so an outfit below the table is not looked up.
    payload().category(0);
    payload().index(0);
    payload().gold_cansteal(AppConst::ValueRewardSingle(0, 0));
    payload().choosePlay(PlayMode::Single);
    payload().entry(PlayScreen::Ready);
    // Set after choosePlay() and before the scene opens, so that the scene finds a play already
    // under way.
    payload().life(50);
    payload().life_max(AppConst::MakeOutfitData(Outfit::Starter, 0).hit_point);
    payload().outfit(-1);
    goTo(Route::Play);
    EXPECT_FALSE(wearsCostume());
}

TEST_F(ReadyScreens, EmptyAnchorsAboveAndBelowTheCharactersFollowThePlayer)
{
    const auto anchorsIn = [this](int z) {
        std::vector<engine::Node*> anchors;
        for (const auto& child : play.scene().getLayer(z)->getChildren()) {
            engine::Node& node = *child;
            // An anchor is recognised by being exactly a Node, of no derived type, and by having
            // no children.
            if (typeid(node) == typeid(engine::Node) && node.getChildren().empty())
                anchors.push_back(&node);
        }
        return anchors;
    };
    enter();
    openReadyScreen();
    play.start();
    stepFor(500);

    const std::vector<engine::Node*> upper = anchorsIn(PlayZ::OverCharacters);
    const std::vector<engine::Node*> lower = anchorsIn(PlayZ::UnderCharacters);
    // Asserted rather than expected, since the lines below index the first element.
    ASSERT_THAT(upper, SizeIs(1));
    ASSERT_THAT(lower, SizeIs(1));
    // A copy, as the node itself moves on during the next steps.
    const engine::Vec2 before = upper[0]->getPosition();
    EXPECT_EQ(before, lower[0]->getPosition());
    stepFor(500);
    EXPECT_NE(upper[0]->getPosition(), before);
    EXPECT_EQ(upper[0]->getPosition(), lower[0]->getPosition());
}

TEST_F(ReadyScreens, ABoughtOutfitIsWornAtOnce)
{
    enter([](server::User user) { user.ruby(5000); });
    openReadyScreen();
    tap(PlayId::OutfitButton);
    // The second price button, which belongs to the second valid outfit, the one at index 1 below.
    tap(marked(marked<InteractiveNode>(waitForDialog(), outfit_pick::List),
               outfit_pick::FirstPriceButton + 1));
    tap(DialogId::Yes);
    waitForText(localized("purchase_complete"));

    const int bought = AppConst::ListOutfitValid()[1];
    EXPECT_EQ(play.scene().getConfiguration().outfit, bought);
    EXPECT_EQ(payload().life(), AppConst::MakeOutfitData(bought, 0).hit_point);
}

TEST_F(ReadyScreens, LeavingFollowsTheTutorialStage)
{
    enter();
    for (const auto& [stage, destination] :
         {std::pair{TutorialStage::None, Route::Lobby}, {TutorialStage::Mine, Route::Level}}) {
        openReadyScreen();
        // The stage is changed once the screen stands, so that it affects the leaving and not the
        // opening.
        session().tutorial().stage = stage;
        pressBack();
        tap(DialogId::Yes);
        waitForScene(destination);
    }

    openReadyScreen();
    // At this stage there is no scene to return to: the question is about quitting the game, and
    // Yes ends it.
    session().tutorial().stage = TutorialStage::ToEditor;
    pressBack();
    waitForText(localized("are_you_sure_to_quit_game"));
    tap(DialogId::Yes);
    waitUntil([this] { return hasEnded(); }, "the end of the game");
}

} // namespace
