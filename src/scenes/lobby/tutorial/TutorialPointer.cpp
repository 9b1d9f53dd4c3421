#include "scenes/lobby/tutorial/TutorialPointer.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "scenes/base/BaseScene.h"
#include "scenes/lobby/LobbyIds.h"
#include "ui/Layout.h"

void TutorialPointer::show(engine::Vec2 position, Aim aim, engine::Node* dialog)
{
    hide();
    engine::Node* hand =
        addSprite(dialog ? *dialog : *scene.getLayer(SceneZ::Dialogs), "tut_cursor.png", at(position));
    const float right = aim == Aim::DownRight || aim == Aim::UpRight ? 1 : -1;
    const float down = aim == Aim::DownRight || aim == Aim::DownLeft ? 1 : -1;
    hand->setScale(right, down);

    const engine::Vec2 jab = engine::Vec2{right, -down} * 12;
    hand->run(engine::repeatForever(engine::sequence(engine::moveBy(0.25F, jab), engine::moveBy(0.25F, jab * -1))));
    scene.addMarkedNode(lobby::Pointer, hand);
}

void TutorialPointer::hide()
{
    if (engine::Node* hand = scene.getMarkedNode(lobby::Pointer))
        hand->removeFromParent();
    scene.removeMarkedNode(lobby::Pointer);
}
