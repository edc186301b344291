// The stand-in server on its own, for games in other processes. See docs/services.md.
#include <fmt/core.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <chrono>
#include <csignal>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/host/paths.h"
#include "engine/json/indented_text.h"
#include "engine/store/files.h"
#include "local_services/server.h"

namespace {

using reeflark::local_services::Server;

double system_time() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void say(std::string_view line) {
  fmt::print("{}\n", line);
  // Output to a pipe is buffered in blocks, so without this a program waiting for an answer would
  // not see the line yet.
  std::fflush(stdout);
}

// Before any thread starts, so that all of them leave these signals to the descriptor.
int watch_stop_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Blocked signals stay pending for signalfd to report. Unblocked, they would end the process by
  // their default action before serve() could return.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::signal(SIGTTIN, SIG_IGN);  // in the background, reading the terminal fails instead of stopping the server
  return signalfd(-1, &signals, 0);
}

// Blank lines get no answer; any other is followed by "ok" or "error: ...". A failing command is
// reported and the server goes on.
void obey(Server& server, std::string_view line) {
  if (engine::trim(line).empty()) return;
  try {
    server.run(line);
    say("ok");
  } catch (const std::exception& failure) {
    say(fmt::format("error: {}", failure.what()));
  }
}

// Handles typed commands until a stop signal arrives. Input is read a byte at a time straight from
// the descriptor, as a buffered reader could hold back lines that poll() no longer knows about.
void serve(Server& server, int stop_signals) {
  std::array<pollfd, 2> watched{{{stop_signals, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}}};
  std::string line;
  while (poll(watched.data(), watched.size(), -1) < 0 || watched[0].revents == 0) {
    // Stays a line break when nothing can be read, so a last line without one is still obeyed.
    char typed = '\n';
    // poll() skips a negative descriptor. Without this, input that has ended would be reported as
    // ready again and again; now the server just waits for a signal.
    if (read(STDIN_FILENO, &typed, 1) != 1) watched[1].fd = -1;
    if (typed == '\n') {
      obey(server, std::exchange(line, {}));
    } else {
      line += typed;
    }
  }
}

}  // namespace

int main(int argc, char** argv) try {
  Server::Options options{.folder = engine::user_data_directory("reeflark-services"), .wall_clock = system_time};
  std::vector<std::string> commands;
  CLI::App app("Reeflark's stand-in servers, on a loopback port.");
  app.add_option("--data-dir", options.folder, "Where its keys and records are kept");
  app.add_option("--port", options.port, "Any free one by default")->check(CLI::Range(0, 65535));
  app.add_option("-c,--command", commands, "Run before serving; further ones are read from standard input");
  app.footer(fmt::format("Commands:\n{}", Server::kCommands));
  // Returns from main by itself after a request for help or a bad argument, before any signal is
  // blocked or server built.
  CLI11_PARSE(app, argc, argv);

  const int stop_signals = watch_stop_signals();
  Server server(options);
  // Unlike a typed command, one that fails here throws to the handler below and ends the program
  // with 1.
  for (const std::string& command : commands) server.run(command);
  const std::filesystem::path settings = options.folder / "services.json";
  // Written before "Ready" is printed, so whoever waits for that line can open the file at once.
  engine::write_file(settings, engine::indented_text(server.client_settings()) + "\n");
  say(fmt::format("Ready. Start the game with --services {}", settings.string()));
  serve(server, stop_signals);
  return 0;
} catch (const std::exception& failure) {
  engine::log_error(failure.what());
  return 1;
}
