/*
 * Runs the real lobby with a known balance: its dialogs and exits, the currency exchange, and the
 * collection of gold from the mine and the dead stock. choose taps and then waits for the
 * consequences, while a bare tap serves where the test wants to look in between or waits for a
 * scene itself. Balances are compared on the server and on the upper bar together. Effects that
 * are over by the end of a collection are caught by a watch callback, which is installed just
 * before the tap and removed before the results are judged.
 */
#include "LobbyFixture.h"
#include "builders/dialogs/Popups.h"
#include "engine/effects/ParticleSystem.h"
#include "services/shell/ShellSignals.h"
#include "services/tasks/DependentRepeatTask.h"
#include "support/SoundLog.h"
#include "ui/widgets/Controls.h"

using namespace testing;

namespace {

class Lobby : public LobbyFixture {};

TEST_F(Lobby, GreetsWithATitleThatLeavesAndOpensEachDialogWhichTheBackKeyCloses)
{
    enter();
    EXPECT_TRUE(showsText(localized("my_planet")));
    // Long enough for the title to have left; it must still be there right after the entry.
    stepFor(4100);
    EXPECT_FALSE(showsText(localized("my_planet")));

    // Pairs a button with the text key of the title its dialog must show.
    const std::pair<int, const char*> ways[]{
        {upper_bar::FuelShopButton, "shop"},    {upper_bar::OptionsButton, "settings"},
        {lobby::OutfitButton, "outfit"},        {lobby::DefenceLogButton, "defence_logs"},
        {lobby::MineButton, "gemmine_upgrade"}, {lobby::VideoButton, "watch_ads"},
        {lobby::OfferButton, "special_offer"},  {lobby::QuestButton, "mission_for_rookies"}};
    for (const auto& [button, title] : ways) {
        choose(button);
        EXPECT_TRUE(dialogShows(localized(title))) << title;
        pressBack();
        // The dialog has to be gone before the next round, or the next button would be tapped
        // beneath it.
        settle();
        EXPECT_EQ(dialogCount(), 0) << title;
    }
}

TEST_F(Lobby, TheButtonsBesideTheMineGaugeStandAtEqualDistancesFromTheMiddle)
{
    enter();
    const float middle = BaseScene::getVisibleSize().width / 2;
    const float editor = node(lobby::EditorButton).getPosition().x;
    // Button, reference point and signed distance from it. With a visible width of 1200 the middle
    // is 600, which puts the defence log at 840 and the mine at 360; the outfit is placed from the
    // editor's button instead.
    const std::tuple<int, float, float> places[]{
        {lobby::DefenceLogButton, middle, 240},
        {lobby::MineButton, middle, -240},
        {lobby::OutfitButton, editor, -140},
    };
    for (const auto& [button, from, offset] : places)
        EXPECT_FLOAT_EQ(node(button).getPosition().x - from, offset) << button;
    EXPECT_FLOAT_EQ(node(lobby::Gauge).getPosition().x, middle);
}

TEST_F(Lobby, LeadsToThePlanetsAndHandsTheMazeToTheEditor)
{
    enter();
    tap(lobby::InvadeButton);
    waitForScene(Route::Level);

    goTo(Route::Lobby);
    // Set by hand so that the check for false below proves that the way to the editor clears it.
    session().localmap_changed(true);
    tap(lobby::EditorButton);
    waitForScene(Route::Editor);
    EXPECT_EQ(session().localmap_test().make_str(), session().localmap().make_str());
    EXPECT_FALSE(session().localmap_changed());
    EXPECT_FALSE(settings().runfirst());
}

TEST_F(Lobby, TheBackKeyOffersMoreGamesOrToQuit)
{
    enter();
    pressBack();
    tap(quit_popup::MoreGamesButton);
    // The tap alone must not have opened the page yet; the request reaches the shell once the game
    // has settled.
    EXPECT_THAT(shell.sent(shell::code::WebPage), IsEmpty());
    settle();
    EXPECT_THAT(shell.sent(shell::code::WebPage), SizeIs(1));

    pressBack();
    tap(DialogId::Yes);
    waitUntil([this] { return hasEnded(); });
}

TEST_F(Lobby, AnExchangeIsFinishedOnlyWhenTheServerHasPaid)
{
    enter();
    // A negative amount comes first and must lead to no payment and no dialog of its own, so that
    // one message, one dialog and 500 + 30 rubies remain at the end.
    for (const int rubies : {-5, 30}) {
        ShellLog::answer(shell::code::CurrencyExchange, {{shell::key::Return, rubies}});
        step(3);
        settle();
    }
    EXPECT_THAT(shell.sent(shell::code::ExchangeFinished), ElementsAre(HasSubstr("30")));
    EXPECT_EQ(dialogCount(), 1);
    expectBalance(Gold, Rubies + 30);
}

TEST_F(Lobby, AnExchangeSetsTheRubyCounterAlone)
{
    enter();
    // As while the gold of the mine is counted in.
    scene().setUpperText(UpperTextType::Gold, 4321);
    // The bar now shows 4321 while the account holds 20000. An exchange that refreshed the whole
    // bar would overwrite the running gold count; it may write just the rubies, 530.
    ShellLog::answer(shell::code::CurrencyExchange, {{shell::key::Return, 30}});
    step(3);
    settle();
    EXPECT_THAT(textsOf(BaseSceneEx::UpperBarId),
                IsSupersetOf({std::string("4321"), std::to_string(Rubies + 30)}));
}

class LobbyGold : public LobbyFixture {
protected:
    // What the full mine holds in these tests, the 1000 on the gauge.
    static constexpr int Capacity = 1000;
};

TEST_F(LobbyGold, AFullMineIsCollectedOnceAndFillsAgain)
{
    enter();
    EXPECT_THAT(textsOf(lobby::Gauge), Contains("1000/1000"));

    const SoundLog sounds;
    choose(lobby::Gauge);
    // The second tap finds an empty mine: there must be no second request and no second sound.
    choose(lobby::Gauge);
    EXPECT_THAT(requests.of(RemoteBindTakeCategory::MineGold), SizeIs(1));
    EXPECT_THAT(sounds.names(), ElementsAre("snd_take_storage.mp3"));
    EXPECT_THAT(textsOf(lobby::Gauge), Contains("0/1000"));
    expectBalance(Gold + Capacity, Rubies);

    // One hour brings 250, a quarter of the capacity, so the mine would be full after four.
    skip(libp::MillisPerHour);
    EXPECT_THAT(textsOf(lobby::Gauge), Contains("250/1000"));
    choose(lobby::Gauge);
    expectBalance(Gold + Capacity + 250, Rubies);
}

TEST_F(LobbyGold, TheGoldIconSparksEveryBeatWhileCoinsFlyAndItsFlashBlinksOnceMore)
{
    enter();
    const engine::Node& icon =
        marked(*scene().getMarkedNode<Panel>(BaseSceneEx::UpperBarId), upper_bar::GoldIcon);
    // Remembers what hangs on the bar before the collection, so that a node appearing later at the
    // icon's place can be recognised as the flash.
    std::set<const engine::Node*> bar;
    for (const auto& child : icon.getParent()->getChildren())
        bar.insert(child.get());
    std::vector<long long> thrown;
    long long replied = -1;
    long long coinsLanded = -1;
    long long flashGone = -1;
    bool flashSeen = false;
    watch = [&] {
        const long long now = BaseScene::getGameTime();
        // The moments below are taken from this game time and counted from the reply, which is
        // recognised by the animation stack rising to 1. Its return to 0 marks the landing of the
        // coins.
        if (replied < 0 && scene().getAnimationStack() == 1)
            replied = now;
        if (replied >= 0 && coinsLanded < 0 && scene().getAnimationStack() == 0)
            coinsLanded = now - replied;
        bool flash = false;
        for (const auto& child : icon.getParent()->getChildren()) {
            if (dynamic_cast<const engine::ParticleSystem*>(child.get())) {
                // Marked as counted: a new spark may take the place of one that has just gone.
                if (child->getUserData() == 0)
                    thrown.push_back(now - replied);
                child->setUserData(1);
            } else {
                flash = flash || (!bar.contains(child.get()) && child->getPosition() == icon.getPosition());
            }
        }
        // Remembered for good, because the flash is missing at first as well; without this its
        // absence before the start would be taken for its end.
        flashSeen = flashSeen || flash;
        if (flashSeen && !flash && flashGone < 0)
            flashGone = now - replied;
    };
    choose(lobby::Gauge);
    stepFor(2000);
    // The callback refers to local variables and must not outlive them.
    watch = {};

    ASSERT_THAT(thrown, Not(IsEmpty()));
    EXPECT_EQ(thrown.front(), 500);
    for (std::size_t spark = 1; spark < thrown.size(); ++spark)
        EXPECT_EQ(thrown[spark] - thrown[spark - 1], 100);
    // The last spark falls within the 100 before the landing. If the coins landed at 1450, sparks
    // would come from 500 to 1400 and the flash would be gone at 1600.
    EXPECT_LT(thrown.back(), coinsLanded);
    EXPECT_GE(thrown.back() + 100, coinsLanded);
    // The beat after the last spark stops the flash, which goes at the end of the blink that follows.
    EXPECT_EQ(flashGone, thrown.back() + 200);
}

TEST_F(LobbyGold, ARefusedCollectionIsSilentAndCanBeTriedAgain)
{
    enter();
    // Comes after enter(), so the requests of the entry itself are not refused.
    refuseRequests();
    choose(lobby::Gauge);
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_THAT(textsOf(lobby::Gauge), Contains("1000/1000"));

    tamper = {};
    choose(lobby::Gauge);
    expectBalance(Gold + Capacity, Rubies);
}

TEST_F(LobbyGold, AMineEmptiedInTheFutureHoldsNothing)
{
    // Emptied an hour from now, so the time passed is negative. The gauge must show 0 and not a
    // negative amount, and a tap must send no request.
    prepare([](server::User account) { account.mine_last(libp::now() + libp::MillisPerHour); });
    enter();
    EXPECT_THAT(textsOf(lobby::Gauge), Contains("0/1000"));
    choose(lobby::Gauge);
    EXPECT_THAT(requests.of(RemoteBindTakeCategory::MineGold), IsEmpty());
}

TEST_F(LobbyGold, AnyTouchCollectsTheDeadStockMalformedPositionsIncluded)
{
    prepare([](server::User account) {
        account.mine_level().cast_mutable().set(MineKind::DeadStock, 2);
        // Two of the four entries are usable positions; the others are a text without coordinates
        // and a number. They still count for the payment, four times 100, so a malformed entry
        // costs the player nothing.
        account.dead_pos({std::string("3.50#2.00"), std::string("nowhere"), 7, std::string("8.00#4.50")});
    });
    enter();
    ASSERT_EQ(dialogCount(), 1);

    // This button normally leads to the planets. With dead stock lying about, the touch collects
    // it instead, and the lobby must stay.
    choose(lobby::InvadeButton);
    stepFor(300);
    EXPECT_EQ(route(), Route::Lobby);
    expectBalance(Gold + 4 * 100, Rubies);
    revisit();
    EXPECT_EQ(dialogCount(), 0);
}

TEST_F(LobbyGold, TheGoldCounterCountsUpOnTheUpperBarForTheMineAndTheDeadStock)
{
    prepare([](server::User account) {
        account.mine_level().cast_mutable().set(MineKind::DeadStock, 2);
        account.dead_pos({std::string("3.50#2.00")});
    });
    enter();
    // Counts direct children alone, so a task on the bar is not counted for the scene as well.
    const auto tasksOn = [](const engine::Node& node) {
        return std::ranges::count_if(node.getChildren(), [](const auto& child) {
            return dynamic_cast<const DependentRepeatTask*>(child.get()) != nullptr;
        });
    };
    const engine::Node& bar = *scene().getMarkedNode(BaseSceneEx::UpperBarId);
    // The order matters: the first touch goes to the dead stock wherever it lands, and the gauge
    // can be collected after that.
    for (const int collection : {lobby::InvadeButton, lobby::Gauge}) {
        const auto onBar = tasksOn(bar);
        const auto onScene = tasksOn(scene());
        long long mostOnBar = 0;
        long long mostOnScene = 0;
        // Keeps the highest counts, since the counting task has gone again by the time of the
        // checks.
        watch = [&] {
            mostOnBar = std::max<long long>(mostOnBar, tasksOn(bar));
            mostOnScene = std::max<long long>(mostOnScene, tasksOn(scene()));
        };
        choose(collection);
        skip(3000);
        watch = {};
        // Exactly one task more than before must have run on the bar and none on the scene, and
        // the bar must be back at its earlier count.
        EXPECT_EQ(mostOnBar, onBar + 1) << collection;
        EXPECT_EQ(mostOnScene, onScene) << collection;
        EXPECT_EQ(tasksOn(bar), onBar) << collection;
    }
}

} // namespace
