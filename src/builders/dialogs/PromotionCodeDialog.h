#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Commands.h"
#include "ui/widgets/Panel.h"

namespace promotion_code {

constexpr std::size_t MaxLength = 16;

/// The only key that the dialog leaves to its caller.
constexpr int EnterKey = 1300000;
/// Plus the key's cell, counted along rows of seven from the lower left. For touches only, not marked.
constexpr int FirstKey = 1310000;
constexpr int Display = 1490000;

/// Shows the code in groups of four.
constexpr Command<> RefreshDisplay{1010000};

} // namespace promotion_code

namespace NodeBuilder {

/// A hexadecimal keypad. What has been typed is the panel's extra value, a string.
Panel* createPromotionalCodeDialog();

} // namespace NodeBuilder
