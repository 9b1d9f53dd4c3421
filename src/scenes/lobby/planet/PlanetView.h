#pragma once

#include "engine/core/Geometry.h"
#include "game/board/PlayBoard.h"

#include <functional>
#include <memory>
#include <unordered_map>

class BaseScene;
class InteractiveNode;
namespace engine {
class Node;
}
class MapData;

/// The player's own maze, drawn into the lobby's layers. The board is never stepped, so everyone stays where
/// the map puts them. A `slot` is a monster's place in the roster.
class PlanetView {
public:
    using MonsterHandler = std::function<void(const CharacterObject& monster)>;
    /// What stands for a character instead of its own picture; null for none.
    using StandIn = std::function<InteractiveNode*(const CharacterObject& character)>;

    explicit PlanetView(BaseScene& scene) : scene(scene) {}

    /// Where a point of the board, in cells, lies on the screen.
    static engine::Vec2 toSpritePos(libp::Point<float> point);

    /// Draws the user's map, with the runner in the chosen outfit. Throws if the map is not usable.
    void build(const StandIn& standIn);
    /// Gives every monster a button that shows its level.
    void initCharacterButtons(const MonsterHandler& onPressed);

    /// Both give null if the maze has no such monster.
    const CharacterObject* findMonster(int slot) const;
    const CharacterObject* firstMonster() const;

    /// Dresses the runner and saves the choice. An outfit that is not owned counts as the starter.
    void applyOutfitNode(int outfit);
    /// Redraws the monster and its button for that level.
    void applyMonsterNode(int slot, int level);
    /// Shows the node in place of whatever stands for the character now.
    void setCharacterNode(const CharacterObject& character, InteractiveNode* node);

private:
    void addTracks();
    void addBridgeNode(int index, const BridgeObject* bridge);
    void addItemNode(const ItemObject& item);
    void addCharacterNode(const CharacterObject& character, const StandIn& standIn);
    void addMonsterButton(const CharacterObject& monster, const MonsterHandler& onPressed);

    BaseScene& scene;
    std::shared_ptr<MapData> mapData;
    PlayBoard board;
    /// By the bridge's place in the board's list, and by the item's index.
    std::unordered_map<int, engine::Node*> bridgeNodes;
    std::unordered_map<int, engine::Node*> itemNodes;
    /// By the character's index on the board.
    std::unordered_map<int, InteractiveNode*> characterNodes;
};
