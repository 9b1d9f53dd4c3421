/*
 * Builds buttons from sprite frames and binds handlers to controls by id. registerControl() enters
 * a control in two maps of its owner: one routes touches, the other serves marked(), through which
 * the binders find it. So a control must be registered before a handler is bound to it.
 */
#include "ui/widgets/Controls.h"

#include "foundation/text/make_str.h"

Button* createButton(const std::string& stem)
{
    // Made first, because its size becomes the size of the button.
    engine::Node* on = createSprite(stem + "_on.png");
    return Button::create(on->getContentSize(), on, createSprite(stem + "_off.png"));
}

Button* createButton(const std::string& stem, engine::Size size)
{
    return Button::create(size, createSprite(stem + "_on.png"), createSprite(stem + "_off.png"));
}

Button* createPictureButton(const std::string& frame)
{
    return Button::create(createSprite(frame));
}

void registerControl(ContainerNode& owner, int id, InteractiveNode* control)
{
    owner.addInteractiveNode(id, control);
    owner.addMarkedNode(id, control);
}

void unregisterControl(ContainerNode& owner, int id)
{
    owner.removeInteractiveNode(id);
    owner.removeMarkedNode(id);
}

void throwNotMarked(int id)
{
    throw libp::error(libp::make_str("marked() no node of the expected kind has the id %0.", id));
}

void replaceMarkedNode(InteractiveNode& owner, int id, engine::Node* node)
{
    // The old node must still be marked here, as marked() looks it up. Its id has to be freed
    // before the new node is added, since addMarkedNode() throws on a taken one.
    libgx::replaceNode(&marked(owner, id), node);
    owner.removeMarkedNode(id);
    owner.addMarkedNode(id, node);
}

void onClick(const InteractiveNode& owner, int id, std::function<void()> handler)
{
    marked<Button>(owner, id).on_clicked += [handler = std::move(handler)](Button*) { handler(); };
}

void onPress(const InteractiveNode& owner, int id, std::function<void()> handler)
{
    marked<Button>(owner, id).on_pressed += [handler = std::move(handler)](Button*) { handler(); };
}

void onToggle(const InteractiveNode& owner, int id, std::function<void(bool)> handler)
{
    // The state is read when the event fires, not when the handler is bound.
    marked<CheckBox>(owner, id).on_clicked +=
        [handler = std::move(handler)](CheckBox* box) { handler(box->isChecked()); };
}
