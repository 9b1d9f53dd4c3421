#include "builders/dialogs/Dialog.h"

#include "engine/app/Director.h"
#include "foundation/geometry/intpol.h"
#include "services/tasks/FrameTasks.h"

namespace {

float popInScale(float progress)
{
    if (progress < 0.6F)
        return libp::intpold(0, 1.25F, progress / 0.6F);
    if (progress < 0.8F)
        return libp::intpolu(1.25F, 0.8F, (progress - 0.6F) / 0.2F);
    return libp::intpold(0.8F, 1, (progress - 0.8F) / 0.2F);
}

} // namespace

Panel* createScreenPanel()
{
    Panel* panel = Panel::create(engine::visibleSize());
    panel->setPosition(panel->getContentCenter());
    return panel;
}

Dialog::Dialog(const std::string& framePicture, const Place& where)
    : panel(*createScreenPanel()), frame(*addSprite(panel, framePicture, where))
{
}

Button* Dialog::addCloseButton(float dx, float dy, int id) const
{
    return add(id, createPictureButton("dlg_btn_close.png"), docked(Dock::Right | Dock::Top, dx, dy));
}

Button* createActionButton(const std::string& icon)
{
    Button* button = createButton("btn_action", {180, 90});
    addSprite(*button, icon);
    return button;
}

Button* createOkButton()
{
    return createActionButton("icon_action_ok.png");
}

void popIn(engine::Node& icon)
{
    icon.setScale(0);
    animateAfter(&icon, 250, 1000,
                 [&icon](float ratio, bool last) { icon.setScale(last ? 1 : popInScale(ratio)); });
}
