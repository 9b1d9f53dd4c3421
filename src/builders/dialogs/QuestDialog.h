#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Panel.h"

namespace NodeBuilder {

/// The mission to collect every star of the planet numbered `quest`. Its one button is `DialogId::Yes`.
/// Throws if there is no such mission.
Panel* createQuestDialog(int quest, int stars);

} // namespace NodeBuilder
