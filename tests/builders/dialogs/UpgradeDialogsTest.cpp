/*
 * Drives the mine and monster upgrade dialogs through commands, taps and stepped time, then checks
 * the texts, sprites and scales they display. Test data goes into the shared session first,
 * because the dialogs are built from it; commands and time steps then change the nodes already
 * built. Nodes are found by their marks, which for a line of the mine dialog are a first id plus
 * the kind. Levels count from 0 in the code and from 1 on screen, so level 8 reads LV9.
 */
#include "builders/NodeFixture.h"
#include "builders/dialogs/PurchaseButtons.h"
#include "builders/dialogs/UpgradeMineDialog.h"
#include "builders/dialogs/UpgradeMonsterDialog.h"
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"
#include "services/session/VolatileData.h"
#include "support/SampleUser.h"
#include "ui/fonts/IFontLabel.h"
#include "ui/widgets/Controls.h"

using namespace NodeBuilder;
using libp::MillisPerDay;
using libp::MillisPerHour;
using libp::MillisPerMinute;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

namespace {

class UpgradeDialog : public NodeFixture {
protected:
    UpgradeDialog() { session.localuser_update(sampleUser()); }

    // The start is the session's estimated time at this call, so the time left counts from here
    // and not from open(). An end at MillisPerHour + 4000 leaves 1h 0m 3s after a step of 1000.
    libp::DynamicList upgradeEndingIn(int index, long long time) const
    {
        return UpgradeBaseRef<false>::create(index, session.time_estimated(),
                                             session.time_estimated() + time);
    }

    std::vector<std::string> textsOf(int id) const { return visibleTexts(marked(*dialog, id)); }

    // The flag is shared with the handler because the handler can stay on the dialog after this
    // method returns; a reference to a local would dangle at the next tap.
    bool answersTap(int id)
    {
        const auto clicked = std::make_shared<bool>(false);
        onClick(*dialog, id, [clicked] { *clicked = true; });
        tap(marked(*dialog, id));
        return *clicked;
    }

    // Member initialisers run before the constructor body, so the body can use this reference
    // although it is declared further down.
    VolatileData& session = *VolatileData::instance();
    // Null until open() has run, so open() must come before textsOf() and answersTap(), which
    // dereference it.
    Panel* dialog = nullptr;
};

class MineDialog : public UpgradeDialog {
protected:
    static constexpr int Capacity = upgrade_mine::FirstPriceButton + MineKind::Capacity;
    static constexpr int Speed = upgrade_mine::FirstPriceButton + MineKind::Speed;
    static constexpr int DeadStock = upgrade_mine::FirstPriceButton + MineKind::DeadStock;
    static constexpr const char* RunningRim = "dlg_mine_icon_frame_ex.png";

    // A running upgrade is not a parameter: a test that needs one puts it into the session with
    // mine_upgrade() before this call.
    void open(int planet, int capacity, int speed, int deadStock)
    {
        session.localuser().planet_level(planet);
        session.localuser().mine_level({capacity, speed, deadStock});
        dialog = show(createUpgradeMineDialog(session.localuser().cast_immutable()));
    }

