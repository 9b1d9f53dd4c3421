#include "scenes/editor/MonsterDrag.h"

#include "engine/nodes/Sprite.h"
#include "scenes/editor/MonsterCards.h"
#include "ui/Layout.h"

#include <utility>

using namespace engine;

namespace {

constexpr int FocusFrameTag = 1530000;
/// Above this height on the screen, the finger has left the panel.
constexpr float LiftHeight = 160;
constexpr int CarriedOpacity = 64;

} // namespace

InteractiveNode* MonsterDrag::createCell(Node* card, const Source& source)
{
    TouchHandler touches;
    touches.on_began += [this, source](Node* cell, Vec2 point) { begin(*cell, source, point); };
    touches.on_moved += [this](Node*, Vec2 point) { follow(point); };
    // A row finishes only taps, so every drag arrives as a cancelled touch.
    touches.on_finished += [this](Node*, Vec2) { end(); };
    touches.on_canceled += [this, drop = source.drop](Node*, Vec2 point) {
        if (end())
            drop(point);
    };

    InteractiveNode* cell = InteractiveNode::create(touches);
    cell->setContentSize(monster_card::CardSize);
    cell->setAnchor(anchor::Center);
    place(*cell, card);
    addSprite(*cell, "edit_item_focus.png",
              centered(source.focusOffset.x, source.focusOffset.y).tagged(FocusFrameTag))
        ->setVisible(false);
    return cell;
}

void MonsterDrag::begin(Node& cell, const Source& source, Vec2 point)
{
    end(); // The scene drops a touch without notice when a dialog opens over it.
    focus_frame = cell.getChildByTag(FocusFrameTag);
    focus_frame->setVisible(true);
    if (source.intercept && source.intercept(cell.toNodeSpace(point)))
        return;
    drag_node = addSprite(layer, source.picture, at(point).scaled(monster_card::PictureScale));
    drag_node->setOpacity(0);
}

void MonsterDrag::follow(Vec2 point)
{
    if (!drag_node)
        return;
    if (lifted) {
        drag_node->setPosition(point);
        view.updatePlacingMark(point);
    } else if (point.y > LiftHeight) {
        // The monster follows the finger from the next move on.
        lifted = true;
        drag_node->setOpacity(CarriedOpacity);
        on_lifted();
    }
}

bool MonsterDrag::end()
{
    if (drag_node)
        std::exchange(drag_node, nullptr)->removeFromParent();
    if (focus_frame)
        std::exchange(focus_frame, nullptr)->setVisible(false);
    view.hidePlacingMark();
    return std::exchange(lifted, false);
}
