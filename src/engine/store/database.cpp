/*
 * Runs SQL on one SQLite connection and turns failures into StoreErrors that carry a cause to act
 * on. run() and transaction() are built on each_row(), which prepares, binds and steps a single
 * statement. fail() reads the error from the connection, so it has to be called before anything
 * else uses that connection. The functions at the end move a database file out of the way under a
 * name not yet taken.
 */
#include "engine/store/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <memory>

namespace engine {

namespace {

StoreTrouble trouble_of(int code, int system_error) {
  // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 & 0xFF
  // is 10, SQLITE_IOERR.
  switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return StoreTrouble::damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreTrouble::in_use;
    case SQLITE_READONLY: return StoreTrouble::read_only;
    case SQLITE_FULL: return StoreTrouble::full;
    // These say only that the system refused something; its own error number tells why.
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: return trouble_of_system_error(system_error);
    default: return StoreTrouble::other;
  }
}

// Every byte but the plain ones is escaped, so that no name can add a parameter of its own.
std::string untouched_uri(const std::filesystem::path& file) {
  // "my save.db" becomes "my%20save.db". A bare '?' or '#' would end the path early.
  std::string uri = "file:";
  for (const char byte : std::filesystem::absolute(file).string()) {
    if (std::isalnum(static_cast<unsigned char>(byte)) ||
        std::string_view("/._-").find(byte) != std::string_view::npos) {
      uri += byte;
    } else {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  // With immutable, SQLite takes no locks and ignores any journal, so the file must not change
  // while it is open.
  return uri + "?immutable=1";
}

}  // namespace

Database::Database(const std::filesystem::path& file, Access access) {
  // Plain sqlite3_open creates a missing file; the untouched way fails instead.
  const int opened = access == Access::untouched ? sqlite3_open_v2(untouched_uri(file).c_str(), &connection_,
                                                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                                                 : sqlite3_open(file.c_str(), &connection_);
  if (opened == SQLITE_OK) {
    set_patience(kPatience);
    return;
  }
  // SQLite can hand out a connection even when opening fails, and a throwing constructor runs no
  // destructor. It is closed only after fail() has read the message from it.
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(connection_, sqlite3_close);
  fail();
}

Database::~Database() { sqlite3_close(connection_); }

// How long SQLite retries on a locked database before it reports busy; zero or less means no
// waiting.
void Database::set_patience(std::chrono::milliseconds patience) {
  sqlite3_busy_timeout(connection_, static_cast<int>(patience.count()));
}

void Database::fail() const {
  const int code = sqlite3_extended_errcode(connection_);
  throw StoreError(sqlite3_errmsg(connection_), trouble_of(code, sqlite3_system_errno(connection_)));
}

// Only the first statement in sql is run; text after it is ignored.
void Database::each_row(std::string_view sql, Values values, const std::function<void(Row)>& take) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    fail();
  }
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

  int place = 0;
  for (const std::string_view value : values) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL instead of as empty
    // text.
    const char* bytes = value.empty() ? "" : value.data();
    // Parameters count from 1. SQLITE_STATIC makes no copy, so the bytes must last until the
    // statement is finalized, which happens before this function returns.
    if (sqlite3_bind_text64(statement, ++place, bytes, value.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK) fail();
  }

  int outcome = 0;
  while ((outcome = sqlite3_step(statement)) == SQLITE_ROW) {
    Row row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // NULL leaves the string empty, so callers cannot tell the two apart. The length is asked
      // for after the text, so it fits the converted form and keeps embedded zeros.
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
  // IMMEDIATE claims the write lock now, so waiting for another writer happens before any work. It
  // stands outside the try because SQLite refuses a nested BEGIN, and a rollback then would undo
  // the outer transaction.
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

std::filesystem::path free_name_beside(const std::filesystem::path& file) {
  std::filesystem::path free_name = std::filesystem::path(file) += ".unreadable";
  // For "save.db" it tries "save.db.unreadable", then "save.db.unreadable2", and so on.
  // symlink_status does not follow links, so a dangling link counts as taken too.
  for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(free_name)); ++number)
    free_name = std::filesystem::path(file) += fmt::format(".unreadable{}", number);
  return free_name;
}

// The journal goes along: it may be what a rescue by hand needs, and it must not be played into a new database.
void move_aside(const std::filesystem::path& file, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::rename(file, to, error);
  if (error) throw StoreError(fmt::format("cannot move {} aside: {}", file.string(), error.message()));
  // Ignored, since often there is no journal. The database moves first, so if that fails the two
  // stay together.
  std::error_code no_journal;
  std::filesystem::rename(std::filesystem::path(file) += "-journal", std::filesystem::path(to) += "-journal",
                          no_journal);
}

std::filesystem::path move_aside(const std::filesystem::path& file) {
  std::filesystem::path free_name = free_name_beside(file);
  move_aside(file, free_name);
  return free_name;
}

}  // namespace engine
