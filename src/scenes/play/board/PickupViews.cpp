/*
 * Places a spinning sprite for each gem and a sprite for each item, with a countdown timer beneath
 * items that expire. Gems are found again by their exact board position and items by their index,
 * which must also be their place in the board's item list, as update() looks them up there.
 */
#include "scenes/play/board/PickupViews.h"

#include "engine/actions/Actions.h"
#include "engine/effects/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "scenes/play/board/BoardSpace.h"
#include "ui/Layout.h"

PickupViews::PickupViews(const BoardLayers& layers, const PlayBoard& playBoard) : board(playBoard)
{
    for (const libp::Point<float> gem : board.getGems())
        addGem(layers.pickups, gem);
    for (const ItemObject& item : board.getItems())
        addItemNode(layers, item);
}

void PickupViews::addGem(engine::Node& layer, libp::Point<float> gem)
{
    engine::Node* sprite = addSprite(layer, "obj_gem.png", at(toSpritePos(gem)));
    sprite->run(engine::repeatForever(engine::rotateBy(3, 360)));
    gems.emplace(gem, sprite);
}

void PickupViews::removeGem(libp::Point<float> gem)
{
    gems.at(gem)->removeFromParent();
    gems.erase(gem);
}

void PickupViews::addItemNode(const BoardLayers& layers, const ItemObject& item)
{
    const Place where = at(toSpritePos(item.position));
    ItemNodes& nodes = items[item.index];
    nodes.sprite = place(layers.pickups, NodeBuilder::createItemNode(item), where);
    if (item.duration > 0)
        nodes.timer = place(layers.underCharacters, NodeBuilder::createItemTimer(), where);
}

void PickupViews::removeItemNode(int item)
{
    // A copy, not a reference: erasing the entry would leave a reference dangling before the nodes
    // are detached.
    const ItemNodes nodes = items.at(item);
    items.erase(item);
    nodes.sprite->removeFromParent();
    if (nodes.timer)
        nodes.timer->removeFromParent();
}

void PickupViews::update()
{
    for (const auto& [index, nodes] : items) {
        const ItemObject& item = board.getItems().at(index);
        // A timer exists only for a duration above 0, so the division is sound. With 3 of 12
        // remaining it shows a quarter; until the item is active it is left untouched.
        if (nodes.timer && item.active)
            nodes.timer->setPercentage(engine::ProgressTimer::Full * item.remaining / item.duration);
    }
}
