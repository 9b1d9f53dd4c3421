#pragma once

#include "ui/widgets/Commands.h"
#include "ui/widgets/Panel.h"

// An `item` is a `StartingItem`, from `First` to `Last`.
namespace starting_item_menu {

constexpr int slotButton(int item)
{
    return 1300000 + item;
}

constexpr int HelpButton = 1310000;

/// Takes how many are owned, or `Chosen`. None shows as a plus sign.
constexpr Command<int> showStock(int item)
{
    return {1010000 + item};
}

constexpr int Chosen = -1;

} // namespace starting_item_menu

namespace NodeBuilder {

/// A row of the four items. Their badges are blank until they are set.
Panel* createStartingItemMenu();

} // namespace NodeBuilder
