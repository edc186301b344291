#include "engine/store/preferences.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "engine/base/log.h"
#include "engine/json/json.h"
#include "engine/scene/world.h"
#include "engine/store/database.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFileName = "prefs.db";

StoreError unwritable(const fs::path& directory, std::string_view reason) {
  return StoreError(fmt::format("cannot write to the data directory {}: {}", directory.string(), reason));
}

}  // namespace

// The system drops the lock when the process ends, however it ends.
class Preferences::DirectoryLock {
 public:
  explicit DirectoryLock(const fs::path& directory)
      : descriptor_(::open((directory / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600)) {
    if (descriptor_ < 0) throw unwritable(directory, std::strerror(errno));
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

Preferences::Preferences(const fs::path& directory) : directory_(directory) {
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) throw unwritable(directory, error.message());
  lock_ = std::make_unique<DirectoryLock>(directory);

  try {
    open();
  } catch (const StoreError& failure) {
    if (!failure.damaged) throw unwritable(directory, failure.what());
    start_over(failure.what());
  }
}

Preferences::~Preferences() = default;

void Preferences::open() {
  database_ = std::make_unique<Database>(directory_ / kFileName);
  // EXTRA also syncs the directory once the journal is gone, so that a power cut cannot undo a finished flush.
  database_->run("PRAGMA synchronous = EXTRA");
  database_->run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  if (database_->run("SELECT 1 FROM pragma_table_info('prefs') WHERE name IN ('key', 'value')").size() != 2) {
    throw StoreError("it holds some other table", true);
  }
  database_->each_row("SELECT key, value FROM prefs", {},
                      [this](Database::Row row) { values_[row[0]] = std::move(row[1]); });
  const std::vector<Database::Row> verdict = database_->run("PRAGMA integrity_check(1)");
  if (verdict.at(0).at(0) != "ok") throw StoreError("its pages are damaged", true);
}

void Preferences::start_over(std::string_view reason) {
  database_.reset();
  set_aside_ = move_aside(directory_ / kFileName);
  log_error(fmt::format("{} cannot be read ({}); it is kept as {}", kFileName, reason, set_aside_->string()));
  for (const auto& [key, rescued] : values_) changed_.insert(key);
  open();
  flush();
}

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
    on_flush_failed.raise();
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
