#pragma once

#include "foundation/event.h"
#include "game/edit/ObjectLayer.h"
#include "game/edit/PlacedObjects.h"
#include "records/MonsterInfoBaseRef.h"

#include <array>
#include <functional>
#include <unordered_set>

class MapData;

enum class EditLayer : int { Paths = 0, Bridges = 1, Items = 2, Characters = 3 };

enum class Placement : int { Free = 0, Blocked = 1, Outside = 2 };

/// The first rule that a maze breaks. The player is shown the number.
enum class MazeValidity : int {
    Valid = 0,
    /// A dead end, a junction, or a way out on the left without a way in on the right.
    PathsNotJoined = 1,
    CharacterOffPath = 2,
    ItemOffPath = 3,
    NoBridge = 4,
    NotOnePlayer = 5,
    StarPlaced = 6,
};

/// The maze being edited, on 17 x 9 tiles with y growing upwards. Bridges stand on the centres of tiles,
/// everything else on the midpoints of their edges; points handed in are snapped to those places. Every
/// object has a key that is unique over all layers and never reused. Draws nothing and knows no scene.
class EditBoard {
public:
    using Point = libp::Point<float>;
    using PointSet = std::unordered_set<Point>;

    static constexpr int NoKey = -1;
    /// The only place to which an object can be moved during the editor's tutorial.
    static constexpr Point TutorialTarget{7.5F, 5};

    EditBoard() = default;
    /// `tutorialStage` tells the session's current `TutorialStage`.
    explicit EditBoard(std::function<int()> tutorialStage);
    EditBoard(const EditBoard&) = delete;
    EditBoard& operator=(const EditBoard&) = delete;

    // Coordinates

    /// The centre of the tile that holds the point.
    static Point getNormalizedTile(Point point);
    /// The nearest midpoint of an edge.
    static Point getNormalizedEdge(Point point);
    /// Whether the point lies strictly inside the board or, without `tile`, inside the part of it where
    /// objects may stand: half a tile less at the top and the bottom.
    static bool checkBoundary(Point point, bool tile);
    /// The cell under which map text files this edge.
    static libp::Point<int> toIntPoint(Point edge);
    /// The cell's lower or right edge; throws for another side.
    static Point toBoardPoint(libp::Point<int> cell, libp::QuadDirection side);
    /// The centre of the bridge whose halves are filed under these cells, the upper or left one first.
    static Point toBoardPoint(libp::Point<int> first, libp::Point<int> second);

    // Adding. The result is the new key, or `NoKey` if the place is off the board or taken on that layer.

    int getNextKey();
    int addPath(Point point);
    int addBridge(Point point, libp::Orientation ori);
    int addItem(Point point, ItemType type, int dur);
    /// With the heading `QuadDirection::None` the character faces right or up, along its edge.
    int addCharacter(Point point, CharacterInfo info);

    // Reading. A key of another layer throws `std::out_of_range`; `pos` is changed only by moving.

    PlacedPath& getPath(int key) { return placed_paths.get(key); }
    PlacedPath& getBridge(int key) { return placed_bridges.get(key); }
    PlacedItem& getItem(int key) { return placed_items.get(key); }
    PlacedChar& getCharacter(int key) { return placed_chars.get(key); }
    int getCount(CharacterType type) const;
    /// The monster supply that the placed characters take up.
    int getCharactersSupply() const;
    /// The roster slots of the placed monsters.
    std::unordered_set<int> getCharactersIndex() const;

    // Placement rules

    /// Whether the focused object, or a new one, may stand at the point on the current layer. Unless that is
    /// outside, `snapped` (if not null) receives the place that the object would take.
    Placement checkPlaceable(Point point, Point* snapped) const;
    /// Whether no path piece is in the way of turning the focused bridge.
    bool checkRotateable() const;
    bool canPlaceItem(Point point) const;
    bool canPlaceCharacter(Point point) const;

    // The focused object. What needs one throws without it, and changes nothing then.

    EditLayer getFocusedLayer() const { return current_layer; }
    int getFocusedObject() const { return focus_key; }
    /// Clears the focus.
    void setFocusedLayer(EditLayer layer);
    /// Focuses the current layer's object at the point. On an empty place: `NoKey`, and the focus stays.
    int pickObject(Point point);
    /// Turns a bridge by a quarter or a character round.
    void rotateFocusedObject();
    /// The focus keeps the removed key.
    void removeFocusedObject();
    /// False if the object may not stand there. A moved character faces right or up.
    bool placeFocusedObject(Point point);
    /// During the tutorial, `TutorialTarget` when nothing is focused.
    Point getFocusedPosition() const;

    // The whole maze

    MazeValidity checkValidity() const;
    /// Walks the pieces from a vertex, noting the vertices met; false at a dead end or a junction.
    static bool checkAdjustedPath(const PointSet& pieces, PointSet& visited, Point vertex);

    /// Appends the map text, each layer in key order. Writes nothing if it throws.
    void build(libp::shared_buf& out) const;
    /// Adds the map's objects, every item as a star, and then announces them. Throws for a map with a warp.
    void load(const MapData* map);
    /// Removes the monsters that the roster no longer has, and returns their number.
    int removeDanglingObjects(MonsterInfoBaseRef<true> roster);

    /// Fired by `load` alone, with the object's key, while `getFocusedLayer` names the object's layer.
    libp::event<int> on_path_added;
    libp::event<int> on_bridge_added;
    libp::event<int> on_item_added;
    libp::event<int> on_char_added;

private:
    static libp::Orientation orientationOf(Point edge);
    static libp::Orientation perpendicular(libp::Orientation ori);
    static std::array<Point, 2> coveredEdges(Point centre, libp::Orientation ori);

    template <typename Object>
    int addObject(ObjectLayer<Object>& layer, Object object);
    /// Calls `action` with the current layer of a board that may be const.
    template <typename Board, typename Action>
    static auto withCurrentLayer(Board& board, Action action);

    Point snapForCurrentLayer(Point point) const;
    bool isBlocked(Point place) const;
    bool isCoveredByBridge(Point edge) const;
    bool isBlockedForBridge(Point centre) const;
    bool crossesPath(Point centre, libp::Orientation ori) const;

    bool isTutorialRunning() const;
    void requireFocus(const char* operation) const;
    void requireFocusedObject(const char* operation) const;

    void loadPaths(const MapData& map);
    void loadBridges(const MapData& map);
    void loadItemsAndCharacters(const MapData& map);
    void announceObjects();

    std::function<int()> tutorial_stage;
    int key_counter = 0;
    EditLayer current_layer = EditLayer::Paths;
    int focus_key = NoKey;
    ObjectLayer<PlacedPath> placed_paths;
    ObjectLayer<PlacedPath> placed_bridges;
    ObjectLayer<PlacedItem> placed_items;
    ObjectLayer<PlacedChar> placed_chars;
};
