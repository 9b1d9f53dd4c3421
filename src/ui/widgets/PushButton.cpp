/*
 * Switches between two faces and reacts to touches only while it is off. An immediate button turns
 * on at the start of the touch, which leaves the release nothing to do; any other fires on_pressed
 * first, then on_clicked or on_canceled.
 */
#include "ui/widgets/PushButton.h"

using engine::Vec2;

PushButton* PushButton::create(bool immediate, engine::Size size, engine::Node* on, engine::Node* off)
{
    auto* button = engine::make<PushButton>();
    if (!button->init(immediate))
        throw libp::error("PushButton::create() failed to initialize.");
    button->onFace = on;
    button->offFace = off;
    button->layOutFaces(size, {on, off});
    on->setVisible(false);
    return button;
}

bool PushButton::init(bool switchesAtOnce)
{
    immediateMode = switchesAtOnce;
    return initWidget();
}

void PushButton::setChecked(bool value)
{
    checked = value;
    onFace->setVisible(checked);
    offFace->setVisible(!checked);
}

void PushButton::touchBegan(Vec2 /*point*/)
{
    if (checked)
        return;
    if (immediateMode)
        setChecked(true);
    // Fired after the switch, so listeners of an immediate button already see it checked.
    on_pressed(this);
}

void PushButton::touchFinished(Vec2 /*point*/)
{
    if (checked || immediateMode)
        return;
    setChecked(true);
    on_clicked(this);
}

void PushButton::touchCanceled(Vec2 /*point*/)
{
    if (!checked && !immediateMode)
        on_canceled(this);
}
