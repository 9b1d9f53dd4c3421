/*
 * Turns the board's data into nodes: the path with its halos, bridges, items and the item timer.
 * Pictures are chosen by form, kind or type. Path and halo tiles without a picture are left out,
 * while an unknown item type throws.
 */
#include "builders/board/BoardNodes.h"

#include "engine/actions/Actions.h"
#include "engine/effects/ProgressTimer.h"
#include "foundation/error.h"
#include "foundation/text/make_str.h"
#include "game/board/PlayBoard.h"
#include "ui/Helper.h"
#include "ui/Layout.h"

#include <array>

using namespace engine;

namespace {

/// By `BrelKind`.
constexpr std::array HaloFrames{"brel_linear.png",  "brel_round.png",   "brel_frontier.png",
                                "brel_curved2.png", "brel_curved3.png", "brel_curved4.png"};

/// Empty for a form that has no picture.
std::string frameOf(const PathSpriteInfo& tile)
{
    const int direction = tile.direction();
    switch (tile.form) {
    case PathForm::Linear:
        // Direction 1 with types 0 and 2 gives path_linear102.png, so a file must exist for each
        // combination in use.
        return libp::make_str("path_linear%0%1%2.png", direction, int{tile.type0()}, int{tile.type1()});
    case PathForm::Half: return libp::make_str("path_half%0.png", direction);
    case PathForm::Curved: return libp::make_str("path_curved%0.png", direction);
    }
    return {};
}

void addPathTile(Node* paths, const PathSpriteInfo& tile)
{
    if (const std::string frame = frameOf(tile); !frame.empty())
        addSprite(*paths, frame, at(path_node::toPosition(tile.point)));
}

void addHaloTile(Node* paths, const BrelSpriteInfo& tile)
{
    const auto kind = static_cast<std::size_t>(tile.kind);
    // Guards the table lookup: a kind beyond its end draws nothing.
    if (kind >= HaloFrames.size())
        return;

    Sprite* halo = addSprite(*paths, HaloFrames[kind], at(path_node::toPosition(tile.point)));
    // Direction 1 turns the picture by 270 degrees and direction 3 by 90; direction 0 gives a full
    // turn, which looks like none. Curved4 is not turned, whatever its direction.
    if (tile.kind != BrelKind::Curved4)
        halo->setRotation(static_cast<float>((4 - tile.direction()) * 90));
    if (tile.kind == BrelKind::Round && tile.flip() != 0)
        halo->setScaleY(-1);
}

// Both states of a bridge share this layout and differ only in tag and pictures, so switching
// between them does not move anything.
void addBridgeGroup(Node* bridge, int tag, const std::string& axisFrame, const std::string& armFrame)
{
    Node* group = addGroup(*bridge, centered().tagged(tag));
    addSprite(*group, axisFrame)->setRotation(90);
    addSprite(*group, armFrame, at(1, 39));
    addSprite(*group, armFrame, at(1, -37));
}

const char* frameOf(ItemType type)
{
    switch (type) {
    case ItemType::Star: return "obj_star.png";
    case ItemType::Invisible: return "obj_invisible.png";
    case ItemType::Invincible: return "obj_invincible.png";
    case ItemType::Shield: return "obj_shield.png";
    case ItemType::Cannon: return "obj_cannon.png";
    }
    throw libp::error("PlayScene::addItemNode() Not implemented type.");
}

Action starPulse()
{
    // The pulse repeats every 0.91 seconds: a rest of about 0.63, then four steps of 0.07. It ends
    // at scale 1, where the next rest begins, so the loop has no jump.
    constexpr float Beat = 1 / 1.1F;
    constexpr float Step = 0.07F;
    return repeatForever(sequence(delay(Beat - 4 * Step), scaleTo(Step, 1.1F), scaleTo(Step, 0.95F),
                                  scaleTo(Step, 1.02F), scaleTo(Step, 1)));
}

} // namespace

void bridge_node::showFocus(Node& bridge, bool focused)
{
    // Addresses the two groups as a range that starts at OffGroup; index 1 is the focused look.
    Helper::setActiveChild(&bridge, OffGroup, 2, {focused ? 1 : 0});
}

Node* NodeBuilder::createPathNode(const PlayBoard& board)
{
    Node* paths = Node::create();
    paths->setContentSize(path_node::ContentSize);
    paths->setAnchor(anchor::Center);
    for (const PathSpriteInfo& tile : board.getPathPoints())
        addPathTile(paths, tile);
    // Halos are added after all the path tiles, so they lie above them.
    for (const BrelSpriteInfo& tile : board.getBrelPoints())
        addHaloTile(paths, tile);
    return paths;
}

// The bridge is read without a check and must not be null.
Node* NodeBuilder::createBridgeNode(int /*index*/, const BridgeObject* bridge)
{
    Node* node = Node::create();
    addBridgeGroup(node, bridge_node::OffGroup, "bridge_axis_off.png", "bridge_off.png");
    addBridgeGroup(node, bridge_node::OnGroup, "bridge_axis_on.png", "bridge_on.png");
    // Both groups have just been added, so one must be hidden before the node is shown.
    bridge_node::showFocus(*node, false);
    node->setRotation(bridge_node::restingRotation(bridge->horizontal));
    return node;
}

Sprite* NodeBuilder::createItemNode(const ItemObject& item)
{
    Sprite* sprite = createSprite(frameOf(item.type));
    if (item.type == ItemType::Star)
        sprite->run(starPulse());
    return sprite;
}

ProgressTimer* NodeBuilder::createItemTimer()
{
    // The sprite serves only to look up the frame.
    return ProgressTimer::create(createSprite("eff_star.png")->getFrame());
}
