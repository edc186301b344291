// A SQLite file. Values are always bound, never pasted into a statement. Every failure throws StoreError.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::string& message, bool is_damaged = false)
      : std::runtime_error(message), damaged(is_damaged) {}

  bool damaged;  // the file is no database, or a corrupt one
};

class Database {
 public:
  using Row = std::vector<std::string>;
  using Values = std::initializer_list<std::string_view>;

  explicit Database(const std::filesystem::path& file);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // One statement, with a value for each "?".
  std::vector<Row> run(std::string_view sql, Values values = {});
  void each_row(std::string_view sql, Values values, const std::function<void(Row)>& take);
  // All of `work` reaches the disk, or none of it.
  void transaction(const std::function<void()>& work);

 private:
  [[noreturn]] void fail() const;

  sqlite3* connection_ = nullptr;
};

// Gives a database that cannot be read a name not yet taken, and returns that.
std::filesystem::path move_aside(const std::filesystem::path& file);

}  // namespace engine
