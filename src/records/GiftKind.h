#pragma once

/// What a gift or a reward is paid in. The number is also the position in the {gold, rubies} amounts of the
/// balance tables.
namespace GiftKind {

constexpr int Gold = 0;
constexpr int Ruby = 1;

} // namespace GiftKind
