// Whole files, for what does not live in a database.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> read_file(const std::filesystem::path& file);

// Replaces the file in one step, and lets only its owner read it. Throws StoreError.
void write_file(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
