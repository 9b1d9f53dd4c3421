#pragma once

#include "engine/nodes/Node.h"

#include <string>

// What the upgrade from `level` to the next one brings. A mine's `kind` is a `MineKind`; any other throws.
namespace NodeBuilder {

/// "Mine Capacity LV3".
std::string createMineUpgradeTitle(int kind, int level);
/// The gain and, in brackets, the new total: "Capacity +500 (2000)".
std::string createMineUpgradeDesc(int kind, int level);

/// The contents of the notice that an upgrade has finished.
engine::Node* createUpgradeCompleteMineContent(int kind, int level);
engine::Node* createUpgradeCompleteMonsterContent(int kind, int level);

} // namespace NodeBuilder
