#pragma once

#include "scenes/base/BaseScene.h"

/// The layers of the editor, from the back to the front.
namespace EditZ {
/// The sky and the tracks.
constexpr int Background = 1000;
/// The placed objects and every control.
constexpr int Interface = 2000;
constexpr int Menu = 2100;
/// The dialogs and the tutorial's guide.
constexpr int Top = SceneZ::Dialogs;
} // namespace EditZ

/// The editor's marked nodes. Those that take touches have the same key on their surface.
namespace EditId {
constexpr int Board = 1100;
constexpr int LayerPicker = 1102;
constexpr int TestButton = 1103;
constexpr int BackButton = 1104;
constexpr int Monsters = 1105;
/// Only a key on the surface of the open menu.
constexpr int Menu = 1106;
constexpr int MenuCatcher = 1107;
constexpr int GuideCursor = 1108;
constexpr int SupplyGauge = 1109;
constexpr int GuideGhost = 1114;
} // namespace EditId
