#pragma once

#include "online/transport/https_object.h"

namespace reeflark::Jorb {

// The transport of the game server's client.
class JorbHttpsObject : public HttpsObject {
 public:
  // The status is -1 without an answer or from 400 on; only 200 comes with a body.
  using ResponseDelegate = std::function<void(int id, int responseStatusCode, const std::string& resData)>;

  static JorbHttpsObject& Instance() { return instance_of<JorbHttpsObject>("JorbHttpsObject"); }
  static JorbHttpsObject* InstanceOrNull() { return engine::service<engine::Handle<JorbHttpsObject>>().get(); }

  int post(std::string url, std::string reqData, ResponseDelegate responseDelegate);
  int get(std::string url, ResponseDelegate responseDelegate);

 private:
  static Delivery delivery_to(ResponseDelegate responseDelegate);
};

// A transport that builds and reads the game server's forms itself. The game does not use it.
class OvHttpsObject : public HttpsObject {
 public:
  // Told the decrypted answer, or a text that starts with "request error".
  using ResponseDelegate = std::function<void(int id, const std::string& resData)>;

  static OvHttpsObject& Instance() { return instance_of<OvHttpsObject>("OvHttpsObject"); }

  std::string _reqUrl;
  std::string _serviceName = "jorbTest";
  std::string _okavoKey;

  int post(std::string ovFuncName, std::string reqPlainData, ResponseDelegate responseDelegate);

  // Takes the address and the key from the service settings.
  void wake() override;

 private:
  std::string read(const engine::HttpResponse& response) const;
};

}  // namespace reeflark::Jorb
