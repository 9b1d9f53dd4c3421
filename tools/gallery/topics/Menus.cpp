/*
 * Shows the menu bars, the side columns and the pause menu with values set by hand. Menus come
 * bare from their create functions; counts, standings and switches are filled in afterwards
 * through showCount, sendCommand or the marked child. putBar does this for the upper bars and
 * returns the bar, so that the caller can add more.
 */
#include "builders/dialogs/ColumnMenus.h"
#include "builders/dialogs/PauseMenu.h"
#include "builders/dialogs/UpperBar.h"
#include "gallery/Topic.h"
#include "ui/widgets/Controls.h"

using gallery::Studio;
using namespace NodeBuilder;
using namespace upper_bar;

namespace {

Panel& putBar(Studio& studio, Panel* bar, int row, int gold)
{
    // Rows lie 110 apart below the top edge: row 3 is docked at -330.
    studio.put(bar, docked(Dock::Top, 0, -110 * static_cast<float>(row)));
    showCount(*bar, Gold, gold);
    return *bar;
}

void upperBars(Studio& studio)
{
    Panel& typical = putBar(studio, createLobbyMenu(), 0, 12'400);
    showCount(typical, Rubies, 85);
    showCount(typical, Fuel, 7);
    sendCommand(typical, ShowStanding, {.league = 5, .trophies = 640});

    // Large numbers, a two-digit league and unlimited fuel show how the bar copes with wide
    // content.
    Panel& rich = putBar(studio, createLobbyMenu(), 1, 98'765'432);
    showCount(rich, Rubies, 123'456);
    showCount(rich, Fuel, UnlimitedFuel);
    sendCommand(rich, ShowStanding, {.league = 15, .trophies = 4321});

    Panel& waiting = putBar(studio, createBasicMenu(), 2, 0);
    showCount(waiting, Rubies, 0);
    sendCommand(waiting, ShowFuelCountdown, 1'745'000);

    putBar(studio, createEditMenu(), 3, 3000);
}

void columns(Studio& studio)
{
    studio.put(createExpandedMenu0(), centered(-300, 0));
    marked<CheckBox>(*studio.put(createExpandedMenu1()), expanded_menu::SoundSwitch).setChecked(true);
    marked<CheckBox>(*studio.put(createLeftMenu(), centered(300, 0)), left_menu::SoundSwitch)
        .setChecked(true);
}

void pauseMenu(Studio& studio)
{
    // Where the play slides it to: the frame's rounded left end stays beyond the edge of the screen.
    constexpr float HiddenLeftEnd = 56;
    Panel* menu = studio.showDialog(createPauseMenu());
    // A panel 500 wide would move 444 to the right, which leaves out just the hidden end.
    menu->setPosition(menu->getPosition() + engine::Vec2{menu->getContentSize().width - HiddenLeftEnd, 0});
    marked<CheckBox>(*menu, pause_menu::SoundSwitch).setChecked(true);
    studio.snap();
    // The touch begins and is not ended, so the button is still held in the second picture.
    studio.input().touchBegan(middleOf(marked(*menu, pause_menu::ResumeButton)));
    studio.snap("pressed");
}

const gallery::Topic Menus("menu", {{"upper_bars", upperBars}, {"columns", columns}, {"pause", pauseMenu}});

} // namespace
