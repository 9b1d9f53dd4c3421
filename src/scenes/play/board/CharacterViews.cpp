/*
 * Creates the nodes of the player and the monsters, then copies positions from the board to them
 * at each update. Nodes are kept by the character's index on the board, whereas the one monster
 * shown as a capsule is chosen by its roster index and gets no entry, so updates pass it by. The
 * two anchors must be added before the first update, which moves them without a null check.
 * Headings are not polled: a node turns only when setCharacterDirection is called.
 */
#include "scenes/play/board/CharacterViews.h"

#include "builders/board/CharacterNodes.h"
#include "builders/dialogs/TextNodes.h"
#include "builders/gauges/UpgradingCapsule.h"
#include "foundation/log.h"
#include "scenes/play/PlaySceneConf.h"
#include "scenes/play/board/BoardSpace.h"
#include "scenes/play/effects/Particles.h"
#include "services/libgx/nodes.h"
#include "ui/widgets/Panel.h"

namespace {

/// What the board answers for a rider whose place it cannot tell.
constexpr libp::Point<float> Nowhere{-1, -1};

void addCapsule(engine::Node& layer, const CharacterObject& monster)
{
    Panel* capsule = place(layer, NodeBuilder::createUpgradingCapsule(), at(toSpritePos(monster.position)));
    sendCommand(*capsule, upgrading_capsule::HideProgress);
}

void addLevelLabel(engine::Node& layer, const CharacterObject& monster, int level)
{
    // Levels count from 0 inside, so level 0 reads "1". The number is a child of the layer, not of
    // the monster's node, so update() does not move it.
    addNumber(layer, level + 1, at(toSpritePos(monster.position) + engine::Vec2{30, -30}).scaled(0.6F));
}

void showLurkerVisibility(const CharacterObject& lurker, engine::Node& node)
{
    if (lurker.triggers.empty())
        return;
    // The last trigger's value sets the opacity: half of LurkerVisible gives half opacity, and
    // values outside 0 to LurkerVisible are clamped. Without triggers the node keeps the opacity
    // it has.
    const float share = static_cast<float>(lurker.triggers.back().value) / PlayBoard::LurkerVisible;
    libgx::setOpacityRecursively(&node, static_cast<int>(std::clamp(share, 0.F, 1.F) * engine::Opaque));
}

} // namespace

CharacterViews::CharacterViews(const BoardLayers& layers, PlayBoard& playBoard, const PlaySceneConf& conf,
                               int skipIndex)
    : board(playBoard)
{
    const bool showsLevels = conf.entry == PlayScreen::Entry && conf.mode != PlayMode::InvadeTutorial;
    for (const CharacterObject& character : board.getCharacters()) {
        if (character.info.index == skipIndex) {
            addCapsule(layers.underCharacters, character);
            continue;
        }
        const int level = conf.levelOf(character.info);
        addCharacterNode(layers, character, level);
        if (showsLevels && character.info.type != CharacterType::Player)
            addLevelLabel(layers.characters, character, level);
    }
}

void CharacterViews::addPlayerAnchors(const BoardLayers& layers)
{
    upperAnchor = addGroup(layers.overCharacters, at(0, 0));
    anchor = addGroup(layers.underCharacters, at(0, 0));
}

void CharacterViews::addCharacterNode(const BoardLayers& layers, const CharacterObject& character, int level)
{
    InteractiveNode* node = place(layers.characters, NodeBuilder::createCharacterNode(character, level),
                                  at(toSpritePos(character.position)));
    nodes.emplace(character.index, node);

    if (engine::Node* trail = createMonsterTrail(layers.underCharacters, *node, character))
        node->addChild(trail);
}

InteractiveNode* CharacterViews::find(const CharacterObject& character) const
{
    const auto found = nodes.find(character.index);
    return found == nodes.end() ? nullptr : found->second;
}

void CharacterViews::update()
{
    for (const auto& [index, node] : nodes)
        updateCharacter(board.getCharacter(index), *node);
    // The anchors are moved after the loop, so they take the player's position of this step, not
    // of the one before.
    upperAnchor->setPosition(player().getPosition());
    anchor->setPosition(player().getPosition());
}

void CharacterViews::updateCharacter(const CharacterObject& character, engine::Node& node) const
{
    // A character on a turning bridge is carried along, so its place comes from the turn and not
    // from its stored position.
    const libp::Point<float> point = board.isCharacterRotating(character.index)
                                         ? board.makeRotatingCharacterPos(character.index)
                                         : character.position;
    // With no known place the node stays where it was last drawn, and a lurker's opacity is left
    // as it was too.
    if (point == Nowhere) {
        libp::log("zzzzzzz makeRotating");
        return;
    }
    node.setPosition(toSpritePos(point));
    if (character.info.monster_type() == MonsterKind::Lurker)
        showLurkerVisibility(character, node);
}

void CharacterViews::setCharacterDirection(const CharacterObject& character) const
{
    // The monster in the capsule has no node, so a change of its heading is ignored here.
    if (engine::Node* node = find(character))
        node->setRotation(character_node::rotationFor(character.heading));
}
