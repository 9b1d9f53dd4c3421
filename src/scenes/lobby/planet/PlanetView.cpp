/*
 * Parses the session's local map into a board and draws it: path, bridges and items go into the
 * planet layer, characters and monster buttons into the interface layer. build() has to run first,
 * because the other methods read the board and the node maps that it fills. Two numbers are in
 * play: a character's `index` on the board keys its node and button, while `info.index` is the
 * roster slot by which callers name a monster. The worn outfit goes to the settings as well as to
 * the runner's node.
 */
#include "scenes/lobby/planet/PlanetView.h"

#include "builders/board/BoardNodes.h"
#include "builders/board/CharacterNodes.h"
#include "builders/dialogs/TextNodes.h"
#include "game/map/MapData.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/dialogs/ScreenControls.h"
#include "scenes/lobby/LobbyParts.h"
#include "services/libgx/nodes.h"
#include "services/session/AppConf.h"
#include "ui/widgets/Controls.h"

#include <algorithm>

using engine::Node;
using engine::Vec2;

namespace {

/// A fresh lobby draws each monster as it will look this many levels on.
constexpr int LevelsAhead = 2;

bool isMonster(const CharacterObject& character)
{
    // Whatever is not the runner counts as a monster, so a new character type would get a level
    // and a button too.
    return character.info.type != CharacterType::Player;
}

int levelOf(const CharacterObject& character)
{
    // The runner has no roster entry to read, so its level is 0 and the roster is not asked.
    return isMonster(character) ? lobby::user().monster_info().get(character.info.index).level() : 0;
}

/// The settings file may name an outfit that the table does not have.
bool isOwned(int outfit)
{
    // The range is tested first, so the table is never read outside 0 to Count - 1. An entry below
    // zero means not owned.
    return outfit >= 0 && outfit < Outfit::Count && lobby::user().outfit().get(outfit) >= 0;
}

/// The first lobby of a run takes the outfit from the settings; after that, the payload carries it.
void restoreOutfit(NavigatePayload& payload)
{
    // A true `runfirst` means that the first lobby has already been through here, and the payload
    // is then left alone.
    AppConf* settings = AppConf::instance();
    if (settings->runfirst())
        return;
    // Corrected before it is copied, so that the payload and the saved settings agree on an outfit
    // the user owns.
    if (!isOwned(settings->outfit_safe()))
        settings->outfit(Outfit::Starter);
    payload.outfit(settings->outfit_safe());
    settings->runfirst(true);
    settings->save();
}

} // namespace

Vec2 PlanetView::toSpritePos(libp::Point<float> point)
{
    // Centres the path's box in the visible area: a point that toPosition puts in the middle of
    // ContentSize lands in the middle of the screen.
    return BaseScene::getVisibleSize().center() - path_node::ContentSize.center() +
           path_node::toPosition(point);
}

void PlanetView::build(const StandIn& standIn)
{
    // The board is given a bare pointer; the member keeps the map alive alongside it.
    mapData = MapData::create();
    mapData->parse(VolatileData::instance()->localmap().make_str().c_str());
    board.init(mapData.get());

    addTracks();
    for (const CharacterObject& character : board.getCharacters())
        addCharacterNode(character, standIn);

    NavigatePayload& payload = *BaseScene::getNavigatePayload();
    restoreOutfit(payload);
    // Comes after the characters, since applyOutfitNode looks up the runner's node and would throw
    // without it. The starter needs no change of clothes.
    if (payload.outfit_safe() > Outfit::Starter)
        applyOutfitNode(payload.outfit_safe());
}

void PlanetView::addTracks()
{
    Node& layer = *scene.getLayer(lobby::PlanetLayer);
    place(layer, NodeBuilder::createPathNode(board));
    for (const BridgeObject& bridge : board.getBridges())
        addBridgeNode(bridge.index, &bridge);
    for (const ItemObject& item : board.getItems())
        addItemNode(item);
}

void PlanetView::addBridgeNode(int index, const BridgeObject* bridge)
{
    Node* node = place(*scene.getLayer(lobby::PlanetLayer), NodeBuilder::createBridgeNode(index, bridge),
                       at(toSpritePos(bridge->centre)));
    // The first node under an index is the one recorded; try_emplace does not overwrite.
    bridgeNodes.try_emplace(index, node);
}

