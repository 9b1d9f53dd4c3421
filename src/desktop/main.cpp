/*
 * Reads the command line, opens the player's profile and plays the game with a log. Errors are
 * caught at two levels: around the game while the log is open, so that they are logged and the
 * message can name the file, and around the whole of `main` for those that come earlier. Both lead
 * to the same report and a failing exit code.
 */
#include "desktop/play.h"
#include "desktop/profile/LogFile.h"
#include "desktop/profile/Profile.h"
#include "engine/app/Window.h"
#include "foundation/log.h"

#include <CLI/CLI.hpp>
#include <sys/stat.h>

#include <iostream>

namespace {

/// Known once the profile is open.
std::string logLocation;

std::string describe(const std::exception_ptr& error)
try {
    // The pointer is null when the program is terminated with no exception in flight, and a null
    // one must not be rethrown.
    if (error)
        std::rethrow_exception(error);
    return "An internal error.";
} catch (const std::exception& failure) {
    return failure.what();
} catch (...) {
    return "An unknown error.";
}

/// Tells the player, who may have no terminal, about the exception that is being handled.
int reportFailure()
{
    std::string message = describe(std::current_exception());
    if (!logLocation.empty()) {
        libp::log("shell: stopped by an error: %0", message);
        message =
            "Quantiver has to close because of an error:\n" + message + "\nThe log is in " + logLocation;
    }
    std::cerr << message << '\n';

    // Nobody would close the box of a game that runs off screen.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string_view(driver) != "offscreen")
        engine::showErrorBox("Quantiver", message);
    return EXIT_FAILURE;
}

int playLogged(const desktop::Profile& profile, const desktop::PlayOptions& options)
{
    // Declared outside the `try`, so the log is still open while the handler below reports the
    // failure.
    const desktop::LogFile log(profile.getLogFile());
    // Set only once the log has opened. If opening it throws, `main` reports the error without
    // pointing to a log that isn't there.
    logLocation = profile.getLogFile();
    try {
        desktop::play(profile, options);
        return EXIT_SUCCESS;
    } catch (...) {
        return reportFailure();
    }
}

void addLinkOptions(CLI::App& app, desktop::PlayOptions& options)
{
    // The parser keeps a reference to each `value` and fills it in when it parses, so `options`
    // must outlive the parsing.
    const auto add = [&app](const char* name, const char* type, std::string& value, const char* help) {
        app.add_option(name, value, help)->type_name(type)->group("Links");
    };
    add("--support-address", "MAIL", options.supportAddress, "Whom the support button writes to");
    add("--publisher-page", "URL", options.publisherPage, "The page with the publisher's other games");
    add("--store-page", "URL", options.storePage, "The page where the game is rated and updated");
}

} // namespace

int main(int argc, char** argv)
try {
    // For errors on other threads.
    std::set_terminate([] { std::_Exit(reportFailure()); });
    // The settings and the database hold guests' credentials.
    umask(S_IRWXG | S_IRWXO);

    std::string folder;
    desktop::PlayOptions options;
    CLI::App app("Quantiver, an arcade maze game.", "quantiver");
    app.add_option("--profile", folder, "The player's folder [$XDG_DATA_HOME/quantiver]")->type_name("DIR");
    app.add_option("--server", options.server, "Play on this server instead of the game's own")
        ->type_name("HOST:PORT");
    app.add_flag("--guest", options.guest, "Start without signing in");
    addLinkOptions(app, options);
    // Returns from `main` here after `--help` or a wrong option, before the profile is opened.
    CLI11_PARSE(app, argc, argv);

    const desktop::Profile profile(folder.empty() ? desktop::Profile::defaultFolder() : folder);
    return playLogged(profile, options);
} catch (...) {
    return reportFailure();
}
