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
    box->showFace();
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
    showFace();
}

void CheckBox::touchBegan(Vec2 /*point*/)
{
    if (immediateMode)
        state = !state;
    else
        held = true;
    showFace();
    on_pressed(this);
}

void CheckBox::touchFinished(Vec2 /*point*/)
{
    if (immediateMode)
        return;
    held = false;
    setChecked(!state);
    on_clicked(this);
}

void CheckBox::touchCanceled(Vec2 /*point*/)
{
    if (immediateMode)
        return;
    held = false;
    showFace();
    on_canceled(this);
}

void CheckBox::showFace()
{
    checkedFaces.show(state, held);
    uncheckedFaces.show(!state, held);
}

void CheckBox::Faces::show(bool current, bool held) const
{
    if (pressed)
        pressed->setVisible(current && held);
    normal->setVisible(current && !(pressed && held));
}
