/*
 * Carries the chat over MQTT. BrokerChat makes one BrokerClient per listener; connect() creates
 * the MQTT client, and service() pumps it and lets its news come back as Listener calls. The other
 * calls use broker_ unchecked, so connect() must have returned true before them. Channel and
 * sender travel in the topic and the payload is only the line, so both are read back from the
 * topic.
 */
#include "platform/chat/broker_chat.h"

#include <fmt/core.h>

#include <map>
#include <optional>

#include "engine/base/strings.h"
#include "engine/net/mqtt_client.h"

namespace reeflark {
namespace {

constexpr int kScriptedWaitMilliseconds = 20;

// In MQTT "/" parts topic levels, while "+" and "#" are wildcards, so a name with one of them
// would change the shape of the topic.
bool is_one_topic_level(std::string_view name) { return name.find_first_of("/+#") == std::string_view::npos; }

class BrokerClient : public ChatClient, engine::MqttClient::Listener {
 public:
  BrokerClient(ServiceSettings::Chat settings, int wait, ChatClient::Listener& listener)
      : settings_(std::move(settings)), wait_(wait), listener_(listener) {}

  bool connect(const Login& login) override {
    if (!is_one_topic_level(login.app_id + login.user_id)) return false;
    login_ = login;
    // The timeout is passed on in whole seconds, rounded down: 2500 ms becomes 2.
    const engine::MqttClient::Options options{settings_.host,    settings_.port,
                                              login.user_id,     settings_.password,
                                              settings_.ca_file, login.disconnect_timeout_ms / 1000};
    broker_.emplace(options, static_cast<engine::MqttClient::Listener&>(*this));
    return true;
  }

  void service() override {
    if (broker_) broker_->service(wait_);
  }

  // The "+" takes in every sender on the channel. The request number is kept until the broker's
  // answer, which carries only that number.
  void subscribe(const std::string& channel) override { asked_[broker_->subscribe(topic(channel, "+"))] = channel; }

  void publish(const std::string& channel, const std::string& text) override {
    broker_->publish(topic(channel, login_.user_id), text);
  }

  void disconnect() override { broker_->disconnect(); }

 private:
  std::string topic(std::string_view channel, std::string_view sender) const {
    return fmt::format("{}/{}/{}/{}", login_.app_id, login_.app_version, channel, sender);
  }

  void on_connected() override { listener_.OnConnected(); }
  void on_disconnected() override { listener_.OnDisconnected(); }

  void on_subscribed(int request, bool granted) override {
    // Extracting forgets the request, so a repeated or unknown number tells the listener nothing.
    if (const auto asked = asked_.extract(request)) listener_.OnSubscribed(asked.mapped(), granted);
  }

  void on_message(const std::string& full_topic, const std::string& payload) override {
    const std::vector<std::string_view> levels = engine::split(full_topic, '/');
    // A topic such as app/1/lobby/ann gives channel "lobby" and sender "ann"; one with more or
    // fewer levels is dropped.
    if (levels.size() == 4) listener_.OnGetMessage(std::string(levels[2]), std::string(levels[3]), payload);
  }

  ServiceSettings::Chat settings_;
  int wait_;
  ChatClient::Listener& listener_;
  Login login_;
  std::map<int, std::string> asked_;
  // Declared last and so destroyed first, while the members its callbacks use still exist.
  std::optional<engine::MqttClient> broker_;
};

}  // namespace

std::unique_ptr<ChatClient> BrokerChat::make_client(ChatClient::Listener& listener) {
  return std::make_unique<BrokerClient>(settings_, real_time_ ? 0 : kScriptedWaitMilliseconds, listener);
}

}  // namespace reeflark
