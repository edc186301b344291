/*
 * Turns a request into a reply: answer() picks a handler by method and path, and Records supplies
 * most of the content. The game and transfer handlers decrypt the body, pass its JSON on and
 * encrypt the answer; the clock and the notice go out as plain text. An unreadable body gets 400,
 * an unknown path or function 404.
 */
#include "local_services/endpoints.h"

#include <fmt/core.h>

#include "online/wire/encrypt_utility.h"
#include "online/wire/game_form.h"
#include "online/wire/jorb_crypt.h"

namespace reeflark::local_services {
namespace {

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

bool is_clock_path(std::string_view path) {
  return (path.starts_with("/app/google/") || path.starts_with("/google/")) && path.ends_with(".php");
}

}  // namespace

// Reads the keys through the parameter, since records_ is declared after them and not yet bound.
Endpoints::Endpoints(Records& records)
    : game_key(records.key("game", 15)), transfer_key(records.key("transfer", 16)), records_(records) {}

Endpoints::Reply Endpoints::answer(const Request& request, double now) {
  if (request.is_post && request.path == "/") return game_function(request.body);
  if (request.is_post && request.path == "/saveoriginal") return transfer(request.body);
  // Ends every other POST, so the paths below answer only other methods.
  if (request.is_post) return {.status = kNotFound};
  if (is_clock_path(request.path)) return clock(now);
  if (request.path == "/notice.pf/serviceNotice/reefLark.json") return {.body = records_.notice().compact_text()};
  return {.status = kNotFound};
}

Endpoints::Reply Endpoints::clock(double now) const {
  const std::string notice = new_app_notice ? fmt::format("/{}", *new_app_notice) : "";
  // A time of 12.5, state 0 and notice 3 give "12.500/0/3"; without a notice, "12.500/0".
  return {.body = fmt::format("{:.3f}/{}{}", now, update_state, notice)};
}

Endpoints::Reply Endpoints::game_function(const std::string& body) {
  const std::optional<GameForm> form = GameForm::decode(body, game_key);
  if (!form || form->service != "reefLark") return {.status = kBadRequest};
  const engine::Json answer = records_.call(form->function, json_object(form->json));
  if (!answer.exists()) return {.status = kNotFound};
  return {.body = JorbUtil::JorbCrypt::AESEncrypt256(answer.compact_text(), wrong_keys ? transfer_key : game_key)};
}

Endpoints::Reply Endpoints::transfer(const std::string& body) {
  std::optional<std::string> request;
  try {
    // Decrypt can fail in two ways, by exception or by an empty optional; both mean 400.
    request = EncryptUtility(transfer_key).Decrypt(body);
  } catch (const std::invalid_argument&) {
    return {.status = kBadRequest};
  }
  if (!request) return {.status = kBadRequest};
  const engine::Json answer = records_.transfer(json_object(*request));
  return {.body = EncryptUtility(wrong_keys ? game_key : transfer_key).Encrypt(answer.compact_text())};
}

}  // namespace reeflark::local_services
