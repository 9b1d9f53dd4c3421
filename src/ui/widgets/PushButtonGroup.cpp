/*
 * Listens to the event that follows a button's turning on, switches the previous button off and
 * reports the new index.
 */
#include "ui/widgets/PushButtonGroup.h"

PushButtonGroup* PushButtonGroup::create(bool immediate, int index,
                                         libp::StandardContainerRef<PushButton*> buttons)
{
    auto* group = engine::make<PushButtonGroup>();
    engine::initOrThrow(*group, "PushButtonGroup::create() failed to initialize.");
    for (PushButton* button : buttons)
        group->members.emplace_back(button);
    if (index < 0 || index >= std::ssize(group->members))
        throw libp::error("PushButtonGroup::create");

    group->pressedIndex = index;
    group->members[index]->setChecked(true);
    int next = 0;
    // The event must match the mode: an immediate button doesn't fire on_clicked, and any other
    // fires on_pressed while it is still off.
    for (PushButton* button : group->members)
        group->listenTo(immediate ? button->on_pressed : button->on_clicked, next++);
    return group;
}

void PushButtonGroup::listenTo(libp::event<PushButton*>& turnedOn, int index)
{
    turnedOn += [this, index, group = std::weak_ptr(lifetime)](PushButton*) {
        // Checked before `this` is used; the weak pointer doesn't keep the group alive.
        if (group.expired())
            return;
        setPressedButton(index);
        on_changed(index);
    };
}

void PushButtonGroup::setPressedButton(int index)
{
    if (index == pressedIndex)
        return;
    // at() throws before anything has changed, so pressedIndex stays valid.
    members.at(index)->setChecked(true);
    members[pressedIndex]->setChecked(false);
    pressedIndex = index;
}
