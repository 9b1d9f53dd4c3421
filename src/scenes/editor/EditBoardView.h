#pragma once

#include "engine/core/Ref.h"
#include "game/edit/EditBoard.h"
#include "ui/widgets/CheckBox.h"

#include <array>
#include <unordered_map>

/// Draws the bridges, items and characters of an `EditBoard`, and the mark that says whether a dragged object
/// fits. It follows the board while a map is loaded; after any other change it must be told.
///
/// Board points are in tiles, node points in the space of `area`, and world points are those of touches.
class EditBoardView {
public:
    /// `touches` hears every touch on the board.
    EditBoardView(EditBoard& shownBoard, const TouchHandler& touches);
    EditBoardView(const EditBoardView&) = delete;
    EditBoardView& operator=(const EditBoardView&) = delete;

    // The owner adds these two to a layer at the world's origin.
    /// The board with half a tile around it, anchored at its centre; the parent of the objects' nodes.
    InteractiveNode* area() const { return touch_area; }
    CheckBox* placingMark() const { return placement_mark; }

    EditBoard::Point toBoardPoint(engine::Vec2 world) const;
    static engine::Vec2 toNodePoint(EditBoard::Point point);
    engine::Vec2 toWorldPoint(EditBoard::Point point) const;

    /// Shows green or red on the place that a drop at the world point would take, and nothing off the board.
    void updatePlacingMark(engine::Vec2 world);
    void hidePlacingMark() { placement_mark->setVisible(false); }

    /// The characters must be the board's current layer.
    void addCharNode(int key);

    // The focused object. Without a node for it, these throw `std::out_of_range`.
    engine::Node& getFocusedNode() const;
    /// Turns the node, where it stands, to the object's heading or orientation.
    void turnFocusedNode();
    /// Puts the node on the object's place, with a monster's label beside it and a character facing its way.
    void moveFocusedNode();
    /// Takes a monster's level label with it.
    void removeFocusedNode();

private:
    using NodesByKey = std::unordered_map<int, engine::Node*>;

    void addBridgeNode(int key);
    void addItemNode(int key);
    void addPlacedNode(int key, engine::Node* node, int z);
    void poseBridge(int key, engine::Node& node) const;
    void poseCharacter(int key, engine::Node& node) const;
    int currentLayer() const { return static_cast<int>(board.getFocusedLayer()); }

    EditBoard& board;
    engine::Ref<InteractiveNode> touch_area;
    engine::Ref<CheckBox> placement_mark;
    /// By `EditLayer`. The tracks are drawn as a whole elsewhere, so the first stays empty.
    std::array<NodesByKey, 4> placed_nodes;
    NodesByKey level_labels;
};
