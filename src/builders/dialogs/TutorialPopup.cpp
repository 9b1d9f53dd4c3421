/*
 * Builds a tutorial popup with a speaker, a speech frame and a touch area over the whole screen.
 * It opens without text; sending `ShowPage` puts a page in, and each later one takes the place of
 * the last.
 */
#include "builders/dialogs/TutorialPopup.h"

#include "builders/dialogs/Dialog.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"

using namespace engine;
using namespace tutorial_popup;

namespace {

void addHoppingArrow(Node& frame)
{
    Node* arrow = addSprite(frame, "icon_action_play.png", at(frame.getContentSize().width - 150, 130));
    arrow->setRotation(90);
    // The moves take no time, so the arrow jumps 5 up, waits, and jumps back. The two cancel out,
    // so it does not drift.
    arrow->run(repeatForever(sequence({moveBy(0, {0, 5}), delay(0.2F), moveBy(0, {0, -5}), delay(0.2F)})));
}

void showPage(Panel& popup, Node& frame, const std::string& text)
{
    // Before the first page there is nothing to remove. Later the old label must leave both the
    // frame and the marks, since `PageLabel` is used again.
    if (Node* previous = popup.getMarkedNode(PageLabel)) {
        previous->removeFromParent();
        popup.removeMarkedNode(PageLabel);
    }
    const Place topLeft = at(146, frame.getContentSize().height - 158).anchored(anchor::TopLeft);
    popup.addMarkedNode(PageLabel, addText(frame, FontId::Caption, text, topLeft));
}

} // namespace

Panel* NodeBuilder::createTutorialPopup(const std::string& portrait, const std::string& namePlate,
                                        int portraitX)
{
    const Dialog dialog("tut_frame_script.png", at(visibleSize().width, 0).anchored(anchor::BottomRight));
    addSprite(dialog.panel, portrait,
              at(static_cast<float>(portraitX), 0).anchored(anchor::BottomLeft).scaled(0.7F));
    addSprite(dialog.frame, namePlate,
              at(100, dialog.frame.getContentSize().height - 170).anchored(anchor::BottomLeft));
    addHoppingArrow(dialog.frame);
    dialog.add(NextButton, dialog.panel, Button::create(visibleSize()));
    addCommand(dialog.panel, ShowPage,
               [dialog](const std::string& text) { showPage(dialog.panel, dialog.frame, text); });
    return &dialog.panel;
}
