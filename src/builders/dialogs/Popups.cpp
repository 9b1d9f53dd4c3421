/*
 * Builds three popups that put a message on an alert frame, and one that shows that work is going
 * on. The three share `createMessage` for the frame and text, then add their own answers at a
 * common height. The wait popup is given no button, so closing it is up to its owner.
 */
#include "builders/dialogs/Popups.h"

#include "builders/dialogs/Dialog.h"
#include "engine/effects/MotionStreak.h"
#include "foundation/geometry/PolarPoint.h"
#include "foundation/geometry/intpol.h"
#include "services/libgx/nodes.h"
#include "services/tasks/FrameTasks.h"

#include <numbers>

using engine::Node;

namespace {

constexpr float AnswerY = -84;
constexpr double BodyFontSize = 48;

Dialog createMessage(const std::string& text, int size, engine::Vec2 offset)
{
    const Dialog dialog(Dialog::AlertFrame);
    // The scale turns the wanted size into a fraction of the font's own: 36 / 48 = 0.75.
    // `BodyFontSize` is a double, so the division of an int is not cut to a whole number.
    addText(dialog.frame, FontId::Body, text,
            docked(Dock::Top, offset.x, offset.y - 120).scaled(static_cast<float>(size / BodyFontSize)));
    return dialog;
}

void addSpinner(Node& parent, const Place& where)
{
    // The streak draws its tail from its own movement, so it shows only while the loop below keeps
    // moving it.
    auto* trail = engine::MotionStreak::create(
        {.fadeSeconds = 0.5F,
         .shortestSegment = 1,
         .width = 10,
         .texture = libgx::createRectangle({16, 16}, engine::colors::White)->getTexture()});
    addGroup(parent, where)->addChild(trail);
    animateLoop(trail, 700, [trail](float ratio, bool /*last*/) {
        // One loop is one full turn, so it ends at the point where the next begins and the trail
        // does not jump.
        const float angle = libp::intpol(2 * std::numbers::pi_v<float>, 0, ratio);
        trail->setPosition(libp::PolarPoint(40, angle).toFloatPoint());
    });
}

} // namespace

Panel* NodeBuilder::createAlertPopup(const std::string& text, int size, engine::Vec2 offset)
{
    const Dialog dialog = createMessage(text, size, offset);
    dialog.addAnswer(DialogId::Close, "btn_alert_yes", centered(0, AnswerY));
    return &dialog.panel;
}

Panel* NodeBuilder::createConfirmPopup(const std::string& text, int size, engine::Vec2 offset)
{
    const Dialog dialog = createMessage(text, size, offset);
    dialog.addAnswer(DialogId::No, "btn_alert_no", centered(-130, AnswerY));
    dialog.addAnswer(DialogId::Yes, "btn_alert_yes", centered(130, AnswerY));
    return &dialog.panel;
}

Panel* NodeBuilder::createQuitPopup()
{
    const Dialog dialog = createMessage(localized("are_you_sure_to_quit_game"), PopupTextSize, {0, -10});
    // The answers stand further left than in `createConfirmPopup` to make room for the third
    // button, which is 290 wide and so reaches from -5 to 285.
    dialog.addAnswer(DialogId::No, "btn_alert_no", centered(-230, AnswerY));
    dialog.addAnswer(DialogId::Yes, "btn_alert_yes", centered(-85, AnswerY));
    Button* moreGames = dialog.add(quit_popup::MoreGamesButton, createButton("dlg_btn_play", {290, 120}),
                                   centered(140, AnswerY));
    addText(*moreGames, FontId::Small, "MORE GAMES");
    return &dialog.panel;
}

Panel* NodeBuilder::createWaitPopup()
{
    Panel* panel = createScreenPanel();
    Node* holder = addGroup(*panel);
    addText(*holder, FontId::Body, "Processing...", at(50, 0));
    addSpinner(*holder, at(-150, 0));
    // The text and spinner wait for the delay to pass, so a short wait does not flash them up. The
    // panel itself is there from the start.
    holder->setVisible(false);
    after(holder, 500, [holder] { holder->setVisible(true); });
    return panel;
}
