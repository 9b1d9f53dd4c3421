/*
 * Picks, turns, moves and removes one object, known by the current layer and a key in it.
 * `setFocusedLayer` chooses the layer, `pickObject` the key, and the other operations act on that
 * pair through `withCurrentLayer`. They check everything before they change anything, so a throw
 * leaves the board as it was.
 */
#include "foundation/error.h"
#include "foundation/text/make_str.h"
#include "game/edit/EditBoard.h"
#include "game/map/Grid.h"
#include "game/rules/TutorialStage.h"

template <typename Board, typename Action>
auto EditBoard::withCurrentLayer(Board& board, Action action)
{
    // The layers hold different types, so each gets its own call, and `action` must return the
    // same type for all of them. Only paths and bridges share a type and can share a call.
    if (board.current_layer == EditLayer::Items)
        return action(board.placed_items);
    if (board.current_layer == EditLayer::Characters)
        return action(board.placed_chars);
    return action(board.current_layer == EditLayer::Bridges ? board.placed_bridges : board.placed_paths);
}

void EditBoard::setFocusedLayer(EditLayer layer)
{
    if (layer < EditLayer::Paths || layer > EditLayer::Characters)
        throw libp::error("Layer index is not valid!");
    current_layer = layer;
    // A key belongs to one layer and would not be found in the new one.
    focus_key = NoKey;
}

int EditBoard::pickObject(Point point)
{
    const int key = withCurrentLayer(*this, [place = snapForCurrentLayer(point)](const auto& layer) {
        const auto* object = layer.at(place);
        return object ? object->key : NoKey;
    });
    if (key != NoKey)
        focus_key = key;
    return key;
}

void EditBoard::rotateFocusedObject()
{
    requireFocus("rotateFocusedObject");
    if (current_layer != EditLayer::Bridges && current_layer != EditLayer::Characters)
        throw libp::error("EditBoard::rotateFocusedObject() not supported to path!");
    // A set key is not enough: after `removeFocusedObject` the focus still holds the key of an
    // object that is gone.
    requireFocusedObject("rotateFocusedObject");

    if (current_layer == EditLayer::Bridges) {
        PlacedPath& bridge = getBridge(focus_key);
        // Turns without asking `checkRotateable`; that question is left to the caller.
        bridge.ori = perpendicular(bridge.ori);
        return;
    }
    PlacedChar& character = getCharacter(focus_key);
    if (!libp::is_valid(character.dir))
        throw libp::error("EditBoard::rotateFocusedObject() Unexpected direction is caught.");
    character.dir = libp::opposite(character.dir);
}

void EditBoard::removeFocusedObject()
{
    requireFocus("removeFocusedObject");
    requireFocusedObject("removeFocusedObject");
    withCurrentLayer(*this, [this](auto& layer) { layer.remove(focus_key); });
}

bool EditBoard::placeFocusedObject(Point point)
{
    requireFocus("placeFocusedObject");

    Point place;
    // `place` is filled only when the point is not outside, so it is read only after this test.
    if (checkPlaceable(point, &place) != Placement::Free)
        return false;
    if (isTutorialRunning() && place != TutorialTarget)
        return false;
    // The placement rules let a bridge be dropped on its own place.
    if (place == getFocusedPosition())
        return false;

    // Moved through the layer, which finds objects by place as well as by key; writing `pos`
    // directly would leave that lookup behind.
    withCurrentLayer(*this, [&](auto& layer) { layer.move(focus_key, place); });
    // Direction follows the new edge: a path moved from (7.5, 5) to (8, 4.5) becomes vertical.
    // Bridges keep their orientation, and items have none.
    if (current_layer == EditLayer::Paths)
        getPath(focus_key).ori = orientationOf(place);
    else if (current_layer == EditLayer::Characters)
        getCharacter(focus_key).dir = grid::along(place);
    return true;
}

EditBoard::Point EditBoard::getFocusedPosition() const
{
    // Lets the position be asked before anything is picked. `placeFocusedObject` never gets this
    // answer, since it requires a focus first.
    if (focus_key == NoKey && isTutorialRunning())
        return TutorialTarget;
    requireFocus("getFocusedPosition");
    return withCurrentLayer(*this, [this](const auto& layer) { return layer.get(focus_key).pos; });
}

bool EditBoard::isTutorialRunning() const
{
    // A board made without a stage function, like the one that cleans stored maps, is never in the
    // tutorial; calling the empty function would throw.
    return tutorial_stage && tutorial_stage() == TutorialStage::Editor;
}

void EditBoard::requireFocus(const char* operation) const
{
    if (focus_key == NoKey)
        throw libp::error(libp::make_str("EditBoard::%0() key is invalid!", operation));
}

void EditBoard::requireFocusedObject(const char* operation) const
{
    // Looks in the current layer alone.
    if (!withCurrentLayer(*this, [this](const auto& layer) { return layer.contains(focus_key); }))
        throw libp::error(libp::make_str("EditBoard::%0() Failed to find key.", operation));
}
