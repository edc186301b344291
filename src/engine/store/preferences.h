// The key-value store that holds saves and settings: one SQLite table, mirrored in memory.
// Changes reach the disk only at a flush, which is one durable transaction. A failed flush is logged and announced,
// and its changes are tried again by the next.
// The store is private to its owner: its files can be read by nobody else, nor its own folder opened.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/store/database.h"

namespace engine {

class Preferences {
 public:
  // Long enough for a backup or a sync tool to finish reading the file: for the write at the start, without which the
  // game does not start, and for the quit's, whose loss is the loss of the session.
  static constexpr std::chrono::milliseconds kLongPatience{8000};

  // A database that could not be read, moved aside, that the player has not yet been told of.
  struct SetAside {
    std::filesystem::path file;
    bool restored;  // something could be read from it, and is in this store
  };

  // Throws StoreError, in words fit for the player, when the store cannot be written or another process uses it: the
  // store writes once before it returns. A database that cannot be read is set aside under a name not yet taken, and a
  // new one starts with whatever could be rescued from it.
  // A folder that the player named may hold more than the store, and only the store's files are made private there,
  // unless the store makes the folder itself.
  enum class Folder { own, named };
  explicit Preferences(const std::filesystem::path& directory, Folder folder = Folder::own);
  ~Preferences();

  bool has(std::string_view key) const;
  std::string get_string(std::string_view key, std::string_view fallback = "") const;
  int get_int(std::string_view key, int fallback = 0) const;
  void set_string(std::string_view key, std::string value);
  void set_int(std::string_view key, int value);
  void remove(std::string_view key);
  void remove_all();

  bool flush();
  Event<StoreTrouble> on_flush_failed;
  // How long a flush waits for another program to let go of the file.
  void set_patience(std::chrono::milliseconds patience);

  const std::filesystem::path& directory() const { return directory_; }
  // Where an unreadable database was moved when this store opened.
  const std::optional<std::filesystem::path>& set_aside() const { return set_aside_; }
  // Every set-aside is remembered on the disk until the player has been told of it, even when the start that moved it
  // went no further. What can be read from it is restored meanwhile, where this store has nothing newer.
  const std::vector<SetAside>& untold() const { return untold_; }
  void told(const std::filesystem::path& file);

 private:
  class DirectoryLock;

  void open();
  void start_over(std::string_view reason);
  void recall_untold();
  bool restore_from(const std::filesystem::path& file);
  void write_changes();

  std::filesystem::path directory_;
  std::unique_ptr<DirectoryLock> lock_;
  std::unique_ptr<Database> database_;
  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string> changed_;
  std::optional<std::filesystem::path> set_aside_;
  std::vector<SetAside> untold_;
};

// The running world's store.
Preferences& preferences();

}  // namespace engine
