#pragma once

#include "online/service_settings.h"
#include "platform/chat/chat_service.h"

namespace reeflark {

// The chat through an MQTT broker. A line goes to <app>/<version>/<channel>/<sender>, so the broker's access list is
// what stops one player from speaking as another.
class BrokerChat : public ChatService {
 public:
  // A game on a virtual clock would outrun the broker, so each of its frames waits a little for news.
  BrokerChat(ServiceSettings::Chat settings, bool real_time) : settings_(std::move(settings)), real_time_(real_time) {}

  std::unique_ptr<ChatClient> make_client(ChatClient::Listener& listener) override;

 private:
  ServiceSettings::Chat settings_;
  bool real_time_;
};

}  // namespace reeflark
