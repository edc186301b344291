/*
 * Runs the content checks one after the other on a shared list of problems, prints the list and
 * turns it into an exit code. It needs a running game and the project's source tree.
 */
#include "playtest/content_check/content_check.h"

#include <fmt/core.h>

#include "core/main_hub.h"
#include "engine/host/paths.h"
#include "playtest/content_check/checks.h"

namespace reeflark::playtest {
namespace {

constexpr float kFirstVersionWithoutMigration = 1.301F;

// A build tree links to the project's content, beside which the sources lie.
std::filesystem::path project_directory() {
  // Resolving the link comes first; the parent of the unresolved path would lie in the build tree,
  // which need not hold "src".
  return std::filesystem::canonical(engine::content_roots("reeflark").front()).parent_path();
}

}  // namespace

int check_content() {
  ContentProblems problems;
  problems.require(Main::ins->BuildOptions.Version >= kFirstVersionWithoutMigration,
                   "src/core/build_options.h: Version", "below 1.301 the game would migrate its own saves");

  // Scanned once for all checks; a document that does not parse ends the run with an exception.
  const Mentions mentions(project_directory());
  check_texts(problems);
  check_text_use(mentions, problems);
  check_assets(mentions, problems);
  check_reachability(mentions, problems);
  check_templates(mentions, problems);
  check_staging(problems);

  for (const std::string& line : problems.lines()) fmt::print("{}\n", line);
  if (problems.lines().empty()) {
    fmt::print("The content is in order.\n");
    return 0;
  }
  fmt::print("Problems: {}\n", problems.lines().size());
  return 1;
}

}  // namespace reeflark::playtest
