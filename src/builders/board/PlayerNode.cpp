#include "builders/board/CharacterNodes.h"
#include "builders/board/CharacterRig.h"
#include "builders/board/OutfitNodes.h"
#include "foundation/text/make_str.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"
#include "ui/widgets/Commands.h"

#include <array>

using namespace engine;

namespace {

constexpr long long ChompMs = 50;
constexpr int RestingMouth = 0;
constexpr int ChompFrames = 3;
using Mouths = std::array<Sprite*, 1 + ChompFrames>;

/// Values of the root's user data.
constexpr std::intptr_t Idle = 0;
constexpr std::intptr_t Chomping = 1;

void showMouth(const Mouths& mouths, int shown)
{
    for (int i = 0; i < std::ssize(mouths); ++i)
        mouths[i]->setVisible(i == shown);
}

Mouths addMouths(Sprite* face)
{
    Mouths mouths{};
    for (int i = 0; i < std::ssize(mouths); ++i)
        mouths[i] = addSprite(*face, libp::make_str("char_player0_b%0.png", i));
    showMouth(mouths, RestingMouth);
    return mouths;
}

void chomp(Node* root, const Mouths& mouths)
{
    if (root->getUserData() == Chomping)
        return;
    root->setUserData(Chomping);
    animate(root, ChompMs, [root, mouths](float ratio, bool last) {
        showMouth(mouths, last ? RestingMouth : 1 + static_cast<int>(ratio * ChompFrames));
        if (last)
            root->setUserData(Idle);
    });
}

} // namespace

CharacterRig create_node_player0()
{
    const CharacterRig player("char_player0_def.png", player_node::BodyScale);
    player.root->addMarkedNode(player_node::Face, player.face);
    player.addBlink("char_player0_a0.png", "char_player0_a1.png", 0.65F);
    addCommand(*player.root, player_node::Chomp,
               [root = player.root, mouths = addMouths(player.face)] { chomp(root, mouths); });
    create_node_player0_cloak(player);
    create_node_player0_cannon(player);
    create_node_player0_blade(player);
    return player;
}

void player_node::wearOutfit(InteractiveNode& player, int outfit)
{
    outfit_node::dress(*player.getMarkedNode(Face), outfit);
}
