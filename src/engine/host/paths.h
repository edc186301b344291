// Where the running program and its files are.
#pragma once

#include <filesystem>
#include <vector>

namespace engine {

std::filesystem::path program_directory();

// "content" and "generated": beside the program in a build tree, under share/<app> once installed.
// Throws ContentError when there is no content.
std::vector<std::filesystem::path> content_roots(std::string_view app);

// $XDG_DATA_HOME/<app> and $XDG_CONFIG_HOME/<app>, with the usual defaults.
std::filesystem::path user_data_directory(std::string_view app);
std::filesystem::path user_config_directory(std::string_view app);

// A new empty directory, removed with all that it holds.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
