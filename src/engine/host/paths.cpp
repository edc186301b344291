/*
 * Finds the program's own directory through /proc, the content beside it or under share, and the
 * user's directories from the environment.
 */
#include "engine/host/paths.h"

#include <cstdlib>

#include "engine/content/content_store.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path user_directory(const char* variable, const char* below_home) {
  // A relative or empty value is passed over, as the XDG rules ask, and the default below HOME is
  // used.
  if (const char* chosen = std::getenv(variable); chosen && chosen[0] == '/') return chosen;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / below_home;
}

}  // namespace

fs::path program_directory() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::vector<fs::path> content_roots(std::string_view app) {
  const fs::path beside = program_directory();
  // The first place that has "content" wins. For a program in /usr/bin these are /usr/bin and then
  // /usr/share/<app>.
  for (const fs::path& place : {beside, beside.parent_path() / "share" / app}) {
    if (fs::is_directory(place / "content")) return {place / "content", place / "generated"};
  }
  throw ContentError((beside / "content").string(), "the game's content is missing");
}

fs::path user_data_directory(std::string_view app) { return user_directory("XDG_DATA_HOME", ".local/share") / app; }
fs::path user_config_directory(std::string_view app) { return user_directory("XDG_CONFIG_HOME", ".config") / app; }

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = fs::temp_directory_path() / "reeflark-XXXXXX";
  // mkdtemp writes the chosen name over the X's in place, so the pattern must be a writable string
  // and is stored only afterwards.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace engine
