/*
 * Keeps the servers' data in one database and builds their JSON answers from it. call() routes a
 * game function by name to its handler, transfer() and notice() answer for two other servers, and
 * the add_ and set_ methods fill tables that those answers read. Much of the logic lies in the
 * tables' primary keys: INSERT OR IGNORE keeps the first row, REPLACE the last.
 */
#include "local_services/records.h"

#include "local_services/identity.h"

namespace reeflark::local_services {
namespace {

using engine::Json;

constexpr size_t kTransferCodeLength = 10;

// NOCASE on both code columns makes "Reef" and "REEF" one coupon, so that a player cannot use it
// once per spelling. AUTOINCREMENT never gives a deleted mail's id to a new one, so confirming old
// mail again cannot hit newer mail.
constexpr std::string_view kTables[] = {
    "keys(name TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "backups(player TEXT PRIMARY KEY, save TEXT NOT NULL)",
    "coupons(code TEXT PRIMARY KEY COLLATE NOCASE, items TEXT NOT NULL)",
    "redeemed(code TEXT COLLATE NOCASE, player TEXT, PRIMARY KEY(code, player))",
    "mail(id INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL, message TEXT NOT NULL, items TEXT NOT NULL)",
    "gifts(branch TEXT, number INTEGER, message TEXT NOT NULL, items TEXT NOT NULL, PRIMARY KEY(branch, number))",
    "bans(player TEXT PRIMARY KEY)",
    "transfers(player TEXT PRIMARY KEY, code TEXT NOT NULL, record TEXT NOT NULL)",
};

Json outcome(bool success) { return Json().set("success", success); }
// Text that does not parse becomes JSON null instead of an error.
Json parsed(const std::string& text) { return Json::parse(text).value_or(Json::null()); }

}  // namespace

Records::Records(const std::filesystem::path& file) : database_(file) {
  database_.transaction([this] {
    // An existing table is left as it is, so a changed column here does not reach an older
    // database.
    for (const std::string_view table : kTables) database_.run("CREATE TABLE IF NOT EXISTS " + std::string(table));
  });
}

std::string Records::key(std::string_view name, size_t length) {
  // Does nothing if the name has a key, so length counts only the first time: after key("game",
  // 15), asking for 20 characters still gives the 15.
  database_.run("INSERT OR IGNORE INTO keys VALUES(?, ?)", {name, random_code(length)});
  return database_.run("SELECT value FROM keys WHERE name = ?", {name}).at(0)[0];
}

Json Records::call(std::string_view function, const Json& request) {
  if (function == "userDataBackup") return backup(request);
  if (function == "userDataRestore") return restore(request);
  if (function == "confirmCoupon") return redeem_coupon(request);
  if (function == "getMailList") return list_mail(request);
  if (function == "confirmMail") return confirm_mail(request);
  if (function == "getBannedUser") return outcome(true).set("info", is_banned(request["userId"].as_string()) ? 0 : 1);
  return {};
}

Json Records::backup(const Json& request) {
  if (request["uid"].as_string().empty() || !request["data"].is_object()) return outcome(false);
  set_backup(request["uid"].as_string(), request["data"]);
  return outcome(true);
}

Json Records::restore(const Json& request) {
  const auto rows = database_.run("SELECT save FROM backups WHERE player = ?", {request["uid"].as_string()});
  return rows.empty() ? outcome(false) : outcome(true).set("detail", parsed(rows[0][0]));
}

Json Records::redeem_coupon(const Json& request) {
  const std::string& code = request["coupon"].as_string();
  const auto coupon = database_.run("SELECT items FROM coupons WHERE code = ?", {code});
  if (coupon.empty()) return outcome(false).set("detail", kCouponUnknown);
  // Checks and claims in one statement: RETURNING gives a row only if the insert took place, so no
  // row means that this player has used the code. An unknown code has been refused by now and is
  // not marked as used.
  const auto first_use =
      database_.run("INSERT OR IGNORE INTO redeemed VALUES(?, ?) RETURNING 1", {code, request["userId"].as_string()});
  if (first_use.empty()) return outcome(false).set("detail", kCouponUsed);
  return outcome(true).set("item", parsed(coupon[0][0]));
}

Json Records::list_mail(const Json& request) {
  Json mails = Json::array();
  for (const auto& row : database_.run("SELECT id, items, message FROM mail WHERE player = ? ORDER BY id",
                                       {request["userId"].as_string()})) {
    mails.append(Json().set("mailId", parsed(row[0])).set("item", parsed(row[1])).set("message", row[2]));
  }
  return Json().set("result", std::move(mails));
}

// Mail that is already gone is refused, so that a list fetched twice pays once.
Json Records::confirm_mail(const Json& request) {
  const std::vector<Json>& ids = request["mailId"].elements();
  // All ids are checked before any is deleted, so one missing mail refuses the whole request and
  // leaves the rest in place.
  for (const Json& id : ids) {
    if (database_.run("SELECT 1 FROM mail WHERE id = ?", {id.as_string()}).empty()) return outcome(false);
  }
  if (!request["isDel"].as_bool()) return outcome(true);
  database_.transaction([&] {
    for (const Json& id : ids) database_.run("DELETE FROM mail WHERE id = ?", {id.as_string()});
  });
  return outcome(true);
}

Json Records::transfer(const Json& request) {
  const auto refusal = [](int code) { return outcome(false).set("error", Json().set("code", code)); };
  const std::string& player = request["socialid"].as_string();
  if (player.empty() || !request["record"].is_object()) return refusal(kTransferUnreadable);
  if (is_banned(player)) return refusal(kTransferBanned);

  // The first request fixes both code and record; a later one stores nothing and gets the same
  // code back with "save" false.
  const auto stored = database_.run("INSERT OR IGNORE INTO transfers VALUES(?, ?, ?) RETURNING 1",
                                    {player, random_code(kTransferCodeLength), request["record"].compact_text()});
  const std::string code = database_.run("SELECT code FROM transfers WHERE player = ?", {player}).at(0)[0];
  return outcome(true).set("data", Json().set("passwd", code).set("save", !stored.empty()));
}

Json Records::notice() {
  Json document;
  // Gives each of the three branches a gift object even when the table has none for it.
  for (const char* branch : {"testermod", "godmod", "live"}) document.edit(branch).set("gift", Json::object());
  for (const auto& row : database_.run("SELECT branch, number, message, items FROM gifts ORDER BY number")) {
    Json& gift = document.edit(row[0]).edit("gift").edit(row[1]);
    for (const char* language : {"en", "kr", "jp", "ch", "tw"}) gift.edit("info").set(language, row[2]);
    gift.set("reward", parsed(row[3]));
  }
  return document;
}

void Records::add_coupon(std::string_view code, const Json& items) {
  // Replaces the items of an existing code but leaves its redeemed rows, so those who have used it
  // stay refused.
  database_.run("REPLACE INTO coupons VALUES(?, ?)", {code, items.compact_text()});
}

void Records::add_mail(std::string_view player, std::string_view message, const Json& items) {
  database_.run("INSERT INTO mail(player, message, items) VALUES(?, ?, ?)", {player, message, items.compact_text()});
}

void Records::add_gift(std::string_view branch, int number, std::string_view message, const Json& items) {
  database_.run("REPLACE INTO gifts VALUES(?, ?, ?, ?)",
                {branch, std::to_string(number), message, items.compact_text()});
}

void Records::set_banned(std::string_view player, bool banned) {
  // Either statement can be repeated: banning twice keeps one row, and unbanning a player who is
  // not banned deletes nothing.
  database_.run(banned ? "REPLACE INTO bans VALUES(?)" : "DELETE FROM bans WHERE player = ?", {player});
}

void Records::set_backup(std::string_view player, const Json& save) {
  database_.run("REPLACE INTO backups VALUES(?, ?)", {player, save.compact_text()});
}

bool Records::is_banned(std::string_view player) {
  return !database_.run("SELECT 1 FROM bans WHERE player = ?", {player}).empty();
}

}  // namespace reeflark::local_services
