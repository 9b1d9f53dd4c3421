#pragma once

#include "builders/dialogs/DialogId.h"
#include "records/LocalUserDataBaseRef.h"
#include "ui/widgets/Commands.h"
#include "ui/widgets/Panel.h"

/// The dialog has a line for each `MineKind`. Times are milliseconds.
namespace upgrade_mine {

// Marked, plus the line
constexpr int FirstPriceButton = 1300000;
constexpr int FirstTitle = 1310000;
constexpr int FirstDescription = 1320000;
constexpr int FirstCurrencyIcon = DialogId::CurrencyIcon;
constexpr int FirstPriceLabel = DialogId::PriceLabel;
/// Plus the line: the tag of its countdown, a child of the panel.
constexpr int FirstCountdownTag = 1530000;

struct State {
    int line = 0;
    int level = 0;
    bool running = false;
};
/// Shows a line anew. A running one counts down from the upgrade's full time.
constexpr Command<State> Refresh{1010000};

struct Duration {
    int line = 0;
    long long time = 0;
    bool shortForm = false;
};
/// A negative time removes the display.
constexpr Command<Duration> ShowDuration{1020000};

struct Countdown {
    int line = 0;
    int level = 0;
    long long remaining = 0;
};
/// Follows the wall clock. At its end the line is idle again, still at `level`.
constexpr Command<Countdown> StartCountdown{1030000};

/// Plus the line: the glow and the spark around its icon.
constexpr Command<bool> ShowRunning{1040000};

struct TimeLeft {
    int line = 0;
    long long remaining = 0;
};
constexpr Command<TimeLeft> ShowFinishingPrice{1050000};

/// Takes the line.
constexpr Command<int> ShowTopLevel{1240000};

struct Requirement {
    int line = 0;
    int planet = 0;
};
constexpr Command<Requirement> ShowPlanetRequired{1250000};

} // namespace upgrade_mine

namespace NodeBuilder {

/// Closes with `DialogId::Close`. The planet that limits the levels is always the session's, not `user`'s.
Panel* createUpgradeMineDialog(LocalUserDataBaseRef<true> user);

} // namespace NodeBuilder
