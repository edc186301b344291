#include "engine/store/preferences.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <sstream>

#include "engine/base/log.h"
#include "engine/json/json.h"
#include "engine/scene/world.h"
#include "engine/store/files.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFileName = "prefs.db";
// The names of the set-aside databases that the player has not been told of yet, one to a line.
constexpr const char* kUntoldFile = "prefs.db.untold";

StoreError unwritable(const fs::path& directory, std::string_view reason) {
  return StoreError(fmt::format("cannot write to the data directory {}: {}", directory.string(), reason));
}

// The store holds the player's id, which is all that a server asks for. What the owner may do is left as it is, and
// a link is left alone: what it points at may not be the game's.
void keep_private(const fs::path& path) {
  std::error_code unknown;
  const fs::file_type type = fs::symlink_status(path, unknown).type();
  if (type == fs::file_type::regular || type == fs::file_type::directory) {
    fs::permissions(path, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, unknown);
  }
}

// Says what stands in the way, in the words of a player who looks at the folder.
StoreError refusal(const fs::path& directory, const StoreError& failure) {
  const fs::path file = directory / kFileName;
  std::error_code unknown;
  if (fs::is_symlink(fs::symlink_status(file, unknown)) && !fs::exists(fs::status(file, unknown))) {
    return StoreError(fmt::format("cannot open the save {}: it is a link to {}, which does not exist", file.string(),
                                  fs::read_symlink(file, unknown).string()),
                      StoreTrouble::not_a_file);
  }
  if (fs::is_directory(fs::status(file, unknown))) {
    return StoreError(fmt::format("cannot open the save {}: it is a folder, not a file", file.string()),
                      StoreTrouble::not_a_file);
  }
  const auto cannot_write = [&](std::string_view reason) {
    return StoreError(fmt::format("cannot write the save {}: {}", file.string(), reason), failure.trouble);
  };
  switch (failure.trouble) {
    case StoreTrouble::in_use: return cannot_write("another program is using it; close that, then start again");
    case StoreTrouble::full: return cannot_write("the disk is full");
    case StoreTrouble::not_a_file: return cannot_write("it is not a file");
    case StoreTrouble::read_only:
      if (fs::exists(file, unknown) && access(file.c_str(), W_OK) != 0) return cannot_write("it is read-only");
      return unwritable(directory, "it is read-only");
    default: return unwritable(directory, failure.what());
  }
}

fs::path untold_note(const fs::path& directory) { return directory / kUntoldFile; }

