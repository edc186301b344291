#pragma once

namespace reeflark::playtest {

// Checks all content against a running game, whose start-up has already enforced the rules of the tables.
// Prints a line for each problem, and returns the program's exit code.
int check_content();

}  // namespace reeflark::playtest
