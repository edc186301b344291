#include "engine/store/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <memory>

namespace engine {

Database::Database(const std::filesystem::path& file) {
  if (sqlite3_open(file.c_str(), &connection_) == SQLITE_OK) return;
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(connection_, sqlite3_close);
  fail();
}

Database::~Database() { sqlite3_close(connection_); }

void Database::fail() const {
  const int code = sqlite3_errcode(connection_);
  throw StoreError(sqlite3_errmsg(connection_), code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

void Database::each_row(std::string_view sql, Values values, const std::function<void(Row)>& take) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    fail();
  }
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

  int place = 0;
  for (const std::string_view value : values) {
    const char* bytes = value.empty() ? "" : value.data();
    if (sqlite3_bind_text64(statement, ++place, bytes, value.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK) fail();
  }

  int outcome = 0;
  while ((outcome = sqlite3_step(statement)) == SQLITE_ROW) {
    Row row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      if (text) row[column].assign(text, sqlite3_column_bytes(statement, column));
    }
    take(std::move(row));
  }
  if (outcome != SQLITE_DONE) fail();
}

std::vector<Database::Row> Database::run(std::string_view sql, Values values) {
  std::vector<Row> rows;
  each_row(sql, values, [&](Row row) { rows.push_back(std::move(row)); });
  return rows;
}

void Database::transaction(const std::function<void()>& work) {
  run("BEGIN IMMEDIATE");
  try {
    work();
    run("COMMIT");
  } catch (...) {
    // SQLite may have rolled back already; then this fails, harmlessly.
    sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// The journal goes along: it may be what a rescue by hand needs, and it must not be played into a new database.
std::filesystem::path move_aside(const std::filesystem::path& file) {
  std::filesystem::path free_name = std::filesystem::path(file) += ".unreadable";
  for (int number = 2; std::filesystem::exists(free_name); ++number)
    free_name = std::filesystem::path(file) += fmt::format(".unreadable{}", number);
  std::filesystem::rename(file, free_name);
  std::error_code no_journal;
  std::filesystem::rename(std::filesystem::path(file) += "-journal", std::filesystem::path(free_name) += "-journal",
                          no_journal);
  return free_name;
}

}  // namespace engine
