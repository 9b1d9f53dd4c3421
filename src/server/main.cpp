#include "foundation/log.h"
#include "foundation/log_sink.h"
#include "net/socket/resolve_endpoint.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>
#include <sys/stat.h>

#include <csignal>
#include <iostream>

namespace {

/// Call before any thread starts, so that all of them leave these signals to `sigwait`.
sigset_t blockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serveUntilStopped(const server::ServerOptions& options)
{
    const sigset_t stopSignals = blockStopSignals();
    // A closed log must not end the server.
    std::signal(SIGPIPE, SIG_IGN);
    // The database holds the guests' credentials.
    umask(S_IRWXG | S_IRWXO);

    const server::Server running(options);
    // Not earlier, so that a failed start prints one line only.
    libp::set_log_sink(libp::stream_log_sink(std::cout));
    libp::log("listening on %0", running.endpoint().make_str(true));

    int received = 0;
    sigwait(&stopSignals, &received);
    libp::log("stopping");
}

} // namespace

int main(int argc, char** argv)
try {
    std::string address = "127.0.0.1:8080";
    server::ServerOptions options{.databaseFile = "quantiver-server.db"};

    CLI::App app("The Quantiver game server. Stop it with Ctrl+C or SIGTERM.", "quantiver-server");
    app.add_option("--listen", address, "The UDP address to serve on")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--database", options.databaseFile, "Where the accounts are kept; created if missing")
        ->type_name("FILE")
        ->capture_default_str();
    app.add_option("--promotion-codes", options.promotionCodesFile, "Lines of a code and its reward type")
        ->type_name("FILE");
    CLI11_PARSE(app, argc, argv);

    options.listen = libp::resolve_endpoint(address);
    serveUntilStopped(options);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "quantiver-server: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