void PlanetView::addItemNode(const ItemObject& item)
{
    Node* node = place(*scene.getLayer(lobby::PlanetLayer), NodeBuilder::createItemNode(item),
                       at(toSpritePos(item.position)));
    itemNodes.try_emplace(item.index, node);
}

void PlanetView::addCharacterNode(const CharacterObject& character, const StandIn& standIn)
{
    InteractiveNode* node = standIn(character);
    if (!node)
        node = NodeBuilder::createCharacterNode(character, levelOf(character) + LevelsAhead);
    setCharacterNode(character, node);
}

void PlanetView::setCharacterNode(const CharacterObject& character, InteractiveNode* node)
{
    // On the first call for a character the map makes a null entry, so there is nothing to remove.
    // Later calls take the old node away before the new one is recorded.
    InteractiveNode*& shown = characterNodes[character.index];
    if (shown)
        shown->removeFromParent();
    shown = place(*scene.getLayer(lobby::InterfaceLayer), node, at(toSpritePos(character.position)));
}

void PlanetView::initCharacterButtons(const MonsterHandler& onPressed)
{
    for (const CharacterObject& character : board.getCharacters()) {
        if (isMonster(character))
            addMonsterButton(character, onPressed);
    }
}

void PlanetView::addMonsterButton(const CharacterObject& monster, const MonsterHandler& onPressed)
{
    constexpr auto Plate = "lobby_btn_char_ex.png";
    // The plate hangs below the monster, and it alone takes the touch.
    Button* button = addSceneControl(scene, lobby::FirstMonsterButton + monster.index,
                                     *scene.getLayer(lobby::InterfaceLayer),
                                     Button::create({70, 50}, createSprite(Plate), createSprite(Plate)),
                                     at(toSpritePos(monster.position) + Vec2{0, -30}).layered(1));
    // The handler holds a reference into the board's own list, so that list must stay as it is
    // while the buttons stand.
    button->on_pressed += [&monster, onPressed](Button*) { onPressed(monster); };

    // Levels count from 0 but are shown from 1. The label is marked so that applyMonsterNode can
    // find and replace it.
    Node* label = addNumber(*button, levelOf(monster) + 1, centered(10, 0));
    label->setScale(0.4F, 0.45F);
    button->addMarkedNode(lobby::LevelLabel, label);
}

const CharacterObject* PlanetView::findMonster(int slot) const
{
    const auto found = std::ranges::find_if(board.getCharacters(), [slot](const CharacterObject& character) {
        return isMonster(character) && character.info.index == slot;
    });
    // The pointer leads into the board's list and is good only as long as that list is unchanged.
    return found == board.getCharacters().end() ? nullptr : &*found;
}

const CharacterObject* PlanetView::firstMonster() const
{
    const auto found = std::ranges::find_if(board.getCharacters(), isMonster);
    return found == board.getCharacters().end() ? nullptr : &*found;
}

void PlanetView::applyOutfitNode(int outfit)
{
    // An outfit that is not owned is replaced before both the drawing and the saving, so the two
    // cannot differ.
    const int worn = isOwned(outfit) ? outfit : Outfit::Starter;
    player_node::wearOutfit(*characterNodes.at(board.getPlayerIdx()), worn);
    AppConf::instance()->outfit(worn);
    AppConf::instance()->save();
}

void PlanetView::applyMonsterNode(int slot, int level)
{
    for (const CharacterObject& character : board.getCharacters()) {
        if (character.info.index != slot)
            continue;
        InteractiveNode*& shown = characterNodes.at(character.index);
        // Draws exactly the level given, without LevelsAhead.
        InteractiveNode* redrawn = NodeBuilder::createCharacterNode(character, level);
        // Takes the place, scale and turn of what stood there, a capsule included; then faces the heading.
        libgx::replaceNode(shown, redrawn);
        // The map must follow the replacement, or the next change would act on the node that has
        // just been replaced.
        shown = redrawn;
        redrawn->setRotation(character_node::rotationFor(character.heading));
        // There is no button to update until initCharacterButtons has run.
        if (auto* button = scene.getMarkedNode<Button>(lobby::FirstMonsterButton + character.index))
            replaceMarkedNode(*button, lobby::LevelLabel, createNumber(level + 1));
    }
}
