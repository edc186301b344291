// One connection to an MQTT broker. No call blocks, and the listener is told only from within service().
// A broker on another machine is always reached through verified TLS. Only live messages of UTF-8 text arrive.
#pragma once

#include <future>
#include <memory>
#include <string>

struct mosquitto;

namespace engine {

class MqttClient {
 public:
  struct Options {
    std::string host;
    int port = 0;  // the usual one
    std::string user;
    std::string password;
    std::string ca_file;  // asks for TLS on this machine too, and is trusted instead of the system's authorities
    int keep_alive_seconds = 60;
  };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void on_connected() = 0;
    // Once, and last: also for a connection that was refused or never came about.
    virtual void on_disconnected() = 0;
    virtual void on_subscribed(int request, bool granted) = 0;
    virtual void on_message(const std::string& topic, const std::string& payload) = 0;
  };

  MqttClient(Options options, Listener& listener);

  // Waits that long at most for something to happen.
  void service(int wait_milliseconds = 0);
  int subscribe(const std::string& topic);
  void publish(const std::string& topic, const std::string& payload);
  void disconnect();

 private:
  void install_callbacks();

  Listener& listener_;
  std::shared_ptr<mosquitto> connection_;
  std::future<bool> dialled_;
  bool ending_ = false;
  bool ended_ = false;
};

}  // namespace engine
