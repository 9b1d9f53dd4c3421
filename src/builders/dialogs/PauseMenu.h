#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Panel.h"

namespace pause_menu {

constexpr int ResumeButton = DialogId::Close;
constexpr int BackButton = 1300000;
/// Check boxes; both start unchecked.
constexpr int MusicSwitch = 1300002;
constexpr int SoundSwitch = 1300003;

} // namespace pause_menu

namespace NodeBuilder {

/// As large as its frame, and just beyond the left edge of the screen, ready to slide in.
Panel* createPauseMenu();

} // namespace NodeBuilder
