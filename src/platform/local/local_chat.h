#pragma once

#include "engine/base/event.h"
#include "platform/chat/chat_service.h"

namespace reeflark {

// A chat that never leaves the process: the player reads their own lines, and whatever a test posts.
class LocalChat : public ChatService {
 public:
  using Interface = ChatService;

  // Raise it to post: channel, sender, text.
  engine::Event<const std::string&, const std::string&, const std::string&> on_post;
  // Raise it to cut every client off.
  engine::Event<> on_drop;
  // Off, a login is never answered, as over a network that has just gone.
  bool answers_logins = true;

  std::unique_ptr<ChatClient> make_client(ChatClient::Listener& listener) override;
};

}  // namespace reeflark
