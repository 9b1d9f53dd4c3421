/*
 * Answers whether an object may be put or turned at a place, without changing the board.
 * `checkPlaceable` follows the current layer: it snaps the point to an edge or a tile's centre,
 * tests the border and then asks that layer's rule, while `canPlaceItem` and `canPlaceCharacter`
 * work whatever the layer is. Edges and centres lie on multiples of one half, which floats hold
 * exactly, so looking objects up by position works.
 */
#include "foundation/error.h"
#include "game/edit/EditBoard.h"
#include "game/map/Grid.h"
#include "game/map/MapFormat.h"

#include <algorithm>

Placement EditBoard::checkPlaceable(Point point, Point* snapped) const
{
    const Point place = snapForCurrentLayer(point);
    if (!checkBoundary(place, false))
        return Placement::Outside;
    // Written for a blocked place too, but left untouched for one outside.
    if (snapped)
        *snapped = place;
    return isBlocked(place) ? Placement::Blocked : Placement::Free;
}

bool EditBoard::checkRotateable() const
{
    if (current_layer != EditLayer::Bridges)
        throw libp::error("EditBoard::checkRotateable() layer is not bridge.");
    if (focus_key == NoKey)
        throw libp::error("EditBoard::checkRotateable() bridge is not focused.");

    // Turning keeps the centre, and the distance rule between bridges ignores orientation, so only
    // the two edges that would be newly covered are tested.
    const PlacedPath& bridge = placed_bridges.get(focus_key);
    return !crossesPath(bridge.pos, perpendicular(bridge.ori));
}

bool EditBoard::canPlaceItem(Point point) const
{
    const Point edge = getNormalizedEdge(point);
    return checkBoundary(edge, false) && !placed_items.at(edge);
}

bool EditBoard::canPlaceCharacter(Point point) const
{
    const Point edge = getNormalizedEdge(point);
    return checkBoundary(edge, false) && !placed_chars.at(edge);
}

EditBoard::Point EditBoard::snapForCurrentLayer(Point point) const
{
    return current_layer == EditLayer::Bridges ? getNormalizedTile(point) : getNormalizedEdge(point);
}

bool EditBoard::isBlocked(Point place) const
{
    switch (current_layer) {
    case EditLayer::Paths: return isCoveredByBridge(place) || placed_paths.at(place);
    case EditLayer::Bridges: return isBlockedForBridge(place);
    case EditLayer::Items: return placed_items.at(place) != nullptr;
    case EditLayer::Characters: return !placed_paths.at(place) || placed_chars.at(place);
    }
    throw libp::error("EditBoard::checkPlaceable() not implemented!");
}

bool EditBoard::isCoveredByBridge(Point edge) const
{
    // A covering bridge is centred on one side of the edge or the other: for the horizontal edge
    // (2.5, 3) at (2.5, 2.5) or (2.5, 3.5). With the other orientation it covers different edges.
    const auto coversFrom = [&](int quarters) {
        const PlacedPath* bridge =
            placed_bridges.at(grid::halfStep(edge, libp::turned(grid::along(edge), quarters)));
        return bridge && bridge->ori == orientationOf(edge);
    };
    return coversFrom(1) || coversFrom(-1);
}

bool EditBoard::isBlockedForBridge(Point centre) const
{
    // Refuses centres at 0.5 and 16.5, and lets 1.5 to 15.5 pass.
    const bool inOuterColumn = centre.x < 1 || centre.x > map_format::Cols - 1;
    if (inOuterColumn)
        return true;

    // A focused bridge is tested with its own orientation and is not its own neighbour; without a
    // focus the bridge is taken as horizontal.
    const auto ori = focus_key == NoKey ? libp::Orientation::Horizontal : placed_bridges.get(focus_key).ori;
    const auto isOtherBridgeNearby = [&](const auto& entry) {
        const Point offset = entry.second.pos - centre;
        // Diagonal neighbours count: a bridge at (4.5, 3.5) blocks (5.5, 4.5) but not (6.5, 3.5).
        return entry.first != focus_key && std::abs(offset.x) <= 1 && std::abs(offset.y) <= 1;
    };
    return crossesPath(centre, ori) || std::ranges::any_of(placed_bridges, isOtherBridgeNearby);
}

bool EditBoard::crossesPath(Point centre, libp::Orientation ori) const
{
    const auto [first, second] = coveredEdges(centre, ori);
    return placed_paths.at(first) || placed_paths.at(second);
}
