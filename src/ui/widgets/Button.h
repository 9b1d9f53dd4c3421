#pragma once

#include "ui/widgets/InteractiveNode.h"

/// A push button, anchored at its centre, that shows its `on` face while it is held and `off` otherwise.
class Button : public InteractiveNode {
public:
    static Button* create(engine::Size size, engine::Node* on, engine::Node* off);
    /// One face for both states, which also gives the size.
    static Button* create(engine::Node* face);
    /// A faint rectangle.
    static Button* create(engine::Size size, engine::Rgb color);
    /// An invisible touch area.
    static Button* create(engine::Size size);

    bool init() override { return initWidget(); }
    bool isPressed() const { return pressed; }

    libp::event<Button*> on_pressed;
    /// Released on the button.
    libp::event<Button*> on_clicked;
    libp::event<Button*> on_canceled;

private:
    static Button* assemble(engine::Size size, engine::Node* on, engine::Node* off);

    void touchBegan(engine::Vec2 point) override;
    void touchFinished(engine::Vec2 point) override;
    void touchCanceled(engine::Vec2 point) override;
    void setPressed(bool value);

    bool pressed = false;
    engine::Ref<engine::Node> onFace;
    engine::Ref<engine::Node> offFace;
};
