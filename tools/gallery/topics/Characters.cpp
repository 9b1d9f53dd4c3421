/*
 * Draws the player's character and the monsters as still sheets and short films. createCharacter
 * builds a node from a character type and a level, createRunner dresses the player's node in an
 * outfit, and the sheets set such nodes out on the grid of slot. The film helpers return a picture
 * whose lambda holds copies of its settings, builds the node when it runs, sends it any commands
 * and then films a close-up. The Topic at the end joins the pictures under one name.
 */
#include "builders/board/BoardNodes.h"
#include "builders/board/CharacterNodes.h"
#include "builders/board/OutfitNodes.h"
#include "engine/effects/ProgressTimer.h"
#include "gallery/Topic.h"
#include "game/board/CharacterObject.h"
#include "game/board/ItemObject.h"
#include "game/rules/OutfitData.h"

namespace {

using gallery::Studio;
using namespace MonsterKind;

constexpr std::array Kinds{Walker, Lurker, Beamer, Sprinter, Turner, Freezer, Charger, Launcher, Hopper};
constexpr std::array PowerUps{player_node::ShowCloak, player_node::ShowCannon, player_node::ShowBlade};
constexpr int TopLevel = 20;
constexpr engine::Size CloseUp{240, 240};

InteractiveNode* createCharacter(CharacterType type, int level = 0)
{
    CharacterObject character;
    character.info.type = type;
    character.heading = {0, -1};
    return NodeBuilder::createCharacterNode(character, level);
}

InteractiveNode* createRunner(int outfit)
{
    InteractiveNode* runner = createCharacter(CharacterType::Player);
    player_node::wearOutfit(*runner, outfit);
    return runner;
}

// Turns a grid cell into a place: columns are 100 apart from 67 on, and rows go down by 120 from
// 680. Column 2 in row 1 lies at 267, 560.
Place slot(int column, int row)
{
    return at(static_cast<float>(67 + 100 * column), static_cast<float>(680 - 120 * row));
}

void lineUpMonsters(Studio& studio)
{
    // The stages stand for levels 0, 10 and 20, so the last row shows TopLevel. The column starts
    // again at 0 in each row, and the nine kinds fill columns 2 to 10.
    for (int stage = 0; stage < 3; ++stage)
        for (int column = 0; const int kind : Kinds)
            studio.put(createCharacter(monsterType(kind), 10 * stage), slot(2 + column++, stage));
}

void lineUp(Studio& studio)
{
    lineUpMonsters(studio);
    for (int outfit = 0; outfit < Outfit::Count; ++outfit) {
        studio.put(createRunner(outfit), slot(outfit, 3));
        studio.put(NodeBuilder::createMergedPortrait(outfit), slot(outfit, 4).scaled(player_node::BodyScale));
    }

    int column = 1;
    for (const Command<bool> powerUp : PowerUps)
        sendCommand(*studio.put(createRunner(Outfit::Starter), slot(column++, 5)), powerUp, true);
    outfit_node::showAshes(*studio.put(NodeBuilder::createMergedPortrait(Outfit::Legend),
                                       slot(++column, 5).scaled(player_node::BodyScale)),
                           true);
    // The ashes stand in column 5. This step leaves column 6 free, so the five items take columns
    // 7 to 11, and column still names the place of the last one when the timer is laid over it.
    ++column;
    using enum ItemType;
    for (const ItemType type : {Star, Invisible, Invincible, Shield, Cannon})
        studio.put(NodeBuilder::createItemNode({.type = type}), slot(++column, 5));
    studio.put(NodeBuilder::createItemTimer(), slot(column, 5))->setPercentage(70);
}

void blacken(engine::Node& node)
{
    node.setColor(engine::colors::Black);
    for (engine::Node* child : node.getChildren())
        blacken(*child);
}

void outlines(Studio& studio)
{
    lineUpMonsters(studio);
    blacken(studio.scene());
    // The loop runs over a copy of the list, because removeFromParent changes the scene's children
    // while the loop is going on.
    for (engine::Node* node : std::vector(studio.scene().getChildren()))
        if (!dynamic_cast<InteractiveNode*>(node))
            node->removeFromParent();
    // Added after the blackening and the clearing, so that neither touches it; layer -1 puts it
    // behind the monsters.
    studio.put(libgx::createRectangle(Studio::DesignSize, engine::colors::White), centered().layered(-1));
    studio.snap();
}

gallery::Picture runnerFilm(const char* name, int outfit, float seconds,
                            const std::function<void(InteractiveNode&)>& act = {})
{
    return {name, [=](Studio& studio) {
                InteractiveNode* runner = studio.put(createRunner(outfit));
                // The default act is an empty std::function, which would throw if it were called.
                if (act)
                    act(*runner);
                studio.film({.seconds = seconds, .area = CloseUp});
            }};
}

gallery::Picture monsterFilm(const char* name, int kind, float seconds,
                             const std::vector<Command<>>& commands = {})
{
    return {name, [=](Studio& studio) {
                InteractiveNode* monster = studio.put(createCharacter(monsterType(kind), TopLevel));
                for (const Command<> command : commands)
                    sendCommand(*monster, command);
                studio.film({.seconds = seconds, .area = CloseUp});
            }};
}

void hop(Studio& studio)
{
    InteractiveNode* hopper = studio.put(createCharacter(monsterType(Hopper), TopLevel));
    // Both films use the same node, so the second one starts from the state in which Vanish has
    // left it.
    sendCommand(*hopper, monster_node::Vanish);
    studio.film({.seconds = 0.22F, .area = CloseUp}, "vanish");
    sendCommand(*hopper, monster_node::Appear);
    studio.film({.seconds = 0.22F, .area = CloseUp}, "appear");
}

void strike(InteractiveNode& runner)
{
    sendCommand(runner, player_node::ShowBlade, true);
    sendCommand(runner, player_node::Strike);
}

const gallery::Topic Characters(
    "character",
    {
        {"line_up", lineUp},
        {"outlines", outlines},
        runnerFilm("blink", 1, 1.4F),
        runnerFilm("chomp", 7, 0.117F,
                   [](InteractiveNode& runner) { sendCommand(runner, player_node::Chomp); }),
        runnerFilm("cannon", 0, 2,
                   [](InteractiveNode& runner) { sendCommand(runner, player_node::ShowCannon, true); }),
        runnerFilm("blade", 0, 0.3F, strike),
        runnerFilm("robot", Outfit::Veteran, 1.3F),
        runnerFilm("phoenix", Outfit::Legend, 1.15F),
        monsterFilm("beamer", Beamer, 1.4F),
        monsterFilm("turner", Turner, 1.4F),
        monsterFilm("freezer", Freezer, 2.4F),
        monsterFilm("charger", Charger, 1.3F, {monster_node::FlashEyes, monster_node::FlashSteam}),
        {"hopper", hop},
    });

} // namespace
