#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/singleton.h"
#include "engine/json/json.h"
#include "engine/net/http.h"

namespace reeflark::Network {

enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct Response {
  Result result = Result::ProtocolError;
  std::string resData;  // the decrypted reply, or what went wrong
};

using NetworkDelegate = std::function<void(Result result, const std::string& text)>;

// The shapes of bodies that carry anything, or nothing.
using JsonDictionary = engine::Json;
using RequestEmpty = JsonDictionary;
using ResponseEmpty = JsonDictionary;

struct RequestInfo {
  int number = 0;
  std::string url;
  std::string jsonData;
  NetworkDelegate callback;
};

// The client of the transfer server: encrypted JSON, one request at a time, three tries each.
class NetworkManager : public Singleton<NetworkManager> {
 public:
  static constexpr std::string_view kTypeName = "NetworkManager";
  static constexpr int _timeout = 30;
  static constexpr int REQUEST_COUNT = 3;

  engine::Event<> Failed;  // for its listeners to raise: the client itself reports through the callbacks

  // The callback is told exactly once, on a later frame.
  void RequestAsync(std::string url, std::string jsonData, NetworkDelegate callback);
  void CheckNetwork(std::string url, std::function<void(bool)> callback);

  static engine::HttpRequest GetRequest(std::string url, std::string reqData);
  static std::string GetLanguageCode();
  // True when the try has delivered a reply.
  static bool GetResponse(const engine::HttpResponse& request, int num, bool useEncrypt, Response& response);
  // Empty unless there is an authentic reply.
  static std::string GetResponseData(const engine::HttpResponse& request, bool useEncrypt);

  void OnCreated() override;
  void OnDestroy() override;

 private:
  engine::Routine Proccessor();
  engine::Routine RequestProccess();
  static engine::Routine CheckConnect(std::string url, std::function<void(bool)> callback);

  engine::Handle<engine::Component> runner_;  // owns the routines
  engine::RoutineHandle processor_;
  std::deque<RequestInfo> requestQueue;  // the request in flight stays at its head
  int _packetNumber = 0;
};

}  // namespace reeflark::Network
