#pragma once

namespace lobby {

// Layers, below `SceneZ::Dialogs`
/// The background and the tracks.
constexpr int PlanetLayer = 1000;
/// The controls and the characters.
constexpr int InterfaceLayer = 2000;

/// The input surface of all the lobby's own controls; dialogs open theirs above it.
constexpr int ControlSurface = 0;

// Controls
constexpr int InvadeButton = 2201;
constexpr int DefenceLogButton = 2202;
constexpr int EditorButton = 2203;
constexpr int MineButton = 2205;
constexpr int OutfitButton = 2206;
constexpr int GiftButton = 2220;
constexpr int VideoButton = 2221;
constexpr int OfferButton = 2222;
constexpr int QuestButton = 2230;
constexpr int Gauge = 101600;
/// Plus the monster's index on the board.
constexpr int FirstMonsterButton = 10000;
/// Marked on a monster's button.
constexpr int LevelLabel = 1300000;
/// The tag of the special offer's time label, beside its button.
constexpr int OfferTimeLeft = 1300000;

/// The tutorial's hand, while it is shown.
constexpr int Pointer = 1107;

} // namespace lobby
