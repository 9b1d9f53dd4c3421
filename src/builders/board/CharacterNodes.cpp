/*
 * Picks the player's rig or a monster's by the character's type and turns the rig's root to the
 * heading, which leaves the body's own scale and wobble alone.
 */
#include "builders/board/CharacterNodes.h"

#include "builders/board/CharacterRig.h"
#include "builders/effects/Motion.h"
#include "foundation/numbers/rounding.h"
#include "game/board/CharacterObject.h"
#include "ui/widgets/InteractiveNode.h"

#include <array>

float character_node::rotationFor(libp::Point<float> heading)
{
    constexpr std::array<float, 4> RightUpLeftDown{-90, 180, 90, 0};
    const int quarter = fround(heading.angle() / (motion::Pi / 2));
    // Adding 4 keeps negative quarters inside the table: -1 becomes index 3, hence rotation 0, and
    // both -2 and 2 reach index 2.
    return RightUpLeftDown.at((quarter + 4) % 4);
}

InteractiveNode* NodeBuilder::createCharacterNode(const CharacterObject& character, int level)
{
    const CharacterRig rig = character.info.type == CharacterType::Player
                                 ? create_node_player0()
                                 : createMonsterRig(character.info.monster_type(), level);
    rig.root->setRotation(character_node::rotationFor(character.heading));
    return rig.root;
}
