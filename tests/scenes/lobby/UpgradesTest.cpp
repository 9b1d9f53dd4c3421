/*
 * Follows upgrades of monsters, mine lines and outfits from the purchase to the stored level.
 * Monsters and mine lines share one pattern: the first press of a price starts the upgrade for
 * gold, and it ends either when its time is up or with a second press paid in rubies. A monster
 * stands in a capsule meanwhile, and a notice must be closed when the upgrade is done. The tests
 * compare what the scene shows with what the record holds, as the two do not always change
 * together.
 */
#include "LobbyFixture.h"
#include "builders/dialogs/OutfitPickDialog.h"
#include "builders/dialogs/UpgradeMineDialog.h"
#include "builders/dialogs/UpgradeSummaries.h"
#include "support/SoundLog.h"
#include "ui/widgets/Controls.h"

using namespace testing;

namespace {

// The first step of a monster and that of a mine line have the same price and the same duration,
// so both groups of tests use these two values.
constexpr int FirstUpgradeGold = 3000;
constexpr long long FirstUpgradeMs = libp::MillisPerMinute;

class LobbyMonster : public LobbyFixture {
protected:
    /// Capsules are the only panels in their layer that are no controls.
    long capsules() const
    {
        return std::ranges::count_if(
            scene().getLayer(lobby::InterfaceLayer)->getChildren(), [this](const auto& child) {
                // The gauge and the upper bar are panels too and have to be left out by name.
                return dynamic_cast<Panel*>(child.get()) && child.get() != find(lobby::Gauge) &&
                       child.get() != find(BaseSceneEx::UpperBarId);
            });
    }
    bool showsCapsule() const { return capsules() > 0; }

    // Leaves the upgrade's dialog open over the lobby. Some tests go on to use it, and those that
    // need a free lobby close it or change the scene.
    void startUpgrade()
    {
        enter();
        choose(monsterButton());
        choose(DialogId::Yes);
        ASSERT_TRUE(showsCapsule());
    }

