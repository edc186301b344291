/*
 * Reads a file whole, replaces one whole by way of a synced draft, and sorts errno values into the
 * store's kinds of trouble.
 */
#include "engine/store/files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/store/database.h"

namespace engine {

StoreTrouble trouble_of_system_error(int system_error) {
  switch (system_error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return StoreTrouble::full;
    case EACCES:
    case EPERM:
    case EROFS: return StoreTrouble::read_only;
    case EISDIR:
    case ENOTDIR:
    case ELOOP: return StoreTrouble::not_a_file;
    default: return StoreTrouble::other;
  }
}

std::optional<std::string> read_file(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

void write_file(const std::filesystem::path& file, std::string_view bytes) {
  // The draft lies in the target's folder, so the rename stays within one file system and swaps
  // the files in one step. mkstemp creates it with mode 0600, which is what keeps others from
  // reading the result.
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  const bool done = descriptor >= 0 && write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes) &&
                    fsync(descriptor) == 0 && std::rename(draft.c_str(), file.c_str()) == 0;
  // Taken before close and remove, since either may overwrite errno.
  const std::error_code reason(errno, std::generic_category());
  if (descriptor >= 0) close(descriptor);
  if (done) return;
  if (descriptor >= 0) std::remove(draft.c_str());
  throw StoreError(fmt::format("cannot write {}: {}", file.string(), reason.message()),
                   trouble_of_system_error(reason.value()));
}

}  // namespace engine
