#pragma once

/// The game's fonts in the FontBank. The outline of a bitmap font is a font of its own, drawn behind it.
namespace FontId {

// System fonts, with a shadow
constexpr int Body = 1000;       ///< 48 points, white.
constexpr int Small = 1001;      ///< 24 points, white.
constexpr int SmallBlack = 1002; ///< 24 points.
constexpr int SmallRed = 1003;   ///< 24 points.
constexpr int Caption = 1060;    ///< 26 points, white.

// Bitmap fonts
constexpr int PlayDigits = 1010;
constexpr int Button = 1020;
constexpr int ButtonOutline = 1021;
/// A bitmap font in English only; in other languages a system font of 64 points, without an outline.
constexpr int Title = 1030;
constexpr int TitleOutline = 1031;
/// For the numbers beside icons.
constexpr int Digits = 1040;
constexpr int DigitsOutline = 1041;

/// Every font that is loaded by itself.
inline constexpr int All[]{Body, SmallBlack, SmallRed, Small, Digits, PlayDigits, Title, Button, Caption};

constexpr int None = 0;

/// The font to draw behind `id` in the current language, or `None`.
int outlineOf(int id);

} // namespace FontId
