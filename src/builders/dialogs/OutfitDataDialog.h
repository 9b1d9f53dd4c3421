#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Panel.h"

struct OutfitData;

namespace NodeBuilder {

/// Says what the outfit's icons mean, without numbers. Closes with `DialogId::Close`.
Panel* createOutfitDataDialog(const OutfitData& data);

} // namespace NodeBuilder
