#pragma once

#include "ui/widgets/InteractiveNode.h"

/// A switch that a touch can only turn on; while it is on, it fires nothing. See PushButtonGroup.
class PushButton : public InteractiveNode {
public:
    /// An `immediate` button turns on when it is touched, and fires only `on_pressed`.
    static PushButton* create(bool immediate, engine::Size size, engine::Node* on, engine::Node* off);

    using InteractiveNode::init;
    bool init(bool switchesAtOnce);

    /// Fires no event.
    void setChecked(bool value);
    bool isChecked() const { return checked; }

    libp::event<PushButton*> on_pressed;
    /// Released on the button, after it has turned on.
    libp::event<PushButton*> on_clicked;
    libp::event<PushButton*> on_canceled;

private:
    void touchBegan(engine::Vec2 point) override;
    void touchFinished(engine::Vec2 point) override;
    void touchCanceled(engine::Vec2 point) override;

    bool immediateMode = false;
    bool checked = false;
    engine::Ref<engine::Node> onFace;
    engine::Ref<engine::Node> offFace;
};
