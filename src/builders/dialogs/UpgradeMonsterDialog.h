#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Commands.h"
#include "ui/widgets/Panel.h"

/// A `kind` is a `MonsterKind`. Times are milliseconds.
namespace upgrade_monster {

constexpr int PriceButton = DialogId::Yes;

// Marked
/// Plus the stage.
constexpr int FirstStageSlot = 1380000;
constexpr int UpgradeText = 1490000;
constexpr int DamageNow = 1490001;
constexpr int DamageNext = 1490002;
constexpr int InfoFrame = 1530000;
constexpr int DamageIcon = 1530001;
constexpr int DamageArrow = 1530002;

/// The tag of the countdown, a child of the panel.
constexpr int CountdownTag = 1530000;

struct State {
    int kind = 0;
    int level = 0;
    bool running = false;
};
/// Shows everything anew, but starts no countdown.
constexpr Command<State> Refresh{1010000};

struct Duration {
    long long time = 0;
    bool shortForm = false;
};
/// A negative time removes the display.
constexpr Command<Duration> ShowDuration{1020000};

struct Countdown {
    int kind = 0;
    int level = 0;
    long long remaining = 0;
};
/// Follows the wall clock. At its end the dialog is idle again, still at `level`.
constexpr Command<Countdown> StartCountdown{1030000};

/// Takes the time left.
constexpr Command<long long> ShowFinishingPrice{1050000};
constexpr Command<State> ShowInfo{1060000};
constexpr Command<> ShowTopLevel{1240000};

} // namespace upgrade_monster

namespace NodeBuilder {

/// Closes with `DialogId::Close`. The end of a `running` upgrade is read from the session's record. The
/// tutorial has its own price and time, and at one of its steps no time is shown.
Panel* createUpgradeMonsterDialog(int kind, int level, bool running);

} // namespace NodeBuilder