    // The command carries the new level and state itself; the mine level in the session stays as
    // open() left it.
    void refreshSpeed(int level, bool running)
    {
        sendCommand(*dialog, upgrade_mine::Refresh, {MineKind::Speed, level, running});
    }
};

// The three lines meet three cases on planet 0: level 29 is the top, level 3 waits for another
// planet, and level 2 can be bought. A line that cannot rise must also ignore taps.
TEST_F(MineDialog, ALineShowsItsPriceOrWhyItCannotRise)
{
    open(0, 29, 3, 2);
    EXPECT_THAT(textsOf(Capacity), ElementsAre("Max"));
    EXPECT_THAT(textsOf(Speed), ElementsAre("Halo", "Reach planet:"));
    EXPECT_THAT(textsOf(DeadStock), UnorderedElementsAre("9000", "10m"));
    EXPECT_FALSE(answersTap(Capacity));
    EXPECT_FALSE(answersTap(Speed));
    EXPECT_TRUE(answersTap(DeadStock));
    EXPECT_FALSE(displays(dialog, RunningRim));
}

TEST_F(MineDialog, WhyALineCannotRiseIsWrittenInTheMiddleOfItsButton)
{
    open(0, 29, 3, 2);
    for (const auto& [line, text] : {std::pair{Capacity, u"Max"}, {Speed, u"Halo"}}) {
        engine::Node& button = marked(*dialog, line);
        const auto labels = all<IFontLabel>(&button);
        const auto label = std::ranges::find(labels, std::u16string(text), &IFontLabel::getText);
        // Ends the test when the text is missing, since the comparison below dereferences the
        // iterator.
        ASSERT_NE(label, labels.end());
        EXPECT_EQ(middleOf(**label), middleOf(button));
    }
}

// The expected rubies fit one for each full ten minutes left, plus one: 3603 s gives 6 + 1, 600 s
// gives 1 + 1 and 59 s gives 0 + 1.
TEST_F(MineDialog, ARunningUpgradeCountsDownAndEndsAtItsOldLevel)
{
    session.localuser().mine_upgrade(upgradeEndingIn(MineKind::Speed, MillisPerHour + 4000));
    open(8, 0, 8, 0);
    stepAfter(1000);
    EXPECT_THAT(textsOf(Speed), UnorderedElementsAre("7", "1h 0m 3s"));
    EXPECT_TRUE(displays(&marked(*dialog, Speed), "icon_ruby.png"));
    EXPECT_TRUE(displays(dialog, RunningRim));

    stepAfter(50 * MillisPerMinute + 3000);
    EXPECT_THAT(textsOf(Speed), UnorderedElementsAre("2", "10m 0s"));
    stepAfter(9 * MillisPerMinute + 1000);
    EXPECT_THAT(textsOf(Speed), UnorderedElementsAre("1", "59s"));

    // The end of the countdown brings back the gold price for level 8 but does not raise the
    // level. That takes a Refresh with the new level, so the title still reads LV9.
    stepAfter(59'000);
    EXPECT_THAT(textsOf(Speed), UnorderedElementsAre("27000", "3h"));
    EXPECT_FALSE(displays(dialog, "icon_ruby.png"));
    EXPECT_FALSE(displays(dialog, RunningRim));
    EXPECT_THAT(textsOf(upgrade_mine::FirstTitle + MineKind::Speed), ElementsAre("Mine Speed LV9"));
}

TEST_F(MineDialog, AnUpgradeThatIsFinishedAtOnceStopsCountingDown)
{
    open(8, 0, 0, 0);
    refreshSpeed(0, true);
    // The second start must replace the first countdown, or its labels would show up twice in the
    // exact match below.
    refreshSpeed(0, true);
    stepAfter(1000);
    EXPECT_THAT(textsOf(Speed), UnorderedElementsAre("1", "59s"));

    // Ends the countdown early, at the new level. The hour that follows shows that no leftover
    // countdown runs out and puts the price for level 0 back.
    refreshSpeed(1, false);
    stepAfter(MillisPerHour);
    EXPECT_THAT(textsOf(Speed), UnorderedElementsAre("6000", "3m"));
    EXPECT_THAT(textsOf(upgrade_mine::FirstTitle + MineKind::Speed), ElementsAre("Mine Speed LV2"));
}

// A running upgrade takes precedence over both Max and the planet text. After one second capacity
// has 86399 s left, which gives 143 + 1 rubies.
TEST_F(MineDialog, AStartedUpgradeCountsDownAndOnlyThenShowsWhyItsLineCannotRise)
{
    open(0, 29, 3, 0);
    sendCommand(*dialog, upgrade_mine::Refresh, {MineKind::Capacity, 29, true});
    refreshSpeed(3, true);
    stepAfter(1000);
    EXPECT_THAT(textsOf(Capacity), UnorderedElementsAre("144", "23h 59m 59s"));
    EXPECT_THAT(textsOf(Speed), UnorderedElementsAre("3", "29m 59s"));

    // The steps add up to 30m 1s, just past the 30m of the speed line.
    stepAfter(30 * MillisPerMinute);
    EXPECT_THAT(textsOf(Speed), ElementsAre("Halo", "Reach planet:"));
    EXPECT_FALSE(answersTap(Speed));
}

// ElementsAre fixes the number of labels as well as their text, so a command that left the
// previous label behind would fail here.
TEST_F(MineDialog, RepeatedCommandsReplaceTheirLabels)
{
    open(0, 0, 3, 0);
    refreshSpeed(3, false);
    EXPECT_THAT(textsOf(Speed), ElementsAre("Halo", "Reach planet:"));
    refreshSpeed(29, false);
    sendCommand(*dialog, upgrade_mine::ShowTopLevel, MineKind::Speed);
    EXPECT_THAT(textsOf(Speed), ElementsAre("Max"));

    // Coming back from Max must restore price and duration and also make the button answer taps
    // again.
    refreshSpeed(2, false);
    EXPECT_THAT(textsOf(Speed), UnorderedElementsAre("9000", "10m"));
    EXPECT_TRUE(answersTap(Speed));
}

// The long form keeps zero units in the middle. The short form shows one unit, rounded down: a
// millisecond less than two days is 1d, and 999 ms is 0s. A negative time removes the duration and
// leaves the price alone.
TEST_F(MineDialog, ADurationHasALongAndAShortFormOrNone)
{
    open(8, 0, 0, 0);
    const auto shown = [this](long long time, bool shortForm) {
        sendCommand(*dialog, upgrade_mine::ShowDuration, {MineKind::Speed, time, shortForm});
        return textsOf(Speed);
    };
    EXPECT_THAT(shown(2 * MillisPerDay + MillisPerMinute, false), Contains("2d 0h 1m 0s"));
    EXPECT_THAT(shown(2 * MillisPerDay - 1, true), Contains("1d"));
    EXPECT_THAT(shown(999, true), Contains("0s"));
    EXPECT_THAT(shown(-1, true), ElementsAre("3000"));
}

TEST_F(MineDialog, APriceKeepsTheSizeOfTheButtonItWasBuiltOn)
{
    session.localuser().mine_upgrade(upgradeEndingIn(MineKind::Speed, MillisPerHour));
    open(8, 0, 0, 0);
    const auto scales = [this](int line) {
        return std::pair{marked(*dialog, DialogId::CurrencyIcon + line).getScaleX(),
                         marked(*dialog, DialogId::PriceLabel + line).getScaleX()};
    };
    EXPECT_EQ(scales(MineKind::Speed), std::pair(RubyPrice.iconScale, RubyPrice.priceScale));
    EXPECT_EQ(scales(MineKind::Capacity), std::pair(GoldPrice.iconScale, GoldPrice.priceScale));

    // Both lines swap currency. The icon takes the scale of its new currency while the number
    // keeps the scale it was built with, so speed ends with a gold-sized icon beside a ruby-sized
    // number.
    refreshSpeed(0, false);
    sendCommand(*dialog, upgrade_mine::Refresh, {MineKind::Capacity, 0, true});
    EXPECT_EQ(scales(MineKind::Speed), std::pair(GoldPrice.iconScale, RubyPrice.priceScale));
    EXPECT_EQ(scales(MineKind::Capacity), std::pair(RubyPrice.iconScale, GoldPrice.priceScale));
    EXPECT_TRUE(displays(&marked(*dialog, Capacity), "icon_ruby.png"));
}

class MonsterDialog : public UpgradeDialog {
protected:
    static constexpr int Kind = MonsterKind::Beamer;
    static constexpr int Price = upgrade_monster::PriceButton;

    // The level is an argument, but the end of a running upgrade comes from the session, so set
    // monster_upgrade() before opening with running true.
    void open(int level, bool running) { dialog = show(createUpgradeMonsterDialog(Kind, level, running)); }
    engine::Node* slot(int stage) const { return &marked(*dialog, upgrade_monster::FirstStageSlot + stage); }
    std::vector<std::string> info() const { return textsOf(upgrade_monster::InfoFrame); }
};

// The pairs of info numbers in these tests fit 30 + 3 * level: 30 and 33 at level 0, 60 and 63 at
// level 10.
TEST_F(MonsterDialog, TheStageOfTheLevelIsLit)
{
    open(0, false);
    EXPECT_THAT(visibleTexts(*dialog), IsSupersetOf({"Beamer", "LV 1", "LV 11", "LV 21", "3000", "1m"}));
    EXPECT_THAT(info(), ElementsAre("Upgrade to level 2", "30", "33"));

    // Ten levels share a stage, and the cases sit on both sides of each border: 9 / 10 is 0, 10 /
    // 10 and 19 / 10 are 1, 20 / 10 is 2.
    for (const auto& [level, lit] : {std::pair{9, 0}, {10, 1}, {19, 1}, {20, 2}}) {
        sendCommand(*dialog, upgrade_monster::Refresh, {Kind, level, false});
        for (int stage = 0; stage < 3; ++stage)
            EXPECT_EQ(displays(slot(stage), "dlg_upgm_frame1_on.png"), stage == lit) << level;
    }
}

// Level 10 belongs to stage 1, so the monster must appear in slot 1. While the time runs it is
// searched for in the whole dialog, which rules out the other slots too.
TEST_F(MonsterDialog, TheMonsterComesOutOfItsCapsuleWhenTheTimeIsUp)
{
    session.localuser().monster_upgrade(upgradeEndingIn(0, 21 * MillisPerMinute));
    open(10, true);
    stepAfter(1000);
    EXPECT_THAT(textsOf(Price), UnorderedElementsAre("3", "20m 59s"));
    EXPECT_THAT(info(), ElementsAre("Upgrading to level 12...", "60", "63"));
    EXPECT_FALSE(displays(dialog, "char_enemy2_1.png"));
    EXPECT_EQ(all<Panel>(slot(1)).at(0)->getScaleX(), 1);

    stepAfter(21 * MillisPerMinute);
    EXPECT_THAT(textsOf(Price), UnorderedElementsAre("39000", "5h"));
    EXPECT_TRUE(displays(slot(1), "char_enemy2_1.png"));
    EXPECT_TRUE(displays(dialog, "icon_gold.png"));
}

TEST_F(MonsterDialog, AStartedUpgradeShowsItsRubiesAtTheSizeOfTheGoldPrice)
{
    open(10, false);
    sendCommand(*dialog, upgrade_monster::Refresh, {Kind, 10, true});
    auto& button = marked<Button>(*dialog, Price);
    EXPECT_TRUE(displays(&button, "icon_ruby.png"));
    EXPECT_EQ(marked(button, DialogId::CurrencyIcon).getScaleX(), RubyPrice.iconScale);
    EXPECT_EQ(marked(button, DialogId::PriceLabel).getScaleX(), GoldPrice.priceScale);
}

// Opening, refreshing and ShowTopLevel lead to the same state, and a single Max must remain after
// all three.
TEST_F(MonsterDialog, TheTopLevelSaysMaxOnce)
{
    open(AppConst::MaxMonsterLevel, false);
    sendCommand(*dialog, upgrade_monster::Refresh, {Kind, AppConst::MaxMonsterLevel, false});
    sendCommand(*dialog, upgrade_monster::ShowTopLevel);
    EXPECT_THAT(textsOf(Price), ElementsAre("Max"));
    EXPECT_THAT(info(), ElementsAre("117"));
    EXPECT_FALSE(answersTap(Price));
}

TEST_F(MonsterDialog, TheTutorialHoldsTheTimeAndFinishesForOneRuby)
{
    session.tutorial().stage = TutorialStage::MonsterUpgrade;
    open(0, false);
    EXPECT_THAT(textsOf(Price), ElementsAre("3000"));
    sendCommand(*dialog, upgrade_monster::Refresh, {Kind, 0, true});
    // The 500 ms run out within the step, yet one ruby stays on the button: in this stage the
    // countdown neither shows a time nor brings the gold price back.
    sendCommand(*dialog, upgrade_monster::StartCountdown, {Kind, 0, 500});
    stepAfter(1000);
    EXPECT_THAT(textsOf(Price), ElementsAre("1"));

    // The stage is read when a command arrives, so the open dialog shows the time without being
    // rebuilt. The price stays 1, though the mine dialog expects 144 for the same time left.
    session.tutorial().stage = TutorialStage::ToInvasion;
    sendCommand(*dialog, upgrade_monster::StartCountdown, {Kind, 0, MillisPerDay});
    stepAfter(1000);
    EXPECT_THAT(textsOf(Price), UnorderedElementsAre("1", "23h 59m 59s"));
}

} // namespace