std::vector<std::string> untold_names(const fs::path& directory) {
  std::vector<std::string> names;
  std::istringstream lines(read_file(untold_note(directory)).value_or(""));
  for (std::string name; std::getline(lines, name);) {
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

void note_untold(const fs::path& directory, const std::vector<std::string>& names) {
  if (names.empty()) {
    std::error_code gone_already;
    fs::remove(untold_note(directory), gone_already);
    return;
  }
  std::string text;
  for (const std::string& name : names) text += name + "\n";
  write_file(untold_note(directory), text);
}

}  // namespace

// The system drops the lock when the process ends, however it ends.
class Preferences::DirectoryLock {
 public:
  explicit DirectoryLock(const fs::path& directory)
      : descriptor_(::open((directory / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600)) {
    if (descriptor_ < 0) throw unwritable(directory, std::strerror(errno));
    fchmod(descriptor_, 0600);
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    close(descriptor_);
    throw StoreError(fmt::format("another copy of the game is using {}", directory.string()));
  }
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock() { close(descriptor_); }

 private:
  int descriptor_;
};

Preferences::Preferences(const fs::path& directory, Folder folder) : directory_(directory) {
  std::error_code error;
  const bool made = fs::create_directories(directory, error);
  if (error) throw unwritable(directory, error.message());
  if (made || folder == Folder::own) keep_private(directory);
  keep_private(directory / kFileName);
  lock_ = std::make_unique<DirectoryLock>(directory);

  try {
    try {
      open();
    } catch (const StoreError& failure) {
      if (!failure.damaged) throw;
      start_over(failure.what());
    }
    recall_untold();
  } catch (const StoreError& failure) {
    throw refusal(directory, failure);
  }
}

Preferences::~Preferences() = default;

void Preferences::open() {
  database_ = std::make_unique<Database>(directory_ / kFileName);
  // EXTRA also syncs the directory once the journal is gone, so that a power cut cannot undo a finished flush.
  database_->run("PRAGMA synchronous = EXTRA");
  database_->run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  // The journal takes its mode from the database.
  keep_private(directory_ / kFileName);
  if (database_->run("SELECT 1 FROM pragma_table_info('prefs') WHERE name IN ('key', 'value')").size() != 2) {
    throw StoreError("it holds some other table", true);
  }
  database_->each_row("SELECT key, value FROM prefs", {},
                      [this](Database::Row row) { values_[row[0]] = std::move(row[1]); });
  const std::vector<Database::Row> verdict = database_->run("PRAGMA integrity_check(1)");
  if (verdict.at(0).at(0) != "ok") throw StoreError("its pages are damaged", true);

  // A store that opens but cannot write would lose every save of the session: it writes once before play begins. The
  // write changes no value, but it is as durable as any other: a power cut in the middle of it must not cost the file.
  const int64_t version = std::stoll(database_->run("PRAGMA user_version").at(0).at(0));
  database_->set_patience(kLongPatience);
  database_->transaction([&] { database_->run(fmt::format("PRAGMA user_version = {}", version)); });
  database_->set_patience(Database::kPatience);
}

void Preferences::start_over(std::string_view reason) {
  database_.reset();
  const fs::path file = directory_ / kFileName;
  const fs::path kept_as = free_name_beside(file);
  // Noted before the move, so that a start which goes no further still leaves word of it for the next.
  std::vector<std::string> names = untold_names(directory_);
  names.push_back(kept_as.filename());
  note_untold(directory_, names);
  move_aside(file, kept_as);
  set_aside_ = kept_as;
  log_error(fmt::format("{} cannot be read ({}); it is kept as {}", kFileName, reason, kept_as.string()));
  for (const auto& [key, rescued] : values_) changed_.insert(key);
  open();
  flush();
}

void Preferences::recall_untold() {
  for (const std::string& name : untold_names(directory_)) {
    const fs::path file = directory_ / name;
    std::error_code unknown;
    if (fs::exists(fs::symlink_status(file, unknown))) untold_.push_back({file, restore_from(file)});
  }
  flush();
}

// Rows that this store holds already are newer than the set-aside's.
bool Preferences::restore_from(const fs::path& file) {
  bool read_any = false;
  try {
    Database damaged(file, Database::Access::untouched);
    damaged.each_row("SELECT key, value FROM prefs", {}, [&](Database::Row row) {
      read_any = true;
      if (values_.try_emplace(row[0], std::move(row[1])).second) changed_.insert(row[0]);
    });
  } catch (const StoreError& failure) {
    log_info(fmt::format("{} can be read no further: {}", file.string(), failure.what()));
  }
  return read_any;
}

void Preferences::told(const fs::path& file) {
  std::erase_if(untold_, [&](const SetAside& set_aside) { return set_aside.file == file; });
  std::vector<std::string> names;
  for (const SetAside& set_aside : untold_) names.push_back(set_aside.file.filename());
  try {
    note_untold(directory_, names);
  } catch (const StoreError& failure) {
    log_error(failure.what());
  }
}

void Preferences::set_patience(std::chrono::milliseconds patience) { database_->set_patience(patience); }

bool Preferences::has(std::string_view key) const { return values_.contains(key); }

std::string Preferences::get_string(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(fallback) : found->second;
}

int Preferences::get_int(std::string_view key, int fallback) const {
  return has(key) ? Json(get_string(key)).as_int() : fallback;
}

void Preferences::set_string(std::string_view key, std::string value) {
  const auto [entry, added] = values_.try_emplace(std::string(key));
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  changed_.emplace(key);
}

void Preferences::set_int(std::string_view key, int value) { set_string(key, std::to_string(value)); }

void Preferences::remove(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void Preferences::remove_all() {
  for (const auto& [key, value] : std::exchange(values_, {})) changed_.insert(key);
}

bool Preferences::flush() {
  if (changed_.empty()) return true;
  try {
    database_->transaction([this] { write_changes(); });
  } catch (const StoreError& failure) {
    log_error(fmt::format("could not save to {}: {}", directory_.string(), failure.what()));
    on_flush_failed.raise(failure.trouble);
    return false;
  }
  changed_.clear();
  return true;
}

void Preferences::write_changes() {
  for (const std::string& key : changed_) {
    if (const auto found = values_.find(key); found != values_.end()) {
      database_->run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, found->second});
    } else {
      database_->run("DELETE FROM prefs WHERE key = ?", {key});
    }
  }
}

Preferences& preferences() { return service<Preferences>(); }

}  // namespace engine
