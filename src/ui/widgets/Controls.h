#pragma once

#include "ui/Layout.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/CheckBox.h"
#include "ui/widgets/Commands.h"
#include "ui/widgets/Panel.h"

// Making controls, registering them under ids, and binding them by those ids.

/// A button of the frames "<stem>_on.png" and "<stem>_off.png"; without a size, as large as they are.
Button* createButton(const std::string& stem);
Button* createButton(const std::string& stem, engine::Size size);
/// A button of one frame, which looks the same while it is held.
Button* createPictureButton(const std::string& frame);

/// Registers a control both for touches and for lookup, or takes both back.
void registerControl(ContainerNode& owner, int id, InteractiveNode* control);
void unregisterControl(ContainerNode& owner, int id);

/// Places a control in `parent` and registers it with `owner`, the panel or scroll view that routes to it.
template <class T>
T* addControl(ContainerNode& owner, int id, engine::Node& parent, T* control, const Place& where = centered())
{
    registerControl(owner, id, control);
    return place(parent, control, where);
}

[[noreturn]] void throwNotMarked(int id);

/// A marked node that must exist: throws if there is no T under the id.
template <class T = engine::Node>
T& marked(const InteractiveNode& owner, int id)
{
    T* node = owner.getMarkedNode<T>(id);
    if (!node)
        throwNotMarked(id);
    return *node;
}

/// Puts `node` in the place of the marked node, with its position, anchor and scale, and under its id.
void replaceMarkedNode(InteractiveNode& owner, int id, engine::Node* node);

/// Bind to the Button, or the CheckBox, marked under the id; they throw if there is none.
void onClick(const InteractiveNode& owner, int id, std::function<void()> handler);
void onPress(const InteractiveNode& owner, int id, std::function<void()> handler);
void onToggle(const InteractiveNode& owner, int id, std::function<void(bool checked)> handler);
