/*
 * Runs the name rules first, the world and economy rules only if those hold, then throws the
 * problems as one error.
 */
#include "data/rules/table_rules.h"

#include <fmt/format.h>

#include "engine/content/content_store.h"

namespace reeflark {

void enforce_table_rules() {
  ContentProblems problems;
  check_names(problems);
  // While a name is missing, the error therefore lists name problems only.
  if (problems.lines().empty()) {
    check_world(problems);
    check_economy(problems);
  }
  if (!problems.lines().empty()) throw engine::ContentError(fmt::to_string(fmt::join(problems.lines(), "\n")));
}

}  // namespace reeflark
