#include "builders/board/CharacterNodes.h"
#include "builders/board/CharacterRig.h"
#include "builders/board/OutfitNodes.h"
#include "foundation/text/make_str.h"
#include "game/rules/OutfitData.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"
#include "ui/widgets/Commands.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

/// The mouth runs through its frames in the first tenth of the chomp; the rest is a tail that keeps the
/// resting mouth shown, also beside a chomp that starts meanwhile.
constexpr long long ChompMs = 500;
constexpr int RestingMouth = 0;
constexpr int ChompFrames = 3;
/// In ten-thousandths of the chomp, where each frame ends.
constexpr std::array<int, ChompFrames> FrameEnds{333, 666, 1000};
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

/// 1 to 3 while a mouth frame is due, then 4 for the tail.
int chompStep(int progress)
{
    return 1 + static_cast<int>(std::ranges::upper_bound(FrameEnds, progress) - FrameEnds.begin());
}

/// Each step touches only the frame before and its own, so a second chomp can run beside the first's tail.
void takeChompStep(const Mouths& mouths, int step, engine::Node* root)
{
    if (step <= ChompFrames) {
        mouths[step - 1]->setVisible(false);
        mouths[step]->setVisible(true);
        return;
    }
    mouths[RestingMouth]->setVisible(true);
    mouths[ChompFrames]->setVisible(false);
    root->setUserData(Idle);
}

void chomp(Node* root, const Mouths& mouths)
{
    if (root->getUserData() == Chomping)
        return;
    root->setUserData(Chomping);
    root->addChild(
        DependentRepeatTask::create(0, ChompMs, [mouths, taken = 0](DependentRepeatTaskContext run) mutable {
            const int step = chompStep(run.progress().value());
            // A slow frame that passes over a step takes it too, so that no mouth frame is left behind.
            for (int next = std::min(taken + 1, step); next <= step; ++next)
                takeChompStep(mouths, next, run.owner());
            taken = step;
        }));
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
    Node& face = *player.getMarkedNode(Face);
    face.removeChildByTag(Portrait);
    if (outfit != Outfit::Starter)
        place(face, NodeBuilder::createMergedPortrait(outfit), centered().tagged(Portrait));
}
