/*
 * Turns touches into a pressed state, a visible face and events. Every create ends in assemble,
 * which stores the faces and lays them out, and every touch handler goes through setPressed before
 * it fires its event.
 */
#include "ui/widgets/Button.h"

#include "services/libgx/nodes.h"

using engine::Size;
using engine::Vec2;

Button* Button::create(Size size, Node* on, Node* off)
{
    if (!on)
        throw libp::error("Button::create() on is null.");
    if (!off)
        throw libp::error("Button::create() off is null.");
    Button* button = assemble(size, on, off);
    // A new button is not pressed, so only the off face may show.
    on->setVisible(false);
    return button;
}

Button* Button::create(Node* face)
{
    if (!face)
        throw libp::error("Button::create() on is null.");
    // The same node serves as both faces, so it must not be hidden here.
    return assemble(face->getContentSize(), face, face);
}

Button* Button::create(Size size, engine::Rgb color)
{
    return create(size, libgx::createRectangle(size, color, 64), libgx::createRectangle(size, color, 32));
}

Button* Button::create(Size size)
{
    // Without faces, setPressed only records the state; the events fire as usual.
    return assemble(size, nullptr, nullptr);
}

Button* Button::assemble(Size size, Node* on, Node* off)
{
    auto* button = engine::make<Button>();
    engine::initOrThrow(*button, "Button::create() failed to initialize.");
    button->onFace = on;
    button->offFace = off;
    button->layOutFaces(size, {on, off});
    return button;
}

void Button::touchBegan(Vec2 /*point*/)
{
    setPressed(true);
    on_pressed(this);
}

void Button::touchFinished(Vec2 /*point*/)
{
    // Cleared before the event, so a handler already sees isPressed() as false.
    setPressed(false);
    on_clicked(this);
}

void Button::touchCanceled(Vec2 /*point*/)
{
    setPressed(false);
    on_canceled(this);
}

void Button::setPressed(bool value)
{
    pressed = value;
    if (!onFace || !offFace)
        return;
    // In this order, a face that stands for both states stays visible.
    (pressed ? offFace : onFace)->setVisible(false);
    (pressed ? onFace : offFace)->setVisible(true);
}
