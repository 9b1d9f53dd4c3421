/*
 * Registers a tour that launches the game again and again, waits for a text, dialog or scene, and
 * snaps what is on screen. Its functions share one GameDriver, so a tamper hook, shell answer or
 * stopped server set by one stays in force until the tour resets it.
 */
#include "gallery/Tour.h"
#include "scenes/startup/InitScene.h"
#include "services/files/TextData.h"

namespace {

void showSplashesAndFailures(GameDriver& game)
{
    game.shell.signIn = ScriptedShell::Answer::No;
    game.launch();
    // The snaps fall at 0.5 and 1.5 times SplashMs, half a splash away from any multiple of it.
    game.stepFor(InitScene::SplashMs / 2);
    game.snap("startup_splash0");
    game.stepFor(InitScene::SplashMs);
    game.snap("startup_splash1");
    game.waitForText("99%");
    game.snap("startup_loading");

    game.waitUntil([&] { return game.session().resource_loaded(); });
    game.pressBack();
    game.waitForDialog();
    game.snap("startup_quit");
    game.tap(DialogId::No);

    game.waitForText(localized("sign_google"));
    game.settle();
    game.snap("startup_sign_in_failed");

    game.server.stop();
    game.tap(DialogId::Close);
    game.waitForText(localized("network_is_unreachable"));
    game.snap("startup_no_server");
}

void showNewVersionAlert(GameDriver& game)
{
    game.tamper = [](RemoteBindPayloadBaseRef<false> request) { request.extra(ProtocolVersion - 1); };
    game.launch();
    game.waitForDialog();
    game.snap("startup_new_version");
}

/// A newcomer through the game services lands in the tutorial's first play, a returning guest in the lobby.
void showSignIns(GameDriver& game)
{
    game.launch(game.addNewcomer("Grace"));
    game.waitForText("100%");
    game.snap("startup_signed_in");
    game.waitForScene(Route::Play);
    game.stepFor(1000);
    game.snap("startup_first_play");

    game.launch(game.addGuest());
    game.waitForText("100%");
    game.waitForScene(Route::Lobby);
    game.snap("startup_guest_lobby");
}

const bool Added = gallery::addTour("startup", [](GameDriver& game) {
    showNewVersionAlert(game);
    showSplashesAndFailures(game);
    // Clears what the two calls above left behind: the hook that sends an older protocol version,
    // the refused sign-in and the stopped server. The launches that follow have to get through to
    // a scene.
    game.tamper = {};
    game.shell.signIn = ScriptedShell::Answer::Yes;
    game.server.start();
    showSignIns(game);
});

} // namespace
