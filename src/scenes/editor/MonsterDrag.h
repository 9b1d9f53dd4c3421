#pragma once

#include "scenes/editor/EditBoardView.h"

#include <string>

/// Carries a monster from a cell of the monster panel to the board. The finger may scroll the row as long as
/// it stays on the panel; once it rises above, the monster follows it until it is released.
class MonsterDrag {
public:
    /// What a cell offers.
    struct Source {
        /// The frame that follows the finger.
        std::string picture;
        /// Gets the world point of the release, wherever that is.
        std::function<void(engine::Vec2)> drop;
        /// May be empty. It is given the start of each touch, in the cell's space, and says whether it has
        /// used the touch for something else. The cell is shown touched either way.
        std::function<bool(engine::Vec2)> intercept;
        engine::Vec2 focusOffset;
    };

    /// The monster is drawn in `dragLayer`, which lies at the world's origin.
    MonsterDrag(engine::Node& dragLayer, EditBoardView& boardView) : layer(dragLayer), view(boardView) {}
    MonsterDrag(const MonsterDrag&) = delete;
    MonsterDrag& operator=(const MonsterDrag&) = delete;

    /// A cell that shows the card, anchored at its centre.
    InteractiveNode* createCell(engine::Node* card, const Source& source);

    /// The finger has left the panel with a monster.
    libp::event<> on_lifted;

private:
    void begin(engine::Node& cell, const Source& source, engine::Vec2 point);
    void follow(engine::Vec2 point);
    /// Returns whether a monster was being carried.
    bool end();

    engine::Node& layer;
    EditBoardView& view;
    /// Null while no cell is touched, and while a touch serves for something else.
    engine::Ref<engine::Node> drag_node;
    /// Of the touched cell.
    engine::Ref<engine::Node> focus_frame;
    bool lifted = false;
};
