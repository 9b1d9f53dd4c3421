#pragma once

#include "builders/dialogs/DialogId.h"
#include "foundation/values/DynamicList.h"
#include "ui/widgets/Commands.h"
#include "ui/widgets/Panel.h"

#include <string>

namespace league_dialog {

/// The scroll view, for touches.
constexpr int List = 1300000;
constexpr int RemainingTimeHolder = 1490000;

/// Takes `BasicUserDataBaseRef` records in the order of their ranks, and leaves out those that are malformed.
/// Send it once, and first.
constexpr Command<libp::DynamicList> Fill{1010000};
/// May be sent every frame.
constexpr Command<std::string> SetRemainingTime{1020000};

} // namespace league_dialog

namespace NodeBuilder {

/// The tiers, the player's league with its rewards, and the ranking. Closes with `DialogId::Close`.
Panel* createLeagueDialog();

} // namespace NodeBuilder
