#pragma once

#include "builders/dialogs/DialogId.h"
#include "foundation/values/DynamicList.h"
#include "records/DefenceUserDataBaseRef.h"
#include "ui/widgets/Commands.h"
#include "ui/widgets/Panel.h"

/// Rows are numbered from the bottom: the list's last entry is row 0.
namespace defence_dialog {

/// The scroll view, for touches.
constexpr int List = 1300000;
/// Plus the row's number. The revenge button is there but hidden when the attack allows none.
constexpr int FirstRevengeButton = 1450000;
constexpr int FirstReplayButton = 1460000;
static_assert(FirstRevengeButton + DefenceUserDataBaseRef<true>::MostRows <= FirstReplayButton);

/// Takes `DefenceUserDataBaseRef` records, at most `MostRows` of them (the reply's shape holds the log to
/// that); send it once. A malformed one gets no row and no buttons, and the others keep their numbers.
constexpr Command<libp::DynamicList> Fill{1010000};

} // namespace defence_dialog

namespace NodeBuilder {

/// Says that nobody has invaded until it is filled. Closes with `DialogId::Close`.
Panel* createDefenceDialog();

} // namespace NodeBuilder
