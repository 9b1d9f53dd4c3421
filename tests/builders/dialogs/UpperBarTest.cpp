/*
 * Builds the upper bars of the lobby, basic and edit menus, sends them counts, fuel countdowns and
 * standings, and reads back texts, sprites and positions. An update replaces the label of its
 * counter, so the last one sent is what shows. The three menus carry different sets of controls,
 * and a command for a counter that a bar lacks fails.
 */
#include "builders/dialogs/UpperBar.h"

#include "builders/NodeFixture.h"
#include "support/ErrorMatchers.h"
#include "ui/widgets/Controls.h"

#include <functional>
#include <limits>

using namespace NodeBuilder;
using namespace upper_bar;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using UpperBar = NodeFixture;

TEST_F(UpperBar, CountersShowTheirLatestCountHoweverLarge)
{
    Panel& bar = *show(createBasicMenu());
    EXPECT_THAT(visibleTexts(bar), IsEmpty());

    showCount(bar, Gold, 5);
    showCount(bar, Gold, std::numeric_limits<int>::max());
    // This is the first count whose hundredfold no longer fits an int, which matters because the
    // counter command works in hundredths.
    showCount(bar, Rubies, 21'474'837);
    showCount(bar, Fuel, 0);
    EXPECT_THAT(visibleTexts(bar), ElementsAre("2147483647", "21474837", "0"));

    // The raw command takes hundredths and drops the rest, so 1299 shows 12, while showCount()
    // takes whole counts.
    sendCommand(bar, Gold, 1299);
    EXPECT_EQ(visibleTexts(bar).front(), "12");

    Panel& editor = *show(createEditMenu());
    showCount(editor, Gold, 98'765'432);
    EXPECT_THAT(visibleTexts(editor), ElementsAre("98765432"));
}

