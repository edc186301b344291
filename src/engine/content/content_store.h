// Everything that a designer edits, loaded by path ("Prefab/fish/fish_boss_000") and kept until it is unloaded.
// A path is looked up under each root in turn: the content folder, then what the build generated from it.
//
// A document is a ".json" file, named without that ending. Any object in it, at any depth, may hold
//   "extends": "<path>"   start from that document and lay this object over it. Objects merge member by member, a null
//                         removes a member, and any other value (arrays too) replaces the old one.
//   "params": {"a": 1}    below this object, and in what it extends, the text "$a" stands for that value, and "${a}"
//                         for its text inside a longer text.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/json/json.h"

namespace engine {

// Broken content. It stops start-up; the message names the file and the reason.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  ContentError(std::string_view where, std::string_view reason);
};

class ContentStore {
 public:
  explicit ContentStore(std::vector<std::filesystem::path> roots);

  // Files are named with their ending.
  std::optional<std::filesystem::path> locate(std::string_view file) const;
  std::optional<std::string> read(std::string_view file) const;
  // The paths, without the ending and in name order, of the files that lie in a folder.
  std::vector<std::string> list(std::string_view folder, std::string_view ending = ".json") const;
  std::vector<std::string> list_recursively(std::string_view folder, std::string_view ending = ".json") const;

  bool has_document(std::string_view path) const;
  // With "extends" and "params" worked out. Throws ContentError when it is missing or broken.
  std::shared_ptr<const Json> document(std::string_view path);
  // The same for an object made in code.
  Json resolve(Json object, std::string_view where);

  // One shared T for each key, made by `make` (which returns a T) at the first request.
  template <class T, class Make>
  std::shared_ptr<const T> cached(std::string_view key, Make&& make) {
    Key entry{typeid(T), std::string(key)};
    if (auto found = cache_.find(entry); found != cache_.end()) {
      found->second.asked = true;
      return std::static_pointer_cast<const T>(found->second.value);
    }
    std::shared_ptr<const T> made(new T(make()));
    cache_.emplace(std::move(entry), Cached{made});
    return made;
  }

  enum class Keep { nothing, recent_documents };
  // Forgets whatever nothing else refers to. It may keep the documents that were asked for between the clean-up before
  // and this one: a fish that the sea brings again and again is then worked out once rather than after every clean-up,
  // at ten times the cost of placing it in the scene. The first clean-up keeps none, since what was asked for before
  // it is what the start read once: the game cleans up as it starts, and those tables held megabytes to its next.
  void unload_unused(Keep keep = Keep::nothing);

 private:
  using Key = std::pair<std::type_index, std::string>;
  struct Cached {
    std::shared_ptr<const void> value;
    bool asked = true;  // since the last unload
  };

  std::vector<std::filesystem::path> roots_;
  std::map<Key, Cached> cache_;
  bool cleaned_up_ = false;
};

// The running world's store.
ContentStore& content();

}  // namespace engine
