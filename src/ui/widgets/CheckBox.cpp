/*
 * Turns touches into a checked state, the visibility of up to four faces, and events. An immediate
 * box does everything when the touch begins; otherwise the touch only shows the held look, and its
 * end either flips the state or restores the normal face. Pressed faces are optional, and each
 * path checks for them before using them.
 */
#include "ui/widgets/CheckBox.h"

using engine::Size;
using engine::Vec2;

CheckBox* CheckBox::create(Size size, Node* checkedPressed, Node* checked, Node* uncheckedPressed,
                           Node* unchecked)
{
    return assemble(false, size, {checkedPressed, checked}, {uncheckedPressed, unchecked});
}

CheckBox* CheckBox::create(bool immediate, Size size, Node* checked, Node* unchecked)
{
    return assemble(immediate, size, {nullptr, checked}, {nullptr, unchecked});
}

CheckBox* CheckBox::assemble(bool immediate, Size size, const Faces& checked, const Faces& unchecked)
{
    auto* box = engine::make<CheckBox>();
    if (!box->init(immediate))
        throw libp::error("CheckBox::create() failed to initialize.");
    box->checkedFaces = checked;
    box->uncheckedFaces = unchecked;
    box->layOutFaces(size, {checked.pressed, checked.normal, unchecked.pressed, unchecked.normal});
    // The unchecked face is left as the builder made it.
    for (Node* hidden : {checked.pressed.get(), checked.normal.get(), unchecked.pressed.get()}) {
        // Boxes made from two faces have null pressed ones.
        if (hidden)
            hidden->setVisible(false);
    }
    return box;
}

bool CheckBox::init(bool flipsAtOnce)
{
    immediateMode = flipsAtOnce;
    return initWidget();
}

void CheckBox::setChecked(bool value)
{
    state = value;
    showNormalFaces();
}

void CheckBox::touchBegan(Vec2 /*point*/)
{
    if (immediateMode) {
        // Flips before on_pressed fires, so its handler reads the new state.
        state = !state;
        showNormalFaces();
    } else if (hasPressedFaces()) {
        showHeld(true);
    }
    on_pressed(this);
}

void CheckBox::touchFinished(Vec2 /*point*/)
{
    if (immediateMode)
        return;
    // Flipped first, so facesOf(!state) is the state just left. An unchecked box that was held
    // shows its unchecked pressed face; that is hidden and the checked normal one appears. The old
    // normal face has been hidden since the touch began.
    state = !state;
    if (hasPressedFaces()) {
        facesOf(!state).pressed->setVisible(false);
        facesOf(state).normal->setVisible(true);
    } else {
        showNormalFaces();
    }
    on_clicked(this);
}

void CheckBox::touchCanceled(Vec2 /*point*/)
{
    // An immediate box keeps the flip it made when touched.
    if (immediateMode)
        return;
    if (hasPressedFaces())
        showHeld(false);
    on_canceled(this);
}

const CheckBox::Faces& CheckBox::facesOf(bool checked) const
{
    return checked ? checkedFaces : uncheckedFaces;
}

void CheckBox::showHeld(bool held) const
{
    const Faces& current = facesOf(state);
    (held ? current.normal : current.pressed)->setVisible(false);
    (held ? current.pressed : current.normal)->setVisible(true);
}

bool CheckBox::hasPressedFaces() const
{
    // Looks at the checked side alone, so a box needs both pressed faces or neither.
    return checkedFaces.pressed != nullptr;
}

void CheckBox::showNormalFaces()
{
    // Needs both normal faces to be non-null.
    checkedFaces.normal->setVisible(state);
    uncheckedFaces.normal->setVisible(!state);
}
