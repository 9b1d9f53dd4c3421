#include "scenes/editor/ContextMenu.h"

#include "scenes/editor/EditIds.h"
#include "services/libgx/nodes.h"
#include "ui/widgets/Controls.h"

using namespace engine;

namespace {

constexpr Size EntrySize{60, 60};
// The two faces of the move grip
constexpr int HeldFace = 1300000;
constexpr int RestingFace = 1300001;

Node* createFace(bool pressed, const std::string& icon)
{
    Sprite* face = createSprite(pressed ? "edit_context_btn_on.png" : "edit_context_btn_off.png");
    addSprite(*face, icon);
    return face;
}

} // namespace

ContextMenu::ContextMenu(BaseScene& owner, Node& layer)
    : scene(owner), menu_panel(place(layer, Panel::create({240, 240}), centered().layered(1))),
      catcher(place(layer, Button::create(BaseScene::getVisibleSize())))
{
    menu_panel->setVisible(false);
    addSprite(*menu_panel, "edit_context_frame.png");
    addEntry(RemoveButton, {-75, -45}, "edit_context_remove.png", "edit_context_remove.png", on_remove);
    addEntry(RotateButton, {0, 88}, "edit_context_rotate_on.png", "edit_context_rotate_off.png", on_rotate);
    addEntry(OkButton, {82, -45}, "edit_context_ok_on.png", "edit_context_ok_off.png", on_ok);
    addMoveGrip();

    catcher->on_pressed += [this](Button*) { on_touched_outside(); };
    scene.addMarkedNode(EditId::MenuCatcher, catcher);
}

void ContextMenu::addEntry(int id, Vec2 offset, const std::string& pressedIcon, const std::string& normalIcon,
                           libp::event<>& clicked)
{
    Button* button = Button::create(EntrySize, createFace(true, pressedIcon), createFace(false, normalIcon));
    button->on_clicked += [&clicked](Button*) { clicked(); };
    addControl(*menu_panel, id, *menu_panel, button, centered(offset.x, offset.y));
}

void ContextMenu::addMoveGrip()
{
    Node* held = createFace(true, "edit_context_move_on.png");
    Node* resting = createFace(false, "edit_context_move_off.png");
    const auto showHeld = [held, resting](bool isHeld) {
        held->setVisible(isHeld);
        resting->setVisible(!isHeld);
    };
    showHeld(false);

    TouchHandler touches;
    touches.on_began += [showHeld](Node*, Vec2) { showHeld(true); };
    touches.on_moved += [this](Node*, Vec2 point) {
        menu_panel->setPosition(point);
        on_dragged(point);
    };
    touches.on_finished += [this, showHeld](Node*, Vec2 point) {
        showHeld(false);
        on_dropped(point);
    };
    // A release off the grip drops nothing: the menu and the placing mark stay where the drag left them,
    // until the grip is dragged again.

    InteractiveNode* grip = InteractiveNode::create(touches);
    grip->setContentSize(EntrySize);
    place(*grip, held, centered().tagged(HeldFace));
    place(*grip, resting, centered().tagged(RestingFace));
    // The object lies under the grip, and has to stay in sight.
    libgx::setOpacityRecursively(grip, 0);
    addControl(*menu_panel, MoveGrip, *menu_panel, grip, centered().anchored(anchor::Center));
}

void ContextMenu::showAt(Vec2 centre)
{
    menu_panel->setPosition(centre);
    if (isOpen())
        return;
    menu_panel->setVisible(true);
    surface = scene.pushSurface();
    scene.addSurfaceNode(EditId::MenuCatcher, catcher);
    scene.addSurfaceNode(EditId::Menu, menu_panel);
}

void ContextMenu::hide()
{
    if (!isOpen())
        return;
    // Its own surface, not the top one: the dialog whose answer closes the menu is still closing above it,
    // and the catcher left on top would keep every touch from the scene.
    scene.popSurface(surface);
    menu_panel->setVisible(false);
}
