/*
 * Builds a check box from a button's two pictures, plain for the checked state and with a mark
 * laid over them for the unchecked one.
 */
#include "builders/dialogs/MenuSwitch.h"

#include "ui/Layout.h"

namespace {

engine::Node* createStruckSprite(const std::string& frame)
{
    engine::Node* face = createSprite(frame);
    addSprite(*face, "menu_unchecked.png");
    return face;
}

} // namespace

CheckBox* createMenuSwitch(const std::string& stem, engine::Size size)
{
    const std::string pressed = stem + "_on.png";
    const std::string normal = stem + "_off.png";
    return CheckBox::create(size, createSprite(pressed), createSprite(normal), createStruckSprite(pressed),
                            createStruckSprite(normal));
}
