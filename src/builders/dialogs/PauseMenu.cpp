/*
 * Builds the pause menu as a column of four equal cells on one frame picture, each control
 * registered on the panel under its id.
 */
#include "builders/dialogs/PauseMenu.h"

#include "builders/dialogs/MenuSwitch.h"
#include "engine/app/Director.h"
#include "ui/widgets/Controls.h"

using engine::Node;

namespace {

constexpr engine::Size Cell{159, 149};

Node* createResumeFace(const std::string& frame)
{
    Node* face = createSprite(frame);
    face->setRotation(-90);
    return face;
}

} // namespace

Panel* NodeBuilder::createPauseMenu()
{
    Node* frame = createSprite("menu_frame.png");
    Panel* menu = Panel::create(frame->getContentSize());
    // Half a width to the left of the screen's edge: a frame 200 wide stands at -100, with its
    // right edge at 0.
    menu->setPosition({-frame->getContentSize().width / 2, engine::visibleSize().height / 2});
    place(*menu, frame);

    const auto add = [&](int id, InteractiveNode* control, float rowsAboveCenter) {
        // Rows are counted in cells from the frame's middle, so four of them sit evenly at 1.5,
        // 0.5, -0.5 and -1.5; the top one is 1.5 * 149 = 223.5 above it.
        addControl(*menu, id, *frame, control, centered(0, rowsAboveCenter * Cell.height));
    };
    add(pause_menu::ResumeButton,
        Button::create(Cell, createResumeFace("menu_expand_on.png"), createResumeFace("menu_expand_off.png")),
        1.5F);
    add(pause_menu::SoundSwitch, createMenuSwitch("menu_sound", Cell), 0.5F);
    add(pause_menu::MusicSwitch, createMenuSwitch("menu_music", Cell), -0.5F);
    add(pause_menu::BackButton, createButton("menu_back", Cell), -1.5F);
    return menu;
}
