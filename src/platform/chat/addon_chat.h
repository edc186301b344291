#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/chat/chat_service.h"

namespace reeflark {

struct addon_sendbird_message {
  std::string id;  // empty for a status line or an operator's
  std::string nickname;
  std::string text;  // rich text
};

struct addon_sendbird_ban {
  std::string id;
  std::string nickname;

  bool operator==(const addon_sendbird_ban&) const = default;
};

// The chat: its connection, its latest lines, and the players whom this device has blocked.
class addon_chat : public engine::Component, ChatClient::Listener {
 public:
  enum class State { Disconnected, Connecting, Connected };

  struct ChatChannel {
    std::string Url;
    std::string Name;
  };

  static constexpr const char* KOREAN = "korean_android";  // shared by all rooms
  static constexpr const char* KOREAN_EVENT = "korean_event";
  static constexpr const char* GMONLY = "<GMONLY>";
  static constexpr const char* QNA = "#QNA";  // where players go by a random number
  static constexpr size_t list_ban_max = 100;

  State state = State::Disconnected;
  std::optional<ChatChannel> channel;  // once subscribed
  std::string currentChannelId;
  std::string room;
  int randomId = 0;
  int ver = 0;  // counts every line ever added
  size_t list_message_max = 40;
  std::vector<addon_sendbird_message> list_message;
  std::vector<addon_sendbird_ban> list_ban;

  bool isConnected() const { return state == State::Connected; }
  bool isConnecting() const { return state == State::Connecting; }
  std::string id() const;

  // Only a refusal is told as an error; an attempt that fails later ends in the line "Disconnected!".
  void Connect(std::function<void()> OnConnected, const std::function<void(const std::string&)>& OnConnectionError);
  void EnterChannel(const std::string& room_name, const std::string& channel_name);
  void Send(const std::string& message);
  void Disconnect();
  void Add_Text(std::string text, std::string sender = "", std::string nickname = "");

  bool Has_Ban(const std::string& sender) const;
  void Add_Ban(const std::string& sender, const std::string& nickname);
  void Remove_Ban(const std::string& sender);
  void Load();
  void Save() const;

  void start() override;
  void update() override;
  void on_pause(bool paused) override;
  void on_quit() override;

 private:
  void OnConnected() override;
  void OnDisconnected() override;
  void OnSubscribed(const std::string& channel_name, bool success) override;
  void OnGetMessage(const std::string& channel_name, const std::string& sender, const std::string& text) override;

  engine::Routine checkNetworkConnection();
  std::optional<std::string_view> room_on_the_wire() const;

  std::unique_ptr<ChatClient> chatClient;
  std::function<void()> _pendingOnConnected;
  bool networkState_passCheck = false;
  bool bans_loaded_ = false;
};

}  // namespace reeflark
