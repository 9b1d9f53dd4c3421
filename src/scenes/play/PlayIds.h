#pragma once

#include "scenes/base/BaseScene.h"

/// The layers of the play scene, from the back to the front.
namespace PlayZ {
constexpr int Background = 1000;

// These six share the board's space.
constexpr int Paths = 1010;
constexpr int Bridges = 1020;
constexpr int Pickups = 1021;
constexpr int UnderCharacters = 1022;
constexpr int Characters = 1030;
constexpr int OverCharacters = 1040;

constexpr int Interface = 2000;
constexpr int Top = SceneZ::Dialogs;
} // namespace PlayZ

/// The play scene's marked nodes. Those that take touches have the same key on their surface.
namespace PlayId {
constexpr int ReverseZone = 101100;
constexpr int RotateZone = 101101;
constexpr int PauseButton = 101102;
constexpr int SpeedButton = 101106;

constexpr int BackButton = 101103;
/// On the entry screen of an invasion.
constexpr int SkipButton = 101104;
/// On the ready screen.
constexpr int OutfitButton = 101104;
/// Pays the fuel on an entry screen; elsewhere the area that is tapped to start.
constexpr int StartButton = 101105;

constexpr int LifeBar = 101200;
constexpr int GoldGauge = 101600;
/// On the ready screen, which has no gauge.
constexpr int StartingItemMenu = 101600;

constexpr int RouletteWheel = 101700;
constexpr int PauseMenu = 1220004;

constexpr int TutorialMessage = 110000;
constexpr int ReverseHint = 110001;
/// On the entry screen of the tutorial's first level, where there is no reverse hint.
constexpr int LevelCursor = 110001;
constexpr int RotateHint = 110002;
constexpr int WaitStrip = 110003;
} // namespace PlayId
