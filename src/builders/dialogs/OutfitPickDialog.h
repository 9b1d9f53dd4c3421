#pragma once

#include "builders/dialogs/DialogId.h"
#include "records/LocalUserDataBaseRef.h"
#include "ui/widgets/Commands.h"
#include "ui/widgets/Panel.h"

/// Rows are numbered as in `AppConst::ListOutfitValid`.
namespace outfit_pick {

/// A ScrollView.
constexpr int List = 1300000;
/// A PushButtonGroup; its index is the row of the outfit that is worn.
constexpr int WornGroup = 1310000;

/// Takes an outfit, and brings its row up to date with the user's record.
constexpr Command<int> RefreshOutfit{1010000};

// On the list, plus the row's number
constexpr int FirstPriceButton = 1300000;
constexpr int FirstHelpButton = 1310000;
constexpr int FirstCheckButton = 1320000;
/// On the list, plus the outfit: the panel of its row.
constexpr int FirstOutfitRow = 1330000;

} // namespace outfit_pick

/// Marked on a row of the list, as far as it has them.
namespace outfit_row {

constexpr int HitPoints = 1300000;
constexpr int FirstBadge = 1300001;
constexpr int SecondBadge = 1300002;
constexpr int CheckButton = 1310000;
constexpr int Lock = 1310001;
constexpr int Caption = 1320000;
constexpr int Price = 1330000;
constexpr int CurrencyIcon = DialogId::CurrencyIcon;
constexpr int PriceButton = 1530000;

} // namespace outfit_row

namespace NodeBuilder {

/// Closes with `DialogId::Close`. The user's record must outlive it. Throws if `worn` is no outfit.
Panel* createOutfitPickDialog(LocalUserDataBaseRef<true> user, int worn);

} // namespace NodeBuilder
