#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Panel.h"

namespace supply_extend {

/// Whether the dialog shows "MAX" for this cap and offers nothing.
bool isAtTop(int cap);

} // namespace supply_extend

namespace NodeBuilder {

/// Shows the monster supply going from `cap` to the next step. An offer has the cross `DialogId::No` and, if
/// the player has come far enough, the price button `DialogId::Yes`. A report, which a cap at the top always
/// gets, has only `DialogId::Close`.
Panel* createSupplyExtendDialog(int cap, int planetLevel, bool offered);

} // namespace NodeBuilder
