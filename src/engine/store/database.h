// A SQLite file. Values are always bound, never pasted into a statement. Every failure throws StoreError.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

// Why a file could not be read or written, as far as the system tells.
enum class StoreTrouble { other, damaged, in_use, read_only, full, not_a_file };

// What a failed call of the system, by its errno, says of the file.
StoreTrouble trouble_of_system_error(int system_error);

class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::string& message, StoreTrouble cause = StoreTrouble::other)
      : std::runtime_error(message), trouble(cause), damaged(cause == StoreTrouble::damaged) {}
  StoreError(const std::string& message, bool is_damaged)
      : StoreError(message, is_damaged ? StoreTrouble::damaged : StoreTrouble::other) {}

  StoreTrouble trouble;
  bool damaged;  // the file is no database, or a corrupt one
};

class Database {
 public:
  using Row = std::vector<std::string>;
  using Values = std::initializer_list<std::string_view>;

  // Another program may be reading the file (a backup, a sync tool), so every statement waits this long for its lock
  // before it fails as in use.
  static constexpr std::chrono::milliseconds kPatience{1000};

  // `untouched` reads the file as it lies, without locks and without playing a journal into it: for a file that has
  // been set aside, which nothing else writes.
  enum class Access { read_write, untouched };

  explicit Database(const std::filesystem::path& file, Access access = Access::read_write);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // One statement, with a value for each "?".
  std::vector<Row> run(std::string_view sql, Values values = {});
  void each_row(std::string_view sql, Values values, const std::function<void(Row)>& take);
  // All of `work` reaches the disk, or none of it.
  void transaction(const std::function<void()>& work);
  void set_patience(std::chrono::milliseconds patience);

 private:
  [[noreturn]] void fail() const;

  sqlite3* connection_ = nullptr;
};

// A name beside the database, for it once it cannot be read, that is not yet taken.
std::filesystem::path free_name_beside(const std::filesystem::path& file);
// Moves the database, with its journal, to that name. Throws StoreError.
void move_aside(const std::filesystem::path& file, const std::filesystem::path& to);
std::filesystem::path move_aside(const std::filesystem::path& file);

}  // namespace engine
