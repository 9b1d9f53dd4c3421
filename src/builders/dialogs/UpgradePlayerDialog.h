#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Panel.h"

struct OutfitData;

// Both ask the player to pay for an outfit. The price button is `DialogId::Yes`, the cross `DialogId::Close`.
namespace NodeBuilder {

/// Compares an outfit with its next level.
Panel* createUpgradePlayerDialog(const OutfitData& current, const OutfitData& next);
/// Offers an outfit that is not owned yet.
Panel* createUpgradePlayerDialog(const OutfitData& offered);

} // namespace NodeBuilder
