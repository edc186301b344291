/*
 * Feeds a script to the playtest line by line, running included scripts by recursion, and reads
 * the options that a script carries in its comments. The first failure ends the run.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <fstream>

#include "playtest/command.h"

namespace reeflark::playtest {

void run_script(Playtest& playtest, std::istream& lines, const std::filesystem::path& name) {
  constexpr std::string_view kInclude = "include ";
  require(lines.good(), "cannot read " + name.string());
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      if (line.starts_with(kInclude)) {
        const std::filesystem::path file = name.parent_path() / line.substr(kInclude.size());
        std::ifstream included(file);
        run_script(playtest, included, file);
      } else {
        Command::run(playtest, line);
      }
    } catch (const std::exception& failure) {
      // Each level of include adds its own place in front, so the message leads from the outermost
      // script down to the failing line.
      throw Failure(fmt::format("{}:{}: {}: {}", name.string(), number, line, failure.what()));
    }
    // Lets the game's own request to quit take effect between two lines.
    if (playtest.running() && engine::device().quit_requested) playtest.quit();
    std::fflush(stdout);
  }
}

std::vector<std::string> options_of_script(const std::filesystem::path& file) {
  constexpr std::string_view kMark = "# options:";
  std::vector<std::string> words;
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    // Marked lines count anywhere in the file, but includes are not followed.
    if (!line.starts_with(kMark)) continue;
    for (Arguments rest(std::string_view(line).substr(kMark.size())); !rest.empty();) words.push_back(rest.word());
  }
  return words;
}

}  // namespace reeflark::playtest
