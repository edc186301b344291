#pragma once

#include <memory>
#include <string>

namespace reeflark {

// One connection to the chat. Its listener is told only from within service().
class ChatClient {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnConnected() = 0;
    virtual void OnDisconnected() = 0;
    virtual void OnSubscribed(const std::string& channel_name, bool success) = 0;
    virtual void OnGetMessage(const std::string& channel_name, const std::string& sender, const std::string& text) = 0;
  };

  struct Login {
    std::string app_id;
    std::string app_version;
    std::string user_id;
    int disconnect_timeout_ms = 0;
  };

  virtual ~ChatClient() = default;

  // Whether the attempt has started.
  virtual bool connect(const Login& login) = 0;
  virtual void service() = 0;
  virtual void subscribe(const std::string& channel) = 0;
  // Reaches every subscriber, this one too.
  virtual void publish(const std::string& channel, const std::string& text) = 0;
  virtual void disconnect() = 0;
};

class ChatService {
 public:
  virtual ~ChatService() = default;
  virtual std::unique_ptr<ChatClient> make_client(ChatClient::Listener& listener) = 0;
};

}  // namespace reeflark
