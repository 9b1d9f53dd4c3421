#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Panel.h"

namespace special_offer {

constexpr int BuyButton = 1300000;

} // namespace special_offer

// The pack that is offered to new players. Both dialogs close with `DialogId::Close`.
namespace NodeBuilder {

/// The time left is shown as it is now and does not count down.
Panel* createEvent2Dialog(long long remainingMs);
/// Lists everything that the pack gave.
Panel* createSpecialOfferRewardDialog();

} // namespace NodeBuilder