    void expectNoticeAndSecondLevel()
    {
        waitForText(localized("upgrade_complete"));
        // 30 is the damage before the upgrade and 33 the damage after it.
        EXPECT_TRUE(dialogShows("30") && dialogShows("33"));
        choose(DialogId::Close);
        EXPECT_FALSE(showsText(localized("upgrade_complete")));
        EXPECT_FALSE(showsCapsule());
        EXPECT_THAT(textsOf(monsterButton()), Each("2"));
        EXPECT_THAT(textsOf(monsterButton(1)), Each("1"));
        // Levels are stored from 0, so a sum of 1 means that the first monster has risen by one
        // and the second not at all.
        EXPECT_EQ(user().monster_info().get(0).level() + user().monster_info().get(1).level(), 1);
    }
};

TEST_F(LobbyMonster, IsUpgradedByWaitingAndItsOpenDialogMovesOnToTheNextPrice)
{
    startUpgrade();
    skip(FirstUpgradeMs);
    expectNoticeAndSecondLevel();
    // The dialog that was open under the notice now offers the next step, which costs twice as
    // much.
    EXPECT_TRUE(dialogShows("6000"));
    expectBalance(Gold - FirstUpgradeGold, Rubies);
}

TEST_F(LobbyMonster, IsFinishedForRubiesWhileTheOthersMustWait)
{
    startUpgrade();
    choose(DialogId::Close);
    choose(monsterButton(1));
    EXPECT_TRUE(dialogShows(localized("another_one_upgrade")));
    choose(DialogId::Close);

    choose(monsterButton());
    choose(DialogId::Yes);
    expectNoticeAndSecondLevel();
    expectBalance(Gold - FirstUpgradeGold, Rubies - 1);
    // The time of the upgrade that was bought off still runs out here, and it must not be reported
    // a second time.
    skip(FirstUpgradeMs);
    settle();
    EXPECT_FALSE(showsText(localized("upgrade_complete")));
}

TEST_F(LobbyMonster, StaysInItsCapsuleOnTheNextVisit)
{
    startUpgrade();
    revisit();
    EXPECT_TRUE(showsCapsule());
    skip(FirstUpgradeMs);
    expectNoticeAndSecondLevel();
}

TEST_F(LobbyMonster, ThatTheMazePlacesTwiceUpgradesInTwoCapsulesOnTheNextVisit)
{
    // Both places in the maze refer to monster record 0, so its single upgrade is shown by two
    // capsules once the lobby is built again.
    server.setMaze(player.id, simpleMaze({MonsterKind::Walker, MonsterKind::Walker}, {0, 0}));
    startUpgrade();
    revisit();
    EXPECT_EQ(capsules(), 2);
}

TEST_F(LobbyMonster, StandsInItsCapsuleInItsOwnPlaceAmongTheCharacters)
{
    prepare([](server::User account) {
        account.monster_upgrade(
            UpgradeBaseRef<false>::create(0, libp::now(), libp::now() + libp::MillisPerHour));
    });
    enter();
    std::vector<std::string> order;
    // Collects the figures in the order of the layer's children. Buttons, the gauge and the upper
    // bar are skipped, and among the rest a panel is a capsule. A capsule added at the end instead
    // of in its monster's place would change the order.
    for (const auto& child : scene().getLayer(lobby::InterfaceLayer)->getChildren()) {
        if (dynamic_cast<InteractiveNode*>(child.get()) && !dynamic_cast<Button*>(child.get()) &&
            child.get() != find(lobby::Gauge) && child.get() != find(BaseSceneEx::UpperBarId))
            order.emplace_back(dynamic_cast<Panel*>(child.get()) ? "capsule" : "character");
    }
    // The runner, then the two monsters of the maze.
    EXPECT_THAT(order, ElementsAre("character", "capsule", "character"));
}

TEST_F(LobbyMonster, ComesOutOfItsCapsuleAtTheCapsulesScaleFacingItsWay)
{
    startUpgrade();
    // Figures stand 30 above their plate, so capsule and monster are both found by this exact
    // position.
    const engine::Vec2 place = node(monsterButton()).getPosition() + engine::Vec2{0, 30};
    const auto standing = [&] {
        for (const auto& child : scene().getLayer(lobby::InterfaceLayer)->getChildren()) {
            if (child->getPosition() == place && !dynamic_cast<Button*>(child.get()))
                return child.get();
        }
        // The cast gives both returns of the lambda the same type.
        return static_cast<engine::Node*>(nullptr);
    };
    // Measured while the capsule still stands there, to be compared with the monster that takes
    // its place.
    const float capsuleScale = standing()->getScaleX();
    skip(FirstUpgradeMs);
    settle();
    ASSERT_FALSE(showsCapsule());
    EXPECT_FLOAT_EQ(standing()->getScaleX(), capsuleScale);
    EXPECT_FLOAT_EQ(standing()->getScaleY(), capsuleScale);
    EXPECT_FLOAT_EQ(standing()->getRotation(), -90);
}

TEST_F(LobbyMonster, IsReportedOnALaterVisitSoonAfterItsTimeIsUp)
{
    startUpgrade();
    revisit();
    // The server's clock and the game's run together here, so at the very end the upgrade is not yet past.
    const long long left = user().monster_upgrade().time_to() - session().time_estimated();
    // Goes 150 milliseconds past the end, which is all the delay that the notice is allowed.
    stepFor(left + 150);
    EXPECT_TRUE(showsText(localized("upgrade_complete")));
}

TEST_F(LobbyMonster, FinishesWhileThePlayerIsElsewhere)
{
    startUpgrade();
    // The upgrade runs out in another scene, so the lobby has to notice on its return that it is
    // over.
    goTo(Route::Level);
    skip(FirstUpgradeMs);
    goTo(Route::Lobby);
    expectNoticeAndSecondLevel();
}

TEST_F(LobbyMonster, ComesOutOfItsCapsuleOneLevelAboveWhatTheRecordSaysWhenTheTimeIsUp)
{
    startUpgrade();
    // Changes the level in the game's record during the upgrade. The plate must follow it: 3 plus
    // the finished step is 4, shown as "5" because the display counts from 1.
    user().monster_info().get(user().monster_upgrade().index()).cast_mutable().level(3);
    skip(FirstUpgradeMs - 500);
    // Stops at the moment the capsule goes. The notice comes later, so it must not be visible yet.
    waitUntil([this] { return !showsCapsule(); });
    EXPECT_FALSE(showsText(localized("upgrade_complete")));
    EXPECT_THAT(textsOf(monsterButton()), ElementsAre("5"));
}

TEST_F(LobbyMonster, OpensItsDialogAtATouchOnItsLevelPlateAlone)
{
    enter();
    const engine::Node& plate = node(monsterButton());
    EXPECT_EQ(std::ranges::count_if(plate.getChildren(),
                                    [](const auto& child) {
                                        return dynamic_cast<engine::Sprite*>(child.get()) &&
                                               child->isVisible();
                                    }),
              1);
    const engine::Vec2 centre = plate.toWorldSpace(plate.getContentSize().center());

    // The monster stands 30 above the plate, which is 50 high.
    tapAt(centre + engine::Vec2{20, 50});
    settle();
    EXPECT_EQ(dialogCount(), 0);

    tapAt(centre + engine::Vec2{30, 20});
    settle();
    EXPECT_TRUE(dialogShows("3000"));
}

TEST_F(LobbyMonster, IsLeftAloneWithoutEnoughGold)
{
    // One gold short of the price, so the purchase must be turned down without a capsule.
    prepare([](server::User account) { account.gold(FirstUpgradeGold - 1); });
    enter();
    choose(monsterButton());
    choose(DialogId::Yes);
    EXPECT_TRUE(dialogShows(localized("you_need_more_gems")));
    EXPECT_FALSE(showsCapsule());
}

class LobbyMine : public LobbyFixture {
protected:
    // The price buttons are numbered one after another in the order of the mine's kinds.
    void buy(int kind) { choose(upgrade_mine::FirstPriceButton + kind); }

