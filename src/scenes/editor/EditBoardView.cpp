/*
 * Keeps the nodes of the edit board's bridges, items and characters, and converts between tiles,
 * node points and touches. The constructor subscribes to the board's events, whose handlers build
 * a node, pose it and file it under the focused layer. The calls that turn, move or remove a node
 * find it again through the board's focused layer and object, so the focus has to be right first.
 * A monster's level label is a node of its own and must be moved and removed along with the
 * monster.
 */
#include "scenes/editor/EditBoardView.h"

#include "builders/board/BoardNodes.h"
#include "builders/board/CharacterNodes.h"
#include "builders/dialogs/TextNodes.h"
#include "foundation/text/make_str.h"
#include "game/map/MapFormat.h"
#include "game/rules/AppConst.h"
#include "services/libgx/nodes.h"
#include "services/session/VolatileData.h"

using namespace engine;

namespace {

constexpr float Tile = path_node::CellSize;
constexpr Size TileSize{Tile, Tile};
// Board points count from the centre of the first tile, node points from the corner of the area.
// The area is half a tile larger on each side, which makes the one extra tile in `AreaSize`.
constexpr Vec2 Margin = TileSize.center();
constexpr Size AreaSize{(map_format::Cols + 1) * Tile, (map_format::Rows + 1) * Tile};
constexpr Vec2 LevelLabelOffset{40, -40};

constexpr int BridgeZ = 1;
constexpr int ItemZ = 2;
constexpr int CharacterZ = 3;

CheckBox* createPlacingMark()
{
    constexpr int Opacity = 64;
    CheckBox* mark =
        CheckBox::create(true, TileSize, libgx::createRectangle(TileSize, colors::Green, Opacity),
                         libgx::createRectangle(TileSize, colors::Red, Opacity));
    mark->setVisible(false);
    return mark;
}

/// A monster that the roster doesn't know counts as a new one. Failing instead would leave the whole maze
/// unplayable, and the player kept out of the editor.
int levelOf(const PlacedChar& monster)
{
    const auto roster = VolatileData::instance()->localuser().monster_info();
    return roster.has_monster(monster.index) ? roster.get(monster.index).level() : 0;
}

/// A tile with the character on it, facing right.
Node* createFigure(const std::string& frame, float scale)
{
    Node* node = libgx::createPlaceHolder(TileSize);
    // Only the picture inside the tile is turned to face right. The tile's own rotation is left
    // free for the heading, so `angleOf` needs to know nothing of how a frame is drawn.
    addSprite(*node, frame, centered().scaled(scale))->setRotation(character_node::rotationFor({1, 0}));
    return node;
}

/// `operation` names the caller in the error.
float angleOf(libp::QuadDirection heading, const char* operation)
{
    // Indexed by the number of the direction, in the order of the name: up is 1 and gives 270
    // degrees.
    constexpr std::array<float, 4> RightUpLeftDown{0, 270, 180, 90};
    // Checked before the lookup, so that the error names the operation instead of being a bare
    // `std::out_of_range`.
    if (!libp::is_valid(heading))
        throw libp::error(libp::make_str("%0 Unexpected direction is caught.", operation));
    return RightUpLeftDown.at(static_cast<int>(heading));
}

} // namespace

EditBoardView::EditBoardView(EditBoard& shownBoard, const TouchHandler& touches)
    : board(shownBoard), touch_area(InteractiveNode::create(touches)), placement_mark(createPlacingMark())
{
    touch_area->setContentSize(AreaSize);
    touch_area->setAnchor(anchor::Center);

    // These handlers capture `this`, so the board must not raise the events once the view is gone.
    board.on_bridge_added += [this](int key) { addBridgeNode(key); };
    board.on_item_added += [this](int key) { addItemNode(key); };
    board.on_char_added += [this](int key) { addCharNode(key); };
}

EditBoard::Point EditBoardView::toBoardPoint(Vec2 world) const
{
    // The inverse of `toNodePoint`, after the step from world to node space. If a tile were 60
    // wide, a node x of 150 would give (150 - 30) / 60 = 2. The result is not rounded; a touch
    // between two tiles gives a fraction.
    return libgx::toFloatPoint(touch_area->toNodeSpace(world) - Margin) * (1 / Tile);
}

Vec2 EditBoardView::toNodePoint(EditBoard::Point point)
{
    return libgx::toVec2(point * Tile) + Margin;
}

Vec2 EditBoardView::toWorldPoint(EditBoard::Point point) const
{
    return touch_area->toWorldSpace(toNodePoint(point));
}

void EditBoardView::updatePlacingMark(Vec2 world)
{
    EditBoard::Point snapped;
    const Placement placement = board.checkPlaceable(toBoardPoint(world), &snapped);
    // `snapped` is read only past this check, for a place that lies on the board.
    if (placement == Placement::Outside) {
        hidePlacingMark();
        return;
    }
    placement_mark->setVisible(true);
    placement_mark->setChecked(placement == Placement::Free);
    // In world coordinates, because the mark is not a child of the area but stands in a layer at
    // the world's origin.
    placement_mark->setPosition(toWorldPoint(snapped));
}

