/*
 * Draws the tutorial's hints on the top layer: a pointer for a tap, or a moving hand with a ghost
 * monster for a drag. Each hint first clears the previous one through its marked nodes, so two
 * never overlap.
 */
#include "scenes/editor/Guide.h"

#include "builders/board/CharacterNodes.h"
#include "engine/actions/Actions.h"
#include "game/rules/AppConst.h"
#include "scenes/dialogs/ScreenControls.h"
#include "scenes/editor/EditIds.h"

using namespace engine;

void guide::showTap(BaseScene& scene, Vec2 position)
{
    clear(scene);
    scene.addMarkedNode(EditId::GuideCursor,
                        addTutorialPointer(*scene.getLayer(EditZ::Top), at(position), {12, -12}));
}

void guide::showDrag(BaseScene& scene, Vec2 start, Vec2 way, Vec2 ghost)
{
    constexpr float Jump = 0.01F;
    constexpr int GhostOpacity = 120;
    clear(scene);
    Node& layer = *scene.getLayer(EditZ::Top);

    // The two loops are equally long, which keeps them in step.
    Sprite* monster = addSprite(layer, AppConst::IconMonster(MonsterKind::Walker, 0),
                                at(ghost).scaled(monster_node::BodyScale));
    monster->setRotation(character_node::rotationFor({1, 0}));
    monster->setOpacity(0);
    // The ghost takes 1.05 + 0.01 + 0.69 + 0.01 = 1.76 s and the hand 1.25 + 0.5 + 0.01 = 1.76 s.
    // Changing one duration means adjusting the other loop.
    monster->run(
        repeatForever(sequence(delay(1.05F), fadeTo(Jump, GhostOpacity), delay(0.69F), fadeOut(Jump))));
    scene.addMarkedNode(EditId::GuideGhost, monster);

    Sprite* hand = addSprite(layer, "tut_cursor.png", at(start));
    hand->run(repeatForever(sequence(moveBy(1.25F, way), delay(0.5F), moveBy(Jump, way * -1))));
    scene.addMarkedNode(EditId::GuideCursor, hand);
}

void guide::clear(BaseScene& scene)
{
    // A tap has no ghost, so either node may be absent.
    for (const int id : {EditId::GuideCursor, EditId::GuideGhost}) {
        if (Node* node = scene.getMarkedNode(id))
            node->removeFromParent();
        scene.removeMarkedNode(id);
    }
}
