/*
 * Starts the game server with defaults that the command line may override, prints where it listens
 * and then sleeps until it is told to end. `server` lives on the stack of `main`, so a signal
 * taken by `sigwait` leads to an ordinary return and to its destructor.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "GameServer.h"

// NOLINTNEXTLINE(bugprone-exception-escape): CLI11 throws at an option that is declared wrongly
int main(int argc, char** argv) {
    server::ServerConfig config;
    config.port = 8642;
    config.seed = std::random_device()();
    // The default lies beside the executable, whatever directory the program is started from.
    config.contentDir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";

    CLI::App app("Velmoria's game server for local play.");
    // The help shows the values that `config` holds now, so the defaults have to be assigned
    // before the options are added.
    app.option_defaults()->always_capture_default();
    app.add_option("--port", config.port, "The port on 127.0.0.1; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", config.dataDir, "Where the accounts are kept; without it they are not");
    app.add_option("--content-dir", config.contentDir, "The built content");
    app.add_option("--farm", config.sampleAccount, "What new players start with: new, grown or veteran");
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's threads exist, so that they arrive at `sigwait` alone.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    server::GameServer server(config);
    if (!server.start()) {
        fmt::print(stderr, "velmoria-server: {}\n", server.error());
        return 1;
    }
    fmt::print("Listening on {}\n", server.gatewayUrl());
    // Output into a pipe is buffered, and a program waiting for this line would otherwise not see
    // it while the server runs.
    std::fflush(stdout);

    int received = 0;
    sigwait(&endings, &received);
}
