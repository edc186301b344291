/*
 * Starts the game with the options from the command line, then checks the content or runs a
 * script, and turns an exception into a message and exit code 1.
 */
#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "playtest/command_line.h"
#include "playtest/content_check/content_check.h"
#include "playtest/script.h"

namespace reeflark::playtest {
namespace {

int run(const CommandLine& line) {
  Playtest playtest(line.options);
  playtest.start();
  if (line.check_content) return check_content();
  if (line.script.empty()) {
    // "input" stands for the file name in failures; having no folder, it makes includes relative
    // to the working directory.
    run_script(playtest, std::cin, "input");
  } else {
    std::ifstream file(line.script);
    run_script(playtest, file, line.script);
  }
  return 0;
}

}  // namespace
}  // namespace reeflark::playtest

int main(int argc, char** argv) {
  using namespace reeflark::playtest;
  const auto parsed = parse_command_line({argv + 1, argv + argc});
  // A number means that parsing has settled the outcome, so no game is started.
  if (const int* exit_code = std::get_if<int>(&parsed)) return *exit_code;
  try {
    return run(std::get<CommandLine>(parsed));
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
