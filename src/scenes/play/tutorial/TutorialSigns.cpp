/*
 * Builds the texts, arrows and panels that the tutorial lays over the play screen. Hints and
 * messages are registered in the scene under PlayId marks, and the later calls that show, remove
 * or release them find them by those marks alone. A missing mark therefore means that there is
 * nothing to do. An event message carries its own Release command, which animates its parts and
 * then removes the panel.
 */
#include "scenes/play/tutorial/TutorialSigns.h"

#include "builders/dialogs/TextNodes.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "scenes/base/screenCover.h"
#include "scenes/dialogs/ScreenControls.h"
#include "scenes/play/screens/ScreenParts.h"
#include "services/files/TextData.h"
#include "services/libgx/nodes.h"
#include "ui/widgets/Panel.h"

#include <array>

using namespace engine;

namespace {

int hintOf(Steering zone)
{
    return zone == Steering::Reverse ? PlayId::ReverseHint : PlayId::RotateHint;
}

// The two hints mirror each other, with `outwards` giving the side. On a screen 1000 wide, Reverse
// stands at x = 280 with its text starting 70 to the right, and Rotate at 720 with its text ending
// 70 to the left. Both texts thus grow towards the middle, while the arrows swing 12 towards the
// edges.
void addHint(BaseScene& scene, Steering zone)
{
    const bool isLeft = zone == Steering::Reverse;
    const float outwards = isLeft ? -1 : 1;
    const float x = isLeft ? 280 : BaseScene::getVisibleSize().width - 280;

    Node* hint = addGroup(interfaceLayer(scene), at(x, 110));
    addLocalizedText(*hint, FontId::Body, isLeft ? "tutorial_reverse_desc" : "tutorial_rotate_desc",
                     at(-70 * outwards, 0).anchored(isLeft ? anchor::Left : anchor::Right));
    Node* arrow = addSprite(*hint, "tut_arrow0.png");
    arrow->setRotation(isLeft ? 180 : 0);
    swing(*arrow, {12 * outwards, 0});
    // Hidden from the start, because a hint belongs to an event that is still to come.
    hint->setVisible(false);
    scene.addMarkedNode(isLeft ? PlayId::ReverseHint : PlayId::RotateHint, hint);
}

} // namespace

void tutorial_signs::addGoalAndHints(BaseScene& scene)
{
    addLocalizedText(interfaceLayer(scene), FontId::Body, "tutorial_eat_cubic", centered(0, 250));
    addHint(scene, Steering::Reverse);
    addHint(scene, Steering::Rotate);
}

void tutorial_signs::showHint(const BaseScene& scene, Steering zone, bool show)
{
    // The mark is gone after removeHint, and showing or hiding then does nothing.
    if (Node* hint = scene.getMarkedNode(hintOf(zone)))
        hint->setVisible(show);
}

void tutorial_signs::removeHint(BaseScene& scene, Steering zone)
{
    const int id = hintOf(zone);
    if (Node* hint = scene.getMarkedNode(id)) {
        hint->setVisible(false);
        hint->removeFromParent();
        // The mark has to go together with the node, or a later showHint would still find the
        // removed hint.
        scene.removeMarkedNode(id);
    }
}

void tutorial_signs::addTip(const BaseScene& scene, int number, Vec2 title, Vec2 text)
{
    Node& layer = interfaceLayer(scene);
    // The number is an argument to one shared text here, but part of the key below: tip 3 reads
    // "tutorial_tip3_desc".
    addText(layer, FontId::Small, localized("tutorial_tip_n", number),
            centered(title.x, title.y).anchored(anchor::Left));
    addLocalizedText(layer, FontId::Body, libp::make_str("tutorial_tip%0_desc", number),
                     centered(text.x, text.y).anchored(anchor::Left).scaled(0.5F));
}

// Only durations of 4, 8 and 12 seconds have a label. The fraction is cut off before comparing, so
// 4.9 still counts as 4 and gets "1ST", while 5 gets nothing.
void tutorial_signs::addOrderLabel(Node& item, float seconds)
{
    constexpr std::array<std::pair<int, const char*>, 3> Labels{{{4, "1ST"}, {8, "2ND"}, {12, "3RD"}}};
    for (const auto& [duration, text] : Labels) {
        if (duration == static_cast<int>(seconds))
            place(item, libgx::createTextLabel(text, 32, colors::White), at(item.getContentCenter().x, 120));
    }
}

void tutorial_signs::showTutorialEventMessage(BaseScene& scene, const std::string& text, Vec2 position)
{
    Panel* message = place(interfaceLayer(scene), Panel::create({}), at(position));
    // Parts are placed by their bottom right corner, so a longer text grows to the left and its
    // end stays 70 short of the arrow's right edge.
    const auto part = [](float x) { return at(x, 0).anchored(anchor::BottomRight).scaled(0.7F); };
    message->addMarkedNode(tutorial_message::Text,
                           place(*message, NodeBuilder::buildTextNode(FontId::Body, text), part(-70)));
    message->addMarkedNode(tutorial_message::Arrow, addSprite(*message, "tut_arrow1.png", part(0)));
    addCommand(*message, tutorial_message::Release, [message, &scene](long long duration) {
        // Converted before dividing, so that 1500 gives 1.5 seconds and not 1.
        const float seconds = static_cast<float>(duration) / 1000;
        for (const int id : {tutorial_message::Text, tutorial_message::Arrow})
            message->getMarkedNode(id)->run(moveBy(seconds, {0, 30}));
        // The text and the arrow do the rising. The panel only waits just as long and then removes
        // itself, taking them with it.
        message->run(sequence(delay(seconds), removeSelf()));
        scene.removeMarkedNode(PlayId::TutorialMessage);
    });
    scene.addMarkedNode(PlayId::TutorialMessage, message);
}

void tutorial_signs::showTutorialEventMessage(BaseScene& scene, const std::string& text, Vec2 position,
                                              long long duration)
{
    // The message is marked only for the moment between these two calls. The release must come
    // second, as it finds the panel by that mark.
    showTutorialEventMessage(scene, text, position);
    releaseMessage(scene, duration);
}

void tutorial_signs::releaseMessage(BaseScene& scene, long long duration)
{
    if (auto* message = scene.getMarkedNode<InteractiveNode>(PlayId::TutorialMessage))
        sendCommand(*message, tutorial_message::Release, duration);
}

Node* tutorial_signs::createWaitStrip()
{
    // Spans the full width and 200 up from its bottom left corner. It is returned without a
    // parent, and the caller has to add it to a layer.
    Node* strip = libgx::createRectangle({BaseScene::getVisibleSize().width, 200}, colors::Black, DimOpacity);
    strip->setAnchor(anchor::BottomLeft);
    addLocalizedText(*strip, FontId::Body, "tutorial_wait_a_second");
    return strip;
}
