/*
 * Sends encrypted requests from a queue, one after another, and reports each outcome to its
 * callback. RequestAsync adds to the queue and starts Proccessor if it is idle; that runs
 * RequestProccess until the queue is empty. CheckNetwork goes around the queue with an empty,
 * unencrypted body. The routines run on runner_, so OnCreated must come before any request.
 */
#include "online/transfer/network_manager.h"

#include <algorithm>

#include "core/my_debug.h"
#include "engine/host/device.h"
#include "engine/net/web.h"
#include "online/service_settings.h"
#include "online/wire/encrypt_utility.h"

namespace reeflark::Network {
namespace {

constexpr float kSecondsBetweenTries = 1;

EncryptUtility cipher() { return EncryptUtility(service_settings().servers.transfer_key); }

}  // namespace

void NetworkManager::OnCreated() {
  runner_ = engine::world().persistent().add_child(std::string(kTypeName)).add<engine::Component>();
}

void NetworkManager::OnDestroy() {
  if (!runner_) return;
  // The queue's routines use this object's members, so they must stop before it goes away.
  runner_->stop_routines();
  runner_->node().destroy();
}

void NetworkManager::RequestAsync(std::string url, std::string jsonData, NetworkDelegate callback) {
  requestQueue.push_back({_packetNumber++, std::move(url), std::move(jsonData), std::move(callback)});
  // A second processor would send the same head of the queue again and remove an entry that is not
  // its own.
  if (!processor_.running()) processor_ = runner_->start_routine(Proccessor());
}

engine::Routine NetworkManager::Proccessor() {
  while (!requestQueue.empty()) co_await RequestProccess();
}

engine::Routine NetworkManager::RequestProccess() {
  // A copy, because the entry is removed from the queue before its callback is called.
  const RequestInfo info = requestQueue.front();
  // Encrypted once, so the repeated tries send the same body.
  const engine::HttpRequest request = GetRequest(info.url, cipher().Encrypt(info.jsonData));
  Response outcome;
  for (int i = 0; i < REQUEST_COUNT; ++i) {
    engine::HttpResponse answer;
    co_await engine::web().fetch(request, &answer);
    // Each failed try overwrites outcome, so after three failures the callback gets the reason of
    // the last.
    if (GetResponse(answer, info.number, true, outcome)) break;
    co_await engine::seconds(kSecondsBetweenTries);
  }
  requestQueue.pop_front();
  if (info.callback) info.callback(outcome.result, outcome.resData);
}

void NetworkManager::CheckNetwork(std::string url, std::function<void(bool)> callback) {
  runner_->start_routine(CheckConnect(std::move(url), std::move(callback)));
}

// The arguments are taken by value because the routine outlives the call that started it. Any ok
// answer counts as reached, whatever its body. The callback must not be empty: it is called
// without a test.
engine::Routine NetworkManager::CheckConnect(std::string url, std::function<void(bool)> callback) {
  bool reached = false;
  for (int i = 0; i < REQUEST_COUNT && !reached; ++i) {
    engine::HttpResponse answer;
    co_await engine::web().fetch(GetRequest(url, ""), &answer);
    reached = answer.ok();
    if (!reached) co_await engine::seconds(kSecondsBetweenTries);
  }
  callback(reached);
}

engine::HttpRequest NetworkManager::GetRequest(std::string url, std::string reqData) {
  // The body is Base64, but the server expects to be told JSON.
  return {std::move(url),
          std::move(reqData),
          {"Content-Type: application/json; charset=UTF-8", "Lang: " + GetLanguageCode()},
          _timeout};
}

std::string NetworkManager::GetLanguageCode() {
  constexpr std::string_view kKnown[] = {"nl", "fr", "de", "id", "it", "ja", "ko", "pt", "es", "th", "vi", "hi"};
  const engine::Device& device = engine::device();
  // Tested before the list, which has no Chinese entry. Otherwise "fr" stays "fr", and a language
  // that is not listed, such as "sv", becomes "en".
  if (device.reads_traditional_chinese()) return "zh-TW";
  return std::ranges::count(kKnown, device.language) > 0 ? device.language : "en";
}

// Despite its name, `request` is the server's answer. An ok status is not enough: an empty or
// undecryptable body also fails the try, with "response data is null" as the reason.
bool NetworkManager::GetResponse(const engine::HttpResponse& request, int num, bool useEncrypt, Response& response) {
  std::string text = request.ok() ? GetResponseData(request, useEncrypt) : "";
  if (!text.empty()) {
    response = {Result::Success, std::move(text)};
    return true;
  }
  const std::string reason = request.ok() ? "response data is null" : request.error;
  response = {Result::ProtocolError, fmt::format("Response Failed[{}] - {}", request.status, reason)};
  MyDebug::Log(fmt::format("Transfer request {}: {}", num, response.resData));
  return false;
}

std::string NetworkManager::GetResponseData(const engine::HttpResponse& request, bool useEncrypt) {
  if (request.body.empty() || !useEncrypt) return request.body;
  try {
    // A missing value and an invalid_argument both end as empty text, which GetResponse treats as
    // a failed try.
    return cipher().Decrypt(request.body).value_or("");
  } catch (const std::invalid_argument& failure) {
    engine::log_error(fmt::format("response decrypt exception : {}", failure.what()));
    return {};
  }
}

}  // namespace reeflark::Network
