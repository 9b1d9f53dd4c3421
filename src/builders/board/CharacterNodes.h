#pragma once

#include "foundation/geometry/Point.h"
#include "ui/widgets/Commands.h"

struct CharacterObject;

namespace character_node {

/// The art faces down; this is the rotation, in whole quarters, that turns it to a heading on the board.
float rotationFor(libp::Point<float> heading);

} // namespace character_node

namespace player_node {

/// Of the runner's pictures on the board.
constexpr float BodyScale = 0.72F;

/// Marked node.
constexpr int Face = 1300000;
/// Tag of the merged portrait that the face wears for an outfit.
constexpr int Portrait = 1300000;

// Commands. A `Show` command swaps the face for its part
// and back, whatever the other parts are doing.
constexpr Command<> Chomp{1010000};
constexpr Command<bool> ShowCloak{1020000};
constexpr Command<bool> ShowCannon{1030000};
constexpr Command<bool> ShowBlade{1040000};
constexpr Command<> Strike{1050000};

/// Hangs the outfit's merged portrait on the face in place of the one before; outfit 0 takes it off. The
/// portrait's still face covers the blinks and the mouth.
void wearOutfit(InteractiveNode& player, int outfit);

} // namespace player_node

namespace monster_node {

constexpr float BodyScale = 0.76F;

/// Command of the fast monster (kind 4).
constexpr Command<bool> ShowTrail{1010000};

/// Commands of the charger (kind 13). The second shows nothing before the monster's last stage.
constexpr Command<> FlashEyes{1010000};
constexpr Command<> FlashSteam{1020000};

/// Commands of the hopper (kind 15).
constexpr Command<> Vanish{1010000};
constexpr Command<> Appear{1020000};

} // namespace monster_node

namespace NodeBuilder {

/// The player or a monster, turned to its heading and animating itself. `level` picks a monster's stage.
/// Throws `libp::error` for any other type.
InteractiveNode* createCharacterNode(const CharacterObject& character, int level);

} // namespace NodeBuilder
