#pragma once

#include "ui/widgets/Commands.h"
#include "ui/widgets/Panel.h"

#include <cstdint>

namespace upper_bar {

constexpr float Height = 80;

/// Marked.
constexpr int GoldIcon = 1360000;

// Buttons
constexpr int RubyShopButton = 1300000;
constexpr int FuelShopButton = 1300001;
constexpr int OptionsButton = 1310000;
constexpr int LeagueButton = 1310001;

/// A counter's command takes the count times `CounterScale`; `showCount` does that.
using Counter = Command<std::intptr_t>;
constexpr std::intptr_t CounterScale = 100;
constexpr Counter Gold{1010000};
constexpr Counter Rubies{1010001};
constexpr Counter Fuel{1010002};
/// As a count of fuel.
constexpr int UnlimitedFuel = -1;

/// Shows milliseconds as minutes and seconds, in place of the fuel.
constexpr Command<long long> ShowFuelCountdown{1020000};

struct Standing {
    int league = 0;
    int trophies = 0;
};
constexpr Command<Standing> ShowStanding{1030000};

void showCount(InteractiveNode& bar, Counter counter, int count);

} // namespace upper_bar

// The bars along the top of the screen. Their counters are blank until they are set.
namespace NodeBuilder {

/// Gold alone.
Panel* createEditMenu();
/// Gold, rubies and fuel, with the two shop buttons.
Panel* createBasicMenu();
/// The basic bar with the standing and the buttons for options and league.
Panel* createLobbyMenu();

} // namespace NodeBuilder
