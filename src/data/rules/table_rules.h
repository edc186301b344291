#pragma once

#include "data/rules/content_problems.h"

// What the game's code takes for granted about the tables. These are quick, so every start-up runs them;
// `reeflark-playtest --check-content` adds the rules that need texts, pictures, templates and the sources.
namespace reeflark {

// Throws a ContentError that lists every broken rule.
void enforce_table_rules();

void check_names(ContentProblems& problems);
// These two rely on the names being there.
void check_world(ContentProblems& problems);
void check_economy(ContentProblems& problems);

}  // namespace reeflark
