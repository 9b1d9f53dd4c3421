/*
 * Plays four scripted tours through the play scene: a cleared level, a failed one, an invasion
 * with its replay, and the tutorial. In each tour a PlayDriver works on top of the GameDriver: the
 * first plays the board, while the second taps, waits and takes the pictures. Server data is
 * edited before `startGame`, so that the game starts with it. The steps depend on each other, as a
 * tap needs the screen that the step before it has brought up.
 */
#include "builders/dialogs/PauseMenu.h"
#include "builders/dialogs/ResultDialogs.h"
#include "builders/dialogs/StartingItemMenu.h"
#include "gallery/Tour.h"
#include "support/PlayDriver.h"

namespace {

const std::string OpponentMaze = "opponents/opponent_03";

void startGame(GameDriver& game)
{
    game.useEmptySceneFor({Route::Lobby, Route::Level, Route::Editor});
    game.startEmpty();
}

void snapAfter(GameDriver& game, long long ms, const std::string& name)
{
    game.stepFor(ms);
    game.snap(name);
}

void winWithPicture(GameDriver& game, const std::string& map, const std::string& picture)
{
    PlayDriver play(game);
    bool taken = false;
    play.win(map, [&] {
        // The callback may run many times, but std::exchange lets only the first call past 6000
        // take the picture. The time is tested first, so an earlier call does not use up the flag.
        if (play.board().getBoardTime() > 6000 && !std::exchange(taken, true))
            game.snap(picture);
    });
}

void showLevel(GameDriver& game)
{
    PlayDriver play(game);
    startGame(game);
    play.openLevel(4, 6);
    snapAfter(game, 200, "play_level_entry");
    play.payFuel();
    snapAfter(game, 200, "play_level_ready");
    play.start();
    winWithPicture(game, "single/single_4_6", "play_level_playing");
    snapAfter(game, 900, "play_level_last_gem");
    game.waitForDialog();
    snapAfter(game, 2000, "play_level_clear");
}

void showFailure(GameDriver& game)
{
    PlayDriver play(game);
    game.server.edit(game.player.id, [](server::User user) {
        user.starting_item().cast_mutable().set(StartingItem::Shield, 2);
    });
    startGame(game);
    play.openLevel(8, 9);
    play.payFuel();
    game.tap(starting_item_menu::slotButton(StartingItem::Shield));
    game.tap(PlayId::StartButton);
    snapAfter(game, 1100, "play_fail_item");
    game.tap(PlayId::PauseButton);
    snapAfter(game, 400, "play_fail_pause");
    game.tap(pause_menu::BackButton);
    snapAfter(game, 400, "play_fail_quit");
    // Declines to quit, which leads back to the pause menu, so the game must still be resumed from
    // there.
    game.tap(DialogId::No);
    game.tap(pause_menu::ResumeButton);
    play.die();
    snapAfter(game, 300, "play_fail_death");
    // With lives left, the play scene opens again and the rest must be used up before the failure
    // dialog can appear.
    if (game.payload().life() > 0) {
        game.waitForScene(Route::Play);
        play.runOutOfLife();
    }
    snapAfter(game, 1000, "play_fail_dialog");
}

void showInvasion(GameDriver& game)
{
    PlayDriver play(game);
    play.addOpponent("Captain Bo", OpponentMaze);
    // Leaves too little fuel to start, which brings up the question answered with Yes below.
    game.server.edit(game.player.id, [](server::User user) { user.fuel(1); });
    startGame(game);
    play.openInvasion();
    snapAfter(game, 200, "play_invasion_entry");
    game.tap(PlayId::StartButton);
    snapAfter(game, 400, "play_invasion_no_fuel");
    game.tap(DialogId::Yes);
    game.waitForScene(Route::Play);
    play.start();
    play.win(OpponentMaze);
    game.waitForDialog();
    snapAfter(game, 1300, "play_invasion_clear");
    snapAfter(game, 4700, "play_invasion_roulette");

    libp::shared_buf replay;
    // The replay is taken from the session right after the win, before another game is opened.
    game.session().replay().serialize(replay);
    play.openReplay(replay.make_str(), 2);
    snapAfter(game, 400, "play_invasion_replay_start");
    snapAfter(game, 3000, "play_invasion_replay");
    game.waitForDialog();
    game.snap("play_invasion_replay_end");

    play.openTest(maps::readMap(OpponentMaze));
    snapAfter(game, 200, "play_invasion_own_test");
}

void showTutorial(GameDriver& game)
{
    PlayDriver play(game);
    startGame(game);
    play.openTutorial(0);
    for (int map = 0; map < 3; ++map) {
        const std::string name = "play_tutorial_" + std::to_string(map);
        game.waitForDialog();
        game.tap(DialogId::Close);
        snapAfter(game, 300, name + "_page");
        play.readPages();
        snapAfter(game, 400, name + "_start");
        game.tap(PlayId::StartButton);

        if (map == 0) {
            game.settle();
            game.snap(name + "_hint");
            play.steer(Steering::Reverse);
            snapAfter(game, 500, name + "_praise");
        }
        // Lives outside the callback, which counts it up by reference, so the pictures are
        // numbered from 0.
        int hints = 0;
        play.followHints(16, [&] { game.snap(name + "_hint" + std::to_string(hints++)); });
        game.snap(name + "_end");
        // No further map follows the third, so there is no play scene to wait for.
        if (map < 2)
            game.waitForScene(Route::Play);
    }
}

const bool Added = gallery::addTour("play_level", showLevel) && gallery::addTour("play_fail", showFailure) &&
                   gallery::addTour("play_invasion", showInvasion) &&
                   gallery::addTour("play_tutorial", showTutorial);

} // namespace
