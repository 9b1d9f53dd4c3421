#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Panel.h"

namespace option_dialog {

constexpr int LanguageButton = 1300000;
/// Only a guest has it.
constexpr int AccountButton = 1300002;
constexpr int SupportButton = 1310000;
constexpr int PromotionCodeButton = 1310001;
constexpr int MoreGamesButton = 1310002;

// Check boxes, which start unchecked
constexpr int NotificationSwitch = 1300001;
constexpr int SoundSwitch = 1310003;
constexpr int MusicSwitch = 1310004;

} // namespace option_dialog

namespace NodeBuilder {

/// Closes with `DialogId::Close`.
Panel* createOptionDialog();

} // namespace NodeBuilder
