#pragma once

#include <filesystem>
#include <istream>

#include "playtest/playtest.h"

namespace reeflark::playtest {

// Runs every line; one that fails throws Failure with its place. "include FILE" runs another script, found from the
// folder of this one.
void run_script(Playtest& playtest, std::istream& lines, const std::filesystem::path& name);

// What a script's "# options: ..." lines add to the command line.
std::vector<std::string> options_of_script(const std::filesystem::path& file);

}  // namespace reeflark::playtest