TEST_F(UpperBar, FuelShowsWhicheverCameLastOfCountCountdownAndInfinity)
{
    Panel& bar = *show(createBasicMenu());
    // The LL fixes the pair type for the whole list. Seconds are rounded down, so 59999 ms is
    // 00:59; minutes run on past the hour, so 4500000 ms is 75:00; a negative time shows as 00:00.
    for (const auto& [ms, text] : {std::pair{1'800'000LL, "30:00"},
                                   {65'000, "01:05"},
                                   {59'999, "00:59"},
                                   {4'500'000, "75:00"},
                                   {-5'000, "00:00"}}) {
        sendCommand(bar, ShowFuelCountdown, ms);
        EXPECT_THAT(visibleTexts(bar), ElementsAre(text));
    }
    // Infinity is an icon without text: the countdown label must go now, and the icon must go when
    // the next count arrives.
    showCount(bar, Fuel, UnlimitedFuel);
    EXPECT_THAT(visibleTexts(bar), IsEmpty());
    EXPECT_TRUE(displays(&bar, "icon_inf.png"));

    showCount(bar, Fuel, 3);
    EXPECT_THAT(visibleTexts(bar), ElementsAre("3"));
    EXPECT_FALSE(displays(&bar, "icon_inf.png"));
}

TEST_F(UpperBar, EveryUpdateBuildsANewLabelInPlaceOfTheOld)
{
    Panel& bar = *show(createLobbyMenu());
    // Finds a counter by its place among the bar's children, so the numbers in the cases below
    // depend on the order in which the lobby bar adds them. Fuel count and countdown share place
    // 3.
    const auto shown = [&bar](int counter) {
        return bar.getChildren().at(counter)->getChildByTag(DisplayTag::Value);
    };
    struct Case {
        std::function<void()> update;
        int counter;
    };
    for (const Case& step :
         {Case{[&] { showCount(bar, Gold, 5); }, 0}, Case{[&] { showCount(bar, Rubies, 5); }, 1},
          Case{[&] { showCount(bar, Fuel, 5); }, 3},
          Case{[&] { sendCommand(bar, ShowFuelCountdown, 65'000); }, 3},
          Case{[&] { sendCommand(bar, ShowStanding, {.league = 1, .trophies = 5}); }, 5}}) {
        // The first update supplies the label that the second one has to replace.
        step.update();
        // The reference keeps the replaced label alive. Its parent can still be read, and the new
        // label cannot land on the same address and spoil the last comparison.
        const engine::Ref<engine::Node> before = shown(step.counter);
        step.update();
        EXPECT_EQ(before->getParent(), nullptr);
        EXPECT_NE(shown(step.counter), before.get());
    }
}

TEST_F(UpperBar, ANewStandingReplacesTrophiesAndBadge)
{
    Panel& bar = *show(createLobbyMenu());
    sendCommand(bar, ShowStanding, {.league = 1, .trophies = 190});
    sendCommand(bar, ShowStanding, {.league = 4, .trophies = 410});

    EXPECT_THAT(visibleTexts(bar), ElementsAre("410"));
    EXPECT_FALSE(displays(&bar, "rank_bronze1.png"));
    EXPECT_TRUE(displays(&bar, "rank_silver1.png"));
    // The trophies are written before the badge lookup fails for league 16, so 999 ends up beside
    // the badge of league 4.
    EXPECT_THAT([&] { sendCommand(bar, ShowStanding, {.league = 16, .trophies = 999}); },
                FailsWith("IconLeague"));
    EXPECT_THAT(visibleTexts(bar), ElementsAre("999"));
    EXPECT_TRUE(displays(&bar, "rank_silver1.png"));
}

TEST_F(UpperBar, CountersRunAlongTheTopFromBothEnds)
{
    Panel& bar = *createLobbyMenu();
    const float width = bar.getContentSize().width;
    std::vector<engine::Vec2> frames;
    for (const engine::Node* frame : sprites(&bar, "lobby_frame_text.png"))
        frames.push_back(frame->getPosition());
    // Three frames keep fixed distances from the left edge; the fourth hangs on the right edge and
    // moves with the width of the bar.
    EXPECT_THAT(frames, ElementsAre(engine::Vec2{130, 37}, engine::Vec2{340, 37}, engine::Vec2{584, 37},
                                    engine::Vec2{width - 305, 37}));
    const engine::Node& options = marked(bar, OptionsButton);
    // With the position as the button's centre, half its size further on lies its corner: flush
    // with the right edge and 6 above Height.
    EXPECT_EQ(options.getPosition().x + options.getContentSize().width / 2, width);
    EXPECT_EQ(options.getPosition().y + options.getContentSize().height / 2, Height + 6);
}

TEST_F(UpperBar, EachBarHasOnlyItsOwnControls)
{
    Panel& lobby = *show(createLobbyMenu());
    lobby.setPosition(DesignSize.center());
    // Collects the ids in tap order, so a tap that also reached a second button would show as an
    // extra entry.
    std::vector<int> clicked;
    for (const int id : {RubyShopButton, FuelShopButton, LeagueButton, OptionsButton}) {
        onClick(lobby, id, [&clicked, id] { clicked.push_back(id); });
        tap(marked(lobby, id));
    }
    EXPECT_THAT(clicked, ElementsAre(RubyShopButton, FuelShopButton, LeagueButton, OptionsButton));

    // Absence shows in two ways: looking up a missing button gives null, while a command to a
    // missing counter fails.
    EXPECT_EQ(createBasicMenu()->getMarkedNode(OptionsButton), nullptr);
    EXPECT_EQ(createBasicMenu()->getMarkedNode(LeagueButton), nullptr);
    EXPECT_THAT(
        [] {
            sendCommand(*createBasicMenu(), ShowStanding, {1, 0});
        },
        FailsWith("idx is not exists"));
    EXPECT_NE(createEditMenu()->getMarkedNode(GoldIcon), nullptr);
    EXPECT_THAT([] { showCount(*createEditMenu(), Rubies, 1); }, FailsWith("idx is not exists"));
    EXPECT_THAT([] { sendCommand(*createEditMenu(), ShowFuelCountdown, 1000); },
                FailsWith("idx is not exists"));
}

} // namespace
