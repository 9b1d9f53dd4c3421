#include "scenes/lobby/tutorial/TutorialPointer.h"

#include "scenes/dialogs/ScreenControls.h"
#include "scenes/lobby/LobbyIds.h"

void TutorialPointer::show(engine::Vec2 position, Aim aim, engine::Node* dialog)
{
    hide();
    const float right = aim == Aim::DownRight || aim == Aim::UpRight ? 1 : -1;
    const float down = aim == Aim::DownRight || aim == Aim::DownLeft ? 1 : -1;
    engine::Node* hand = addTutorialPointer(dialog ? *dialog : *scene.getLayer(SceneZ::Dialogs), at(position),
                                            engine::Vec2{right, -down} * 12);
    hand->setScale(right, down);
    scene.addMarkedNode(lobby::Pointer, hand);
}

void TutorialPointer::hide()
{
    if (engine::Node* hand = scene.getMarkedNode(lobby::Pointer))
        hand->removeFromParent();
    scene.removeMarkedNode(lobby::Pointer);
}
