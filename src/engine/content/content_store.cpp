/*
 * Finds files under the roots, parses them and keeps the results in one cache keyed by type and
 * path. document() asks the cache for the resolved Json; on a miss, source() supplies the text as
 * parsed, itself cached under Source, and resolve() works on a copy of it. Parents are fetched
 * through source() as well, so documents that share one parse it once. unload_unused() later drops
 * what only the cache still holds.
 */
#include "engine/content/content_store.h"

#include <fmt/core.h>

#include <fstream>
#include <set>

#include "engine/content/inheritance.h"
#include "engine/scene/world.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Names can come from a save or a server, and must not lead out of the content.
bool stays_inside(std::string_view file) { return !file.starts_with('/') && file.find("..") == std::string_view::npos; }

template <class Iterator>
std::vector<std::string> list_files(const std::vector<fs::path>& roots, std::string_view folder,
                                    std::string_view ending) {
  // A set sorts the paths and merges a file that lies under several roots. A folder that a root
  // lacks adds nothing.
  std::set<std::string> paths;
  for (const fs::path& root : roots) {
    std::error_code missing;
    for (const fs::directory_entry& entry : Iterator(root / folder, missing)) {
      const std::string path = entry.path().lexically_relative(root).string();
      if (path.ends_with(ending) && entry.is_regular_file()) paths.insert(path.substr(0, path.size() - ending.size()));
    }
  }
  return {paths.begin(), paths.end()};
}

// A document as it was written.
struct Source {
  Json json;
};

std::shared_ptr<const Json> source(ContentStore& store, std::string_view path) {
  const auto loaded = store.cached<Source>(path, [&] {
    const std::string file = fmt::format("{}.json", path);
    const std::optional<std::string> text = store.read(file);
    if (!text) throw ContentError(file, "no such file");
    std::string error;
    std::optional<Json> json = Json::parse(*text, &error);
    if (!json) throw ContentError(file, error);
    return Source{std::move(*json)};
  });
  // Points at the json inside but shares ownership of the whole Source, so the cache entry counts
  // as in use while a caller holds this.
  return {loaded, &loaded->json};
}

}  // namespace

ContentError::ContentError(std::string_view where, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", where, reason)) {}

ContentStore::ContentStore(std::vector<fs::path> roots) : roots_(std::move(roots)) {}

std::optional<fs::path> ContentStore::locate(std::string_view file) const {
  if (!stays_inside(file)) return std::nullopt;
  for (const fs::path& root : roots_) {
    std::error_code unreadable;
    if (fs::path path = root / file; fs::is_regular_file(path, unreadable)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> ContentStore::read(std::string_view file) const {
  const std::optional<fs::path> path = locate(file);
  if (!path) return std::nullopt;
  // Opened at the end, so that tellg() gives the size to reserve; reading then starts again from
  // 0.
  std::ifstream stream(*path, std::ios::binary | std::ios::ate);
  if (!stream) return std::nullopt;
  std::string bytes(static_cast<size_t>(stream.tellg()), '\0');
  if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::vector<std::string> ContentStore::list(std::string_view folder, std::string_view ending) const {
  return list_files<fs::directory_iterator>(roots_, folder, ending);
}

std::vector<std::string> ContentStore::list_recursively(std::string_view folder, std::string_view ending) const {
  return list_files<fs::recursive_directory_iterator>(roots_, folder, ending);
}

bool ContentStore::has_document(std::string_view path) const {
  // Does not parse the file, so document() may still throw after this says true.
  return cache_.contains({typeid(Json), std::string(path)}) || locate(fmt::format("{}.json", path));
}

std::shared_ptr<const Json> ContentStore::document(std::string_view path) {
  // When this throws, nothing is cached, and the next request tries again.
  return cached<Json>(path, [&] { return resolve(*source(*this, path), fmt::format("{}.json", path)); });
}

Json ContentStore::resolve(Json object, std::string_view where) {
  try {
    resolve_inheritance(object, [this](std::string_view path) { return source(*this, path); });
  } catch (const ContentError& error) {
    // Puts the document being resolved in front: "b.json: no such file" becomes "a.json: b.json:
    // no such file".
    throw ContentError(where, error.what());
  }
  return object;
}

void ContentStore::unload_unused(Keep keep) {
  const bool keeps = keep == Keep::recent_documents && cleaned_up_;
  cleaned_up_ = true;
  const auto forgotten = [keeps](const auto& entry) {
    const auto& [key, cached] = entry;
    const bool document = key.first == typeid(Json) || key.first == typeid(Source);
    // A count of 1 means that the cache is the only holder. A document dropped by its users stays
    // through one clean-up that keeps recent ones, and goes at the next unless it was asked for in
    // between. A repeated document() call marks only the resolved Json, so its Source may go
    // sooner.
    return cached.value.use_count() == 1 && !(document && cached.asked && keeps);
  };
  // One thing may be all that holds another.
  while (std::erase_if(cache_, forgotten) > 0) {
  }
  // Cleared whatever was kept, so that the next clean-up sees only requests made after this one.
  for (auto& [key, cached] : cache_) cached.asked = false;
}

ContentStore& content() { return service<ContentStore>(); }

}  // namespace engine
