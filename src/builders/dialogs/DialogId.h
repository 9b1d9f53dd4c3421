#pragma once

/// The ids that mean the same in every dialog. A dialog names the rest in its own header.
namespace DialogId {

/// Close, OK or next.
constexpr int Close = 1220000;
/// Yes, or the dialog's main action.
constexpr int Yes = 1220001;
/// No, or close where `Yes` is the action.
constexpr int No = 1220002;
constexpr int SecondVideo = 1220006;

/// Marked on a price button.
constexpr int CurrencyIcon = 1380000;
constexpr int PriceLabel = 1490000;

} // namespace DialogId