void EditBoardView::addBridgeNode(int key)
{
    Node* node = libgx::createPlaceHolder(TileSize);
    // One picture is centred on the tile's upper edge and one on its lower, so the pair lies
    // evenly about the middle, round which `poseBridge` turns it.
    for (const float y : {Tile, 0.F})
        addSprite(*node, "bridge_off.png", at(Tile / 2, y));
    libgx::setOpacityRecursively(node, 128);
    poseBridge(key, *node);
    addPlacedNode(key, node, BridgeZ);
}

void EditBoardView::addItemNode(int key)
{
    Node* node = libgx::createPlaceHolder(TileSize * 0.5F);
    addSprite(*node, "obj_star.png", centered().scaled(0.6F));
    node->setPosition(toNodePoint(board.getItem(key).pos));
    addPlacedNode(key, node, ItemZ);
}

void EditBoardView::addCharNode(int key)
{
    const PlacedChar& character = board.getCharacter(key);
    Node* node = nullptr;
    if (character.type == CharacterType::Player) {
        node = createFigure("char_player0_def_merged.png", player_node::BodyScale);
    } else {
        const int level = levelOf(character);
        node = createFigure(AppConst::IconMonster(character.monster_type(), level), monster_node::BodyScale);
        const Vec2 beside = toNodePoint(character.pos) + LevelLabelOffset;
        // The label is a child of the area and not of the figure; otherwise it would turn with the
        // monster. Levels count from 0 but are shown from 1, so a monster missing from the roster
        // reads 1.
        level_labels.emplace(key,
                             addNumber(*touch_area, level + 1, at(beside).scaled(0.6F).layered(CharacterZ)));
    }
    poseCharacter(key, *node);
    addPlacedNode(key, node, CharacterZ);
}

void EditBoardView::addPlacedNode(int key, Node* node, int z)
{
    // The layer is the one focused at this moment, whatever kind of node is passed. A node filed
    // while another layer is focused would not be found by `getFocusedNode` later.
    placed_nodes.at(currentLayer()).emplace(key, touch_area->addChild(node, z));
}

void EditBoardView::poseBridge(int key, Node& node) const
{
    const PlacedPath& bridge = board.getBridge(key);
    const bool horizontal = bridge.ori == libp::Orientation::Horizontal;
    node.setPosition(toNodePoint(bridge.pos) + Vec2{0, horizontal ? 1.F : -1.F});
    node.setRotation(bridge_node::restingRotation(horizontal));
}

void EditBoardView::poseCharacter(int key, Node& node) const
{
    const PlacedChar& character = board.getCharacter(key);
    node.setPosition(toNodePoint(character.pos));
    node.setRotation(angleOf(character.dir, "EditScene::addCharNode()"));
    // Only monsters are given a label, so finding none is normal.
    if (const auto label = level_labels.find(key); label != level_labels.end())
        label->second->setPosition(node.getPosition() + LevelLabelOffset);
}

Node& EditBoardView::getFocusedNode() const
{
    return *placed_nodes.at(currentLayer()).at(board.getFocusedObject());
}

void EditBoardView::turnFocusedNode()
{
    const int key = board.getFocusedObject();
    // Items have no heading, so on their layer nothing is turned.
    if (board.getFocusedLayer() == EditLayer::Characters)
        getFocusedNode().setRotation(angleOf(board.getCharacter(key).dir, "EditBoard::createContextMenu()"));
    else if (board.getFocusedLayer() == EditLayer::Bridges)
        getFocusedNode().setRotation(
            bridge_node::restingRotation(board.getBridge(key).ori == libp::Orientation::Horizontal));
}

void EditBoardView::moveFocusedNode()
{
    const int key = board.getFocusedObject();
    Node& node = getFocusedNode();
    node.setPosition(toNodePoint(board.getFocusedPosition()));
    if (const auto label = level_labels.find(key); label != level_labels.end())
        label->second->setPosition(node.getPosition() + LevelLabelOffset);
    // A character is turned to the heading that the board holds after the move, while a bridge
    // keeps its rotation here.
    if (board.getFocusedLayer() == EditLayer::Characters)
        node.setRotation(angleOf(board.getCharacter(key).dir, "EditScene::moveFocusedNode()"));
}

void EditBoardView::removeFocusedNode()
{
    const int key = board.getFocusedObject();
    // Comes before the erase, because `getFocusedNode` finds the node through the very entry that
    // is erased. The board must still have the object in focus.
    getFocusedNode().removeFromParent();
    placed_nodes.at(currentLayer()).erase(key);
    // `extract` takes the entry out and hands it over in one step; for a key without a label the
    // handle is empty and the branch is skipped.
    if (const auto label = level_labels.extract(key))
        label.mapped()->removeFromParent();
}
