/*
 * Builds the chain of root, body and face under a character, so that the root can turn while the
 * body wobbles, and hangs overlays on the face and underlays on the body.
 */
#include "builders/board/CharacterRig.h"

#include "engine/actions/Actions.h"
#include "ui/Layout.h"
#include "ui/widgets/InteractiveNode.h"

using namespace engine;

namespace {

constexpr int UnderFaceZ = -1;

Action wobble(float scale)
{
    const float wide = scale * 1.05F;
    const float narrow = scale / 1.05F;
    return repeatForever(sequence(scaleTo(0.2F, wide, narrow), scaleTo(0.2F, narrow, wide)));
}

Action blinkTwice(float pauseBefore, float pauseAfter)
{
    const Action blink = sequence(fadeIn(0.05F), delay(0.15F), fadeOut(0.05F));
    return repeatForever(sequence(delay(pauseBefore), blink, delay(0.15F), blink, delay(pauseAfter)));
}

} // namespace

CharacterRig::CharacterRig(const std::string& faceFrame, float bodyScale)
    : root(InteractiveNode::create()), body(addGroup(*root)), face(addSprite(*body, faceFrame))
{
    body->setScale(bodyScale);
    body->run(wobble(bodyScale));
}

Sprite* CharacterRig::addOverlay(const std::string& frame, Vec2 offset) const
{
    Sprite* overlay = addSprite(*face, frame, centered(offset.x, offset.y));
    // Opacity rather than visibility hides it, since blinks, glows and flashes bring it up with
    // fades.
    overlay->setOpacity(0);
    return overlay;
}

Sprite* CharacterRig::addUnderlay(const std::string& frame, Vec2 position) const
{
    return addSprite(*body, frame, at(position).layered(UnderFaceZ));
}

void CharacterRig::addBlink(const std::string& halfShutFrame, const std::string& shutFrame, float pause) const
{
    // Both cycles last `pause` + 0.8 seconds, so the shut eyes stay 0.05 seconds behind the
    // half-shut ones however long they loop.
    addOverlay(halfShutFrame)->run(blinkTwice(pause, 0.15F));
    addOverlay(shutFrame)->run(blinkTwice(pause + 0.05F, 0.1F));
}
