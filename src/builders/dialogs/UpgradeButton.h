#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Button.h"

#include <functional>

/// A view of the price button of a timed upgrade: gold starts the upgrade, and rubies finish one that is
/// running. Times are milliseconds.
class UpgradeButton {
public:
    /// `owner` has the button's icon and price marked under their `DialogId` plus `index`.
    UpgradeButton(Button& button, InteractiveNode& owner, int index = 0);

    /// Also takes back `showTopLevel` and `showPlanetRequired`. The figure keeps its size.
    void showPrice(int price, bool running) const;
    /// Changes the figure alone.
    void setPrice(int price) const;

    /// The short form has only the largest unit. A negative time removes the display.
    void showDuration(long long time, bool shortForm) const;
    void hideDuration() const;

    // These stand in for the price and the duration, and the button stops taking touches.
    void showTopLevel() const;
    void showPlanetRequired(int planet) const;

private:
    void showRefusal(engine::Node* refusal) const;

    Button& button;
    InteractiveNode& owner;
    int iconId;
    int priceId;
};

/// Names, on a plate of a price button's size, the planet which must be reached first.
void addPlanetRequirement(engine::Node& plate, int planet);

/// Counts `remaining` down by the wall clock, as the child of `owner` with that tag and in place of any
/// other. Each frame calls `tick` with the time left or, once none is, `finish`.
void startUpgradeCountdown(engine::Node& owner, int tag, long long remaining,
                           const std::function<void(long long left)>& tick,
                           const std::function<void()>& finish);
