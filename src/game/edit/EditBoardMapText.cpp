/*
 * Turns the board into map text and fills the board from a parsed map. Writing goes from the
 * placed objects through one print helper for each kind of record. Reading goes from the map's
 * horizontal and vertical tables to the board's add methods, and ends by raising the added events.
 * Both directions must agree on the cell and side that name an edge, and on the numbers in
 * `map_format`. A bridge is one object on the board but two records in a map, so `build` splits it
 * and `bridgesOnLine` pairs the halves again.
 */
#include "foundation/buffers/shared_buf.h"
#include "foundation/error.h"
#include "game/edit/EditBoard.h"
#include "game/map/Grid.h"
#include "game/map/MapData.h"
#include "game/map/MapFormat.h"

#include <algorithm>

using libp::QuadDirection;

namespace {

using Cell = libp::Point<int>;

// Map text holds whole cells, so the edge's midpoint is converted first. Only together with `ori`
// does the result name one edge.
std::string posText(EditBoard::Point edge)
{
    libp::shared_buf text;
    EditBoard::toIntPoint(edge).serialize(text);
    return text.make_str();
}

int oriNumber(QuadDirection direction)
{
    return libp::is_horizontal(direction) ? map_format::Horizontal : map_format::Vertical;
}

int oriNumber(libp::Orientation ori)
{
    return ori == libp::Orientation::Horizontal ? map_format::Horizontal : map_format::Vertical;
}

// The number is the index in `Headings`, which the reader uses as an index in turn: Up is written
// as 2. Reordering that array would change the meaning of existing maps.
int dirNumber(QuadDirection heading)
{
    const auto found = std::ranges::find(map_format::Headings, heading);
    if (found == map_format::Headings.end())
        throw libp::error("EditBoard::build() Unexpected direction is caught.");
    return static_cast<int>(found - map_format::Headings.begin());
}

/// A bridge's halves lie on the edges that it covers, and so share its orientation.
void printPath(libp::shared_buf& text, EditBoard::Point edge, libp::Orientation ori, PathType type)
{
    text.printf("  <Path pos=\"%0\" ori=\"%1\" type=\"%2\" />\n", posText(edge), oriNumber(ori),
                static_cast<int>(type));
}

void printItem(libp::shared_buf& text, const PlacedItem& item)
{
    text.printf("  <Item pos=\"%0\" ori=\"%1\" type=\"%2\" dur=\"%3\" />\n", posText(item.pos),
                oriNumber(grid::along(item.pos)), static_cast<int>(item.type), item.dur);
}

// `ori` comes from the heading and not from the edge, so a character must face along its edge;
// otherwise the reader would put it on another side of the cell.
void printCharacter(libp::shared_buf& text, const PlacedChar& character)
{
    text.printf("  <Character pos=\"%0\" ori=\"%1\" type=\"%2\" dir=\"%3\" index=\"%4\" />\n",
                posText(character.pos), oriNumber(character.dir), static_cast<int>(character.type),
                dirNumber(character.dir), character.index);
}

/// Calls `action` with the edge and the content of every record, the horizontal ones first.
template <typename Record, typename Action>
void forEachRecord(const CellMap<Record>& horizontal, const CellMap<Record>& vertical, Action action)
{
    for (const auto& [cell, record] : horizontal)
        action(EditBoard::toBoardPoint(cell, QuadDirection::Down), record);
    for (const auto& [cell, record] : vertical)
        action(EditBoard::toBoardPoint(cell, QuadDirection::Right), record);
}

/// The centres of the bridges on a line of `length` cells. Each half that is met claims the next cell.
std::vector<EditBoard::Point> bridgesOnLine(const CellMap<PathInfo>& paths, Cell start, Cell step, int length)
{
    std::vector<EditBoard::Point> centres;
    // Goes by position, because the table itself is walked in insertion order, where two halves
    // need not be neighbours. With halves at steps 2, 3, 4 and 5, step 2 claims 3 and step 4
    // claims 5, which gives two bridges.
    for (int i = 0; i < length; ++i) {
        const Cell cell = start + step * i;
        if (paths.contains(cell) && paths.at(cell).type == PathType::Bridge) {
            centres.push_back(EditBoard::toBoardPoint(cell, cell + step));
            ++i;
        }
    }
    return centres;
}

} // namespace

void EditBoard::build(libp::shared_buf& out) const
{
    // Collected apart from `out`, so that `out` receives nothing if `dirNumber` throws.
    libp::shared_buf text;
    text.printf("<MapData rows=\"%0\" cols=\"%1\" version=\"%2\">\n", map_format::Rows, map_format::Cols,
                map_format::Version);
    for (const auto& [key, path] : placed_paths)
        printPath(text, path.pos, path.ori, PathType::Path);
    for (const auto& [key, bridge] : placed_bridges) {
        for (const Point arm : coveredEdges(bridge.pos, bridge.ori))
            printPath(text, arm, bridge.ori, PathType::Bridge);
    }
    for (const auto& [key, item] : placed_items)
        printItem(text, item);
    for (const auto& [key, character] : placed_chars)
        printCharacter(text, character);
    text.print("</MapData>");

    out.print(text.make_str());
}

void EditBoard::load(const MapData* map)
{
    loadPaths(*map);
    loadBridges(*map);
    loadItemsAndCharacters(*map);
    // Comes last, so that listeners are told only after all layers have been loaded.
    announceObjects();
}

// Passes over bridge halves, which `loadBridges` picks up, and unknown type numbers. A warp piece
// ends the load after the paths before it were added.
void EditBoard::loadPaths(const MapData& map)
{
    forEachRecord(map.getPathH(), map.getPathV(), [this](Point edge, const PathInfo& path) {
        if (path.type == PathType::Warp)
            throw libp::error("EditBoard::load() Warp is not implemented yet");
        if (path.type == PathType::Path)
            addPath(edge);
    });
}

void EditBoard::loadBridges(const MapData& map)
{
    // The halves of a horizontal bridge lie one above the other, so each column is walked
    // downwards; those of a vertical one lie side by side, so each row is walked to the right.
    for (int x = 0; x < map_format::Cols; ++x) {
        for (const Point centre : bridgesOnLine(map.getPathH(), {x, 0}, {0, 1}, map_format::Rows))
            addBridge(centre, libp::Orientation::Horizontal);
    }
    for (int y = 0; y < map_format::Rows; ++y) {
        for (const Point centre : bridgesOnLine(map.getPathV(), {0, y}, {1, 0}, map_format::Cols))
            addBridge(centre, libp::Orientation::Vertical);
    }
}

void EditBoard::loadItemsAndCharacters(const MapData& map)
{
    forEachRecord(map.getItemH(), map.getItemV(),
                  [this](Point edge, const ItemInfo& item) { addItem(edge, ItemType::Star, item.dur); });
    forEachRecord(map.getCharH(), map.getCharV(),
                  [this](Point edge, const CharacterInfo& character) { addCharacter(edge, character); });
}

void EditBoard::announceObjects()
{
    // Switches the layer before raising its events. A listener must not remove the announced
    // object, because the loop still stands on its entry.
    const auto announce = [this](EditLayer layer, const auto& objects, libp::event<int>& added) {
        current_layer = layer;
        for (const auto& entry : objects)
            added(entry.first);
    };
    announce(EditLayer::Paths, placed_paths, on_path_added);
    announce(EditLayer::Bridges, placed_bridges, on_bridge_added);
    announce(EditLayer::Characters, placed_chars, on_char_added);
    announce(EditLayer::Items, placed_items, on_item_added);
    current_layer = EditLayer::Paths;
}
