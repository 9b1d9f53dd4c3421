/*
 * Keeps a single tutorial hand on the scene by replacing the old one at each show and finding it
 * again through its mark.
 */
#include "scenes/lobby/tutorial/TutorialPointer.h"

#include "scenes/dialogs/ScreenControls.h"
#include "scenes/lobby/LobbyIds.h"

void TutorialPointer::show(engine::Vec2 position, engine::Vec2 bob, Look look, engine::Node* dialog)
{
    // The mark names one node, so the old hand goes before a new one takes the mark.
    hide();
    engine::Node* hand =
        addTutorialPointer(dialog ? *dialog : *scene.getLayer(SceneZ::Dialogs), at(position), bob);
    switch (look) {
    case Look::AsDrawn: break;
    // Mirrored, the finger points down to the left.
    case Look::FlippedHorizontally: hand->setScale(-1, 1); break;
    case Look::FlippedVertically: hand->setScale(1, -1); break;
    // Half a turn makes it point up to the left.
    case Look::Rotated: hand->setRotation(180); break;
    }
    scene.addMarkedNode(lobby::Pointer, hand);
}

void TutorialPointer::hide()
{
    if (engine::Node* hand = scene.getMarkedNode(lobby::Pointer))
        hand->removeFromParent();
    // The mark goes with the node, or a later lookup could find a hand that is no longer shown.
    scene.removeMarkedNode(lobby::Pointer);
}
