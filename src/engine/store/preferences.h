// The key-value store that holds saves and settings: one SQLite table, mirrored in memory.
// Changes reach the disk only at a flush, which is one durable transaction. A failed flush is logged and announced,
// and its changes are tried again by the next.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/base/event.h"

namespace engine {

class Database;

class Preferences {
 public:
  // Throws StoreError when the directory cannot be written or another process uses it. A database that cannot be read
  // is set aside under a name not yet taken, and a new one starts with whatever could be rescued from it.
  explicit Preferences(const std::filesystem::path& directory);
  ~Preferences();

  bool has(std::string_view key) const;
  std::string get_string(std::string_view key, std::string_view fallback = "") const;
  int get_int(std::string_view key, int fallback = 0) const;
  void set_string(std::string_view key, std::string value);
  void set_int(std::string_view key, int value);
  void remove(std::string_view key);
  void remove_all();

  bool flush();
  Event<> on_flush_failed;

  const std::filesystem::path& directory() const { return directory_; }
  // Where an unreadable database was moved when this store opened.
  const std::optional<std::filesystem::path>& set_aside() const { return set_aside_; }

 private:
  class DirectoryLock;

  void open();
  void start_over(std::string_view reason);
  void write_changes();

  std::filesystem::path directory_;
  std::unique_ptr<DirectoryLock> lock_;
  std::unique_ptr<Database> database_;
  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string> changed_;
  std::optional<std::filesystem::path> set_aside_;
};

// The running world's store.
Preferences& preferences();

}  // namespace engine
