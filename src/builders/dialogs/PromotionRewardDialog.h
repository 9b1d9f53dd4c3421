#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Panel.h"

namespace NodeBuilder {

/// Lists what a redeemed code gave, and closes with `DialogId::Close`. Throws for an unknown reward type.
Panel* createPromotionCodeRewardDialog(int type);

} // namespace NodeBuilder
