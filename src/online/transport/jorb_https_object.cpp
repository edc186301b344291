/*
 * Provides two transports over the shared request queue. One passes on a ready body and reports
 * status and text; the other encodes a game form and decrypts the answer. Both wrap the caller's
 * callback and return what addRequest gives, so kRefused can come back from either.
 */
#include "online/transport/jorb_https_object.h"

#include <fmt/core.h>

#include "online/service_settings.h"
#include "online/wire/game_form.h"
#include "online/wire/jorb_crypt.h"

namespace reeflark::Jorb {

int JorbHttpsObject::post(std::string url, std::string reqData, ResponseDelegate responseDelegate) {
  return addRequest(std::move(url), std::move(reqData), delivery_to(std::move(responseDelegate)));
}

int JorbHttpsObject::get(std::string url, ResponseDelegate responseDelegate) {
  return addRequest(std::move(url), std::nullopt, delivery_to(std::move(responseDelegate)));
}

HttpsObject::Delivery JorbHttpsObject::delivery_to(ResponseDelegate responseDelegate) {
  return [tell = std::move(responseDelegate)](int id, const engine::HttpResponse& response) {
    // A 200 passes on its body, a 204 gives 204 with an empty text, and a 404 gives -1 with an
    // empty text.
    if (tell) tell(id, response.ok() ? response.status : -1, response.status == 200 ? response.body : "");
  };
}

void OvHttpsObject::wake() {
  _reqUrl = https_url(service_settings().servers.game_host, "/");
  _okavoKey = service_settings().servers.game_key;
}

int OvHttpsObject::post(std::string ovFuncName, std::string reqPlainData, ResponseDelegate responseDelegate) {
  const GameForm form{_serviceName, std::move(ovFuncName), std::move(reqPlainData)};
  // The callback needs `this` for the key. It is stored in this object's own map.
  return addRequest(_reqUrl, form.encode(_okavoKey),
                    [this, tell = std::move(responseDelegate)](int id, const engine::HttpResponse& response) {
                      if (tell) tell(id, read(response));
                    });
}

std::string OvHttpsObject::read(const engine::HttpResponse& response) const {
  // The order matters: ok() is already false from 400 on, so the status test below is left with
  // answers such as 204.
  if (!response.ok()) return "request error : response == null";
  if (response.status != 200) return fmt::format("request error : response code == {}", response.status);
  if (response.body.empty()) return "request error : response length <= 0";
  return JorbUtil::JorbCrypt::AESDecrypt256(response.body, _okavoKey);
}

}  // namespace reeflark::Jorb
