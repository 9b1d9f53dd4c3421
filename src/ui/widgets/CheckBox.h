#pragma once

#include "ui/widgets/InteractiveNode.h"

/// A box that each tap flips. It is anchored at its centre and starts unchecked.
class CheckBox : public InteractiveNode {
public:
    /// Flips on release, and shows the pressed face of its state while it is held.
    static CheckBox* create(engine::Size size, engine::Node* checkedPressed, engine::Node* checked,
                            engine::Node* uncheckedPressed, engine::Node* unchecked);
    /// An `immediate` box flips when it is touched, and fires only `on_pressed`.
    static CheckBox* create(bool immediate, engine::Size size, engine::Node* checked,
                            engine::Node* unchecked);

    using InteractiveNode::init;
    bool init(bool flipsAtOnce);

    /// Fires no event. Shows the normal face of the new state and hides the other; the pressed faces are left
    /// as they are, also while the box is held.
    void setChecked(bool value);
    bool isChecked() const { return state; }

    libp::event<CheckBox*> on_pressed;
    /// Released on the box, after the flip.
    libp::event<CheckBox*> on_clicked;
    libp::event<CheckBox*> on_canceled;

private:
    /// The looks of one state.
    struct Faces {
        engine::Ref<engine::Node> pressed; ///< May be null.
        engine::Ref<engine::Node> normal;
    };

    static CheckBox* assemble(bool immediate, engine::Size size, const Faces& checked,
                              const Faces& unchecked);

    void touchBegan(engine::Vec2 point) override;
    void touchFinished(engine::Vec2 point) override;
    void touchCanceled(engine::Vec2 point) override;
    const Faces& facesOf(bool checked) const;
    /// Swaps the current state's normal face for its pressed one, or back.
    void showHeld(bool held) const;
    bool hasPressedFaces() const;
    void showNormalFaces();

    bool immediateMode = false;
    bool state = false;
    Faces checkedFaces;
    Faces uncheckedFaces;
};
