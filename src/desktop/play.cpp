/*
 * Plays one session of the game, from finding a server to saving the settings. `play` starts a
 * server or resolves the one that was asked for, and `runGame` sets up the game, the shell and the
 * keys around its main loop. Lifetimes are nested: the shell goes first, then the game, and a
 * server of our own last.
 */
#include "desktop/play.h"

#include "app/GameApplication.h"
#include "desktop/DesktopShell.h"
#include "desktop/keys.h"
#include "desktop/profile/Profile.h"
#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/images/Image.h"
#include "foundation/log.h"
#include "net/socket/resolve_endpoint.h"
#include "server/Server.h"
#include "services/session/AppConf.h"

#include <filesystem>
#include <optional>

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::string findPackage()
{
    // The link leads to the running program, so the package is found from any working directory.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = (programFolder / QUANTIVER_INSTALLED_PACKAGE).lexically_normal();
    const fs::path built = (programFolder / QUANTIVER_BUILT_PACKAGE).lexically_normal();
    // An installed package wins over one in the build tree.
    for (const fs::path& folder : {installed, built}) {
        if (fs::is_directory(folder))
            return folder;
    }
    throw std::runtime_error("The game's files are missing from " + installed.string() + ".");
}

void runGame(const Profile& profile, const PlayOptions& options, libp::IPEndPoint server)
{
    // There is just one server to play on, so it is given for both.
    GameApplication game({.packageFolder = findPackage(),
                          .profileFolder = profile.getFolder(),
                          .server = server,
                          .secondServer = server,
                          .publisherPage = options.publisherPage,
                          .supportAddress = options.supportAddress});
    // Made after the game, whose services it needs, and so destroyed before it. It is in place
    // before the launch, so that early requests find an answer.
    const DesktopShell shell({.playerId = profile.getPlayerId(),
                              .nickname = userName(),
                              .guest = options.guest,
                              .storePage = options.storePage});

    game.launch({.title = "Quantiver"});
    engine::Director::instance().getWindow().setIcon(engine::Image::load("app_icon.png"));
    bindKeys();
    game.run();

    // A phone always sends the game to the background before it ends it, and the scenes count on that.
    game.enterBackground();
    // Comes last, so that anything the scenes change here on their way to the background is
    // written too.
    AppConf::instance()->save();
}

} // namespace

void play(const Profile& profile, const PlayOptions& options)
{
    // Declared out here so that the server keeps running until `runGame` has returned or thrown.
    std::optional<server::Server> ownServer;
    if (options.server.empty())
        ownServer.emplace(server::ServerOptions{.databaseFile = profile.getDatabaseFile()});
    const libp::IPEndPoint server =
        ownServer ? ownServer->endpoint() : libp::resolve_endpoint(options.server);

    libp::log("shell: playing on %0", server.make_str(true));
    runGame(profile, options, server);
    libp::log("shell: the game has ended");
}

} // namespace desktop
