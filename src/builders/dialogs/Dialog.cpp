/*
 * Supplies what dialogs share: the panel with its frame, common buttons and icon effects. Controls
 * go into the frame for display and are registered with the panel by id. A Dialog merely refers to
 * its nodes, so a copy of it works on the same ones.
 */
#include "builders/dialogs/Dialog.h"

#include "engine/app/Director.h"
#include "foundation/geometry/intpol.h"
#include "foundation/text/make_str.h"
#include "services/tasks/FrameTasks.h"

namespace {

// Each stage starts at the scale where the one before ended: up to 1.25, back to 0.8, then to 1.
// Progress 0.7 is halfway through the second.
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

// `panel` must stay declared before `frame`: members are initialised in that order, and the frame
// is added to the panel.
Dialog::Dialog(const std::string& framePicture, const Place& where)
    : panel(*createScreenPanel()), frame(*addSprite(panel, framePicture, where))
{
}

Button* Dialog::addCloseButton(float dx, float dy, int id) const
{
    return add(id, createPictureButton("dlg_btn_close.png"), docked(Dock::Right | Dock::Top, dx, dy));
}

void Dialog::addAnswer(int id, const std::string& stem, const Place& where) const
{
    engine::Node* socket = addSprite(frame, "btn_alert_frame.png", where);
    add(id, *socket, createButton(stem, socket->getContentSize()));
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

Button* createNoticeButton()
{
    return createButton("dlg_completed_btn", {130, 130});
}

void addPrize(engine::Node& parent, const std::string& icon, const Place& where, float width, int amount)
{
    // Read back from the placed icon, as `where` may be relative to an edge. An icon at x 100 with
    // a width of 120 makes the text end at 220, however many digits it has.
    const engine::Vec2 position = addSprite(parent, icon, where)->getPosition();
    addText(parent, FontId::Body, libp::make_str("+%0", amount),
            at(position.x + width, position.y).scaled(0.7F).anchored(engine::anchor::Right));
}

void popIn(engine::Node& icon)
{
    // Set at once, because the animation begins only after its delay.
    icon.setScale(0);
    animateAfter(&icon, 250, 1000,
                 [&icon](float ratio, bool last) { icon.setScale(last ? 1 : popInScale(ratio)); });
}