    bool lineShows(int kind, int level) const
    {
        return showsText(NodeBuilder::createMineUpgradeTitle(kind, level));
    }

    void confirmNotice()
    {
        waitForText(localized("upgrade_complete"));
        choose(DialogId::Close);
    }
};

TEST_F(LobbyMine, EachLineIsUpgradedByWaitingAndByRubies)
{
    // Each of the three kinds takes 3000 gold for its first step and 6000 for its second, 27000 in
    // all. Of these 30000 that leaves 3000, the balance expected at the end, with one ruby spent
    // for each kind.
    prepare([](server::User account) { account.gold(10 * FirstUpgradeGold); });
    enter();
    choose(lobby::MineButton);
    for (int kind = 0; kind < MineKind::Count; ++kind) {
        SCOPED_TRACE(kind);
        buy(kind);
        skip(FirstUpgradeMs);
        confirmNotice();
        EXPECT_TRUE(lineShows(kind, 1));

        buy(kind);
        // The log starts between the two purchases, so both of the counted sounds belong to
        // finishing the upgrade and none to starting it.
        const SoundLog sounds;
        buy(kind);
        waitForText(localized("upgrade_complete"));
        EXPECT_EQ(std::ranges::count(sounds.names(), "snd_outfit_buy.mp3"), 2);
        confirmNotice();
        EXPECT_TRUE(lineShows(kind, 2));
        EXPECT_EQ(user().mine_level().get(kind), 2);
    }
    expectBalance(FirstUpgradeGold, Rubies - MineKind::Count);
    EXPECT_THAT(textsOf(lobby::Gauge), Contains(EndsWith("/2000")));
}

TEST_F(LobbyMine, RunsOneUpgradeAtATimeWhichOutlivesADialogClosedByTheBackKey)
{
    enter();
    choose(lobby::MineButton);
    buy(MineKind::Speed);
    buy(MineKind::Capacity);
    EXPECT_TRUE(dialogShows(localized("another_one_upgrade")));
    // The second line is refused by the game itself: a single purchase has gone to the server.
    EXPECT_THAT(requests.of(RemoteBindBuyCategory::MineUpgrade), SizeIs(1));
    // The first press of the back key closes the alert, the second the mine's dialog. The running
    // upgrade must still end in a notice.
    pressBack();
    pressBack();
    settle();

    skip(FirstUpgradeMs);
    confirmNotice();
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_EQ(user().mine_speed(), 1);
}

TEST_F(LobbyMine, AnotherNoticeLeavesTheRunningLineAlone)
{
    enter();
    choose(monsterButton());
    choose(DialogId::Yes);
    choose(DialogId::Close);
    // Gives the monster a lead of half a minute. When its notice comes, the mine line has run for
    // only 30 of its 60 seconds and must still show level 0.
    skip(FirstUpgradeMs / 2);
    choose(lobby::MineButton);
    buy(MineKind::Speed);

    skip(FirstUpgradeMs / 2);
    confirmNotice();
    EXPECT_TRUE(lineShows(MineKind::Speed, 0));
}

class LobbyUpgrade : public LobbyFixture {};

TEST_F(LobbyUpgrade, ShowsTheBalanceOfTheCurrencyThatItsPurchasePaidAlone)
{
    // The counter of the currency that was not paid keeps whatever it shows.
    const std::string shown = "4321";
    const struct {
        const char* name;
        std::function<void()> open;
        int priceButton;
    } upgrades[] = {{"monster", [this] { choose(monsterButton()); }, DialogId::Yes},
                    {"mine", [this] { choose(lobby::MineButton); }, upgrade_mine::FirstPriceButton}};
    for (const auto& upgrade : upgrades) {
        SCOPED_TRACE(upgrade.name);
        enter();
        upgrade.open();

        // Writes a wrong number on the counter that the next purchase should not touch. After
        // paying in gold the gold is right and the rubies still read 4321; the second half does
        // the same the other way round.
        scene().setUpperText(UpperTextType::Rubies, std::stoi(shown));
        choose(upgrade.priceButton);
        EXPECT_THAT(textsOf(BaseSceneEx::UpperBarId), IsSupersetOf({std::to_string(user().gold()), shown}));

        scene().setUpperText(UpperTextType::Gold, std::stoi(shown));
        choose(upgrade.priceButton);
        EXPECT_TRUE(showsText(localized("upgrade_complete")));
        EXPECT_THAT(textsOf(BaseSceneEx::UpperBarId), IsSupersetOf({shown, std::to_string(user().ruby())}));
    }
}

class LobbyOutfit : public LobbyFixture {};

TEST_F(LobbyOutfit, IsBoughtUpgradedAndStillWornAfterARestart)
{
    constexpr int Row = 1;
    // The row in the list is not the outfit's number: the row selects the button, the number is
    // what the record and the payload hold.
    const int outfit = AppConst::ListOutfitValid().at(Row);
    enter();
    choose(lobby::OutfitButton);
    // The first round buys the outfit, which is stored as level 0, and the second raises it to 1.
    // Together they cost 250 rubies.
    for (int level = 0; level < 2; ++level) {
        // Searches for the price inside the list, since that is where the buttons of the rows are.
        tap(marked(marked<InteractiveNode>(dialog(), outfit_pick::List),
                   outfit_pick::FirstPriceButton + Row));
        choose(DialogId::Yes);
        EXPECT_TRUE(dialogShows(localized("purchase_complete")));
        EXPECT_EQ(user().outfit().get(outfit), level);
        choose(DialogId::Close);
        settle();
    }
    expectBalance(Gold, Rubies - 250);

    // Starting again shows that the outfit was stored and not just worn for the running session.
    enter();
    EXPECT_EQ(payload().outfit(), outfit);
}

TEST_F(LobbyOutfit, InTheSettingsCountsOnlyIfItIsOwned)
{
    // One outfit that the player does not own, and one number past the last outfit. Both fall back
    // to the starter, and the stored setting is corrected too.
    for (const int outfit : {3, Outfit::Count}) {
        player.prepareSettings = [outfit](AppConf& stored) { stored.outfit(outfit); };
        enter();
        EXPECT_EQ(payload().outfit(), Outfit::Starter);
        EXPECT_EQ(settings().outfit(), Outfit::Starter);
    }
}

} // namespace
