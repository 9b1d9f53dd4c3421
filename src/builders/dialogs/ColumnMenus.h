#pragma once

#include "ui/widgets/Panel.h"

namespace expanded_menu {

/// Options in the first menu, back in the second.
constexpr int BottomButton = 1300000;
constexpr int HelpButton = 1300001;
constexpr int MusicSwitch = 1300002;
constexpr int SoundSwitch = 1300003;

} // namespace expanded_menu

namespace left_menu {

constexpr int MusicSwitch = 1300000;
constexpr int SoundSwitch = 1300001;
constexpr int LanguageButton = 1300002;

} // namespace left_menu

// Columns of square buttons, without a frame. The switches are check boxes and start unchecked.
namespace NodeBuilder {

Panel* createExpandedMenu0();
Panel* createExpandedMenu1();
Panel* createLeftMenu();

} // namespace NodeBuilder
