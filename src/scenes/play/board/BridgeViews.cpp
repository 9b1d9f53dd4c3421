/*
 * Builds one node per bridge and keeps its highlight and angle in step with the board, and spins
 * an arrow the way the focused bridge would turn. The update after a step moves the highlight and
 * the running turn, while the arrow changes only when setFocusedBridgeEffect is called. Nodes are
 * found by their position in a list, so bridges must be added in the order of their indexes.
 */
#include "scenes/play/board/BridgeViews.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "scenes/play/board/BoardSpace.h"
#include "ui/Layout.h"

BridgeViews::BridgeViews(const BoardLayers& layers, PlayBoard& playBoard, bool withArrow)
    : board(playBoard), arrowLayer(layers.underCharacters), showsArrow(withArrow)
{
    for (const BridgeObject& bridge : board.getBridges())
        addBridgeNode(layers.bridges, bridge);
    updateFocus();
    setFocusedBridgeEffect();
}

void BridgeViews::addBridgeNode(engine::Node& layer, const BridgeObject& bridge)
{
    nodes.push_back(
        place(layer, NodeBuilder::createBridgeNode(bridge.index, &bridge), at(toSpritePos(bridge.centre))));
}

void BridgeViews::update()
{
    updateFocus();
    updateTurn();
}

void BridgeViews::updateFocus()
{
    if (focused == board.getFocusedBridge())
        return;
    // Unmark the old bridge while `focused` still holds its index; the assignment below overwrites
    // it.
    if (focused != NoBridge)
        bridge_node::showFocus(node(focused), false);
    focused = board.getFocusedBridge();
    if (focused != NoBridge)
        bridge_node::showFocus(node(focused), true);
}

void BridgeViews::beginTurn(int bridge)
{
    // A replay may start a turn in the step that ends the one before, so that the board never reports the
    // first as over: put it to rest first, or it would stay drawn askew at the angle of the last frame.
    endTurn();
    turning = bridge;
    // Each frame's angle is worked out from this fixed start. Read before endTurn, it could be the
    // skewed angle of a bridge that turns twice in a row.
    rotationBeforeTurn = node(bridge).getRotation();
}

void BridgeViews::updateTurn()
{
    if (turning != NoBridge && turning == board.getRotatingBridge())
        node(turning).setRotation(toTurnedRotation(rotationBeforeTurn, board.getRotationAngle()));
    else
        endTurn();
}

void BridgeViews::endTurn()
{
    if (turning != NoBridge)
        node(turning).setRotation(bridge_node::restingRotation(board.getBridge(turning)->horizontal));
    turning = NoBridge;
}

void BridgeViews::setFocusedBridgeEffect()
{
    const int bridge = showsArrow ? board.getFocusedBridge() : NoBridge;
    const bool clockwise = bridge != NoBridge && board.calcRotationBy(bridge) == PlayBoard::Clockwise;
    if (arrow.bridge == bridge && arrow.clockwise == clockwise)
        return;

    if (arrow.sprite)
        arrow.sprite->removeFromParent();
    // This also sets the sprite back to null, so with no focused bridge the next call does not try
    // to remove the old arrow again.
    arrow = {.bridge = bridge, .clockwise = clockwise};
    if (bridge == NoBridge)
        return;

    arrow.sprite =
        addSprite(arrowLayer, clockwise ? "eff_bridge_clockwise.png" : "eff_bridge_anticlockwise.png",
                  at(node(bridge).getPosition()));
    arrow.sprite->run(engine::repeatForever(engine::rotateBy(1, clockwise ? 90 : -90)));
}
