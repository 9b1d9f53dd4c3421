/*
 * Plays three tours through the lobby: an ordinary visit, the notices that greet a returning
 * player, and the tutorial. Each one prepares the player on the server, calls arrive to sign in
 * without entering the lobby, sets what the session needs and only then visits. From there on the
 * snap helpers take a picture and tap the button that leads to the next stop, so the order of the
 * calls is the order in which the lobby shows its dialogs.
 */
#include "gallery/Tour.h"
#include "game/rules/AppConst.h"
#include "scenes/lobby/LobbyIds.h"
#include "services/files/ResourceBank.h"

namespace {

void visit(GameDriver& game)
{
    game.goTo(Route::Lobby);
    game.settle();
}

/// Takes the picture once the dialog or the pointer has come to rest.
void snapSettled(GameDriver& game, const std::string& name)
{
    game.settle();
    game.stepFor(700);
    game.snap("lobby_" + name);
}

void snapAndTap(GameDriver& game, const std::string& name, int button = DialogId::Close)
{
    snapSettled(game, name);
    game.tap(button);
}

int firstMonsterButton(const GameDriver& game)
{
    // Tries one id after another until a button is found, so call it only while the lobby shows at
    // least one monster button.
    int id = lobby::FirstMonsterButton;
    while (!game.find(id))
        ++id;
    return id;
}

/// Signs in with a starter maze, and stays out of the lobby.
void arrive(GameDriver& game)
{
    game.useEmptySceneFor({Route::Level, Route::Editor});
    game.startEmpty();
    game.session().localmap(ResourceBank::instance()->load("basic0.xml"));
}

void showHome(GameDriver& game)
{
    game.server.setTrophies(game.player.id, 640);
    game.server.edit(game.player.id, [](server::User user) {
        user.gold(12'400);
        // Three hours back, so that the mine has had time to yield before the gauge is tapped.
        user.mine_last(libp::now() - 3 * libp::MillisPerHour);
        user.dead_pos({std::string("4.50#2.00"), std::string("8.00#4.50"), std::string("12.50#7.00")});
    });
    arrive(game);
    game.session().floating_gift_last(0);
    visit(game);
    snapAndTap(game, "dead_stock", lobby::Gauge);
    game.stepFor(5000);
    game.snap("lobby_home");
    game.tap(lobby::Gauge);
    game.stepFor(700);
    game.snap("lobby_collecting");

    game.tap(firstMonsterButton(game));
    game.tap(DialogId::Yes);
    snapAndTap(game, "monster_upgrade");
    // The wait is split in two halves of a minute: after the first the capsule is still pictured
    // at work, after the second the upgrade's notice is up.
    game.skip(libp::MillisPerMinute / 2);
    snapSettled(game, "capsule");
    game.skip(libp::MillisPerMinute / 2);
    snapAndTap(game, "notice_monster");

    game.settle();
    game.pressBack();
    snapAndTap(game, "quit", DialogId::No);
}

void showNotices(GameDriver& game)
{
    for (int level = 0; level < AppConst::LevelsPerPlanet; ++level)
        game.server.setStars(game.player.id, 0, level, AppConst::MaxStars);
    game.server.setTrophies(game.player.id, 640);
    game.server.setFlag(game.player.id, UserFlag::Demoted);
    game.server.edit(game.player.id, [](server::User user) {
        user.planet_level(2);
        user.league_expire_last(libp::now());
        // The upgrade is given the present moment as its time, so that it is due when the lobby
        // opens and the mine notice appears.
        user.mine_upgrade(UpgradeBaseRef<false>::create(MineKind::Speed, 0, libp::now()));
    });
    arrive(game);
    game.payload().promoted(true);
    visit(game);
    // The names follow the order in which the notices come up. Each tap closes one and uncovers
    // the next, so a notice that is added or dropped would shift the names of those after it.
    for (const char* notice : {"season", "promotion", "mine", "quest", "demotion"})
        snapAndTap(game, std::string("notice_") + notice);

    game.settle();
    game.user().planet_level(1);
    game.settings().first10(true);
    visit(game);
    snapAndTap(game, "new_planet");
}

void showTutorial(GameDriver& game)
{
    const auto visitAt = [&game](int stage) {
        // The stage is set before the lobby opens, and each new stage gets a fresh visit. That is
        // why the last picture of a stage needs no tap.
        game.session().tutorial().stage = stage;
        visit(game);
    };
    game.server.setFlag(game.player.id, UserFlag::Tutorial, false);
    arrive(game);

    visitAt(TutorialStage::Mine);
    snapAndTap(game, "page10");
    snapAndTap(game, "page11");
    snapAndTap(game, "point_mine", lobby::Gauge);
    snapAndTap(game, "page12");
    snapSettled(game, "point_editor");

    visitAt(TutorialStage::MonsterUpgrade);
    snapAndTap(game, "page16");
    snapAndTap(game, "point_monster", firstMonsterButton(game));
    snapAndTap(game, "point_price", DialogId::Yes);
    game.tap(DialogId::Yes);
    snapAndTap(game, "point_notice");
    snapAndTap(game, "point_close");
    snapSettled(game, "point_planets");

    visitAt(TutorialStage::Invasion);
    snapAndTap(game, "page19");
    snapAndTap(game, "page20");
    snapAndTap(game, "point_quests", lobby::QuestButton);
    game.tap(DialogId::Yes);
    snapAndTap(game, "page21");
    snapSettled(game, "tutorial_complete");
}

// Initialising this constant registers the tours. Because of the && a tour is added only if the
// one before it returned true.
const bool Added = gallery::addTour("lobby_home", showHome) &&
                   gallery::addTour("lobby_notices", showNotices) &&
                   gallery::addTour("lobby_tutorial", showTutorial);

} // namespace
