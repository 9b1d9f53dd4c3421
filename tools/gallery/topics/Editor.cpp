/*
 * Plays one tour through the maze editor and takes a picture at each stop. The player's record is
 * prepared on the server first, then the game starts and the editor opens on the starter maze. The
 * menu, shop and inventory parts share that visit, so each one closes its dialogs before the next
 * begins; the guidance part opens the editor again for each of its two visits.
 */
#include "gallery/Tour.h"
#include "game/rules/AppConst.h"
#include "maps/MapFiles.h"
#include "scenes/editor/EditorTutorial.h"
#include "support/EditorHands.h"

namespace {

using editor_tutorial::FirstMonsterPlace;
using editor_tutorial::NewMonsterPlace;
using RosterEntry = libp::IntTupleRef<int, false>;

std::string starterMaze()
{
    return maps::readMap("basic2");
}

void showMenu(GameDriver& game, EditorHands& hands)
{
    hands.select(FirstMonsterPlace);
    game.snap("editor_menu");
    hands.hold(hands.onScreen(FirstMonsterPlace), hands.onScreen(EditBoard::TutorialTarget));
    game.snap("editor_moving");
    // The hold lasts through the picture of the move. It is cancelled rather than finished, so
    // that the context menu can be used next.
    game.input().cancelTouches();
    hands.choose(ContextMenu::RemoveButton);
    game.snap("editor_store");
    // Declined, so this step ends without putting the monster away.
    hands.choose(DialogId::No);
    hands.choose(ContextMenu::OkButton);
}

void showShop(GameDriver& game, EditorHands& hands)
{
    hands.openPanel(MonsterTab::Shop);
    game.snap("editor_shop");
    hands.dragFromPanel(MonsterTab::Shop, 2, NewMonsterPlace);
    game.snap("editor_buy");
    hands.choose(DialogId::Yes);

    // The first purchase was confirmed, so the panel is opened again for a second drag of the same
    // entry, this time to the place whose picture shows the lack of room.
    hands.openPanel(MonsterTab::Shop);
    hands.dragFromPanel(MonsterTab::Shop, 2, EditBoard::TutorialTarget);
    game.snap("editor_no_room");
    hands.choose(DialogId::Close);
}

void showInventory(GameDriver& game, EditorHands& hands)
{
    hands.openPanel(MonsterTab::Inventory);
    game.snap("editor_inventory");
    hands.touchSellStrip(1);
    game.snap("editor_sell");
    hands.choose(DialogId::No);
}

void showGuidance(GameDriver& game, EditorHands& hands)
{
    game.user().planet_level(1);
    game.settings().first10(true);
    hands.openEditor(starterMaze());
    game.snap("editor_first_visit");
    game.settings().first10(false);

    // Stage and flags are set before the editor opens, so that the new visit starts with them in
    // place.
    game.session().tutorial().stage = TutorialStage::Editor;
    hands.openEditor(starterMaze());
    game.snap("editor_tutorial_open");
    hands.openPanel(MonsterTab::Inventory);
    game.stepFor(900);
    game.snap("editor_tutorial_place");
    hands.dragFromPanel(MonsterTab::Inventory, 0, NewMonsterPlace);
    game.snap("editor_tutorial_select");
    hands.select(FirstMonsterPlace);
    game.stepFor(1300);
    game.snap("editor_tutorial_move");
    hands.move(FirstMonsterPlace, EditBoard::TutorialTarget);
    game.snap("editor_tutorial_finish");
}

const bool Added = gallery::addTour("editor", [](GameDriver& game) {
    // Gold, planet level and roster go into the server's record before startEmpty, so the game
    // starts with them.
    game.server.edit(game.player.id, [](server::User user) {
        user.gold(125'000);
        user.planet_level(2);
        user.monster_info(
            {RosterEntry::create(MonsterKind::Walker, 3), RosterEntry::create(MonsterKind::Walker, 0),
             RosterEntry::create(MonsterKind::Turner, 11), RosterEntry::create(MonsterKind::Sprinter, 4)});
    });
    game.startEmpty();
    EditorHands hands(game);
    hands.openEditor(starterMaze());
    game.snap("editor_board");

    showMenu(game, hands);
    showShop(game, hands);
    showInventory(game, hands);
    showGuidance(game, hands);
});

} // namespace
