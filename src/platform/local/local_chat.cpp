/*
 * Connects chat clients within one process. Publishing raises the shared chat's on_post, and a
 * client subscribed to that channel queues the line for its listener. Listener calls wait in
 * notices_ until service() runs, so connect, subscribe and publish never call the listener
 * themselves.
 */
#include "platform/local/local_chat.h"

#include <set>
#include <utility>

namespace reeflark {
namespace {

class LocalClient : public ChatClient, public engine::Object {
 public:
  LocalClient(LocalChat& chat, Listener& listener) : chat_(chat), listener_(listener) {
    chat.on_post.add(this, &LocalClient::receive);
    chat.on_drop.add(this, &LocalClient::disconnect);
  }

  bool connect(const Login& login) override {
    user_id_ = login.user_id;
    // With answers_logins off, connect still returns true but OnConnected is never queued.
    if (chat_.answers_logins) notices_.emplace_back([this] { listener_.OnConnected(); });
    return true;
  }

  void service() override {
    // The queue is taken out before it is walked, so a notice that subscribes or publishes adds to
    // a fresh one, heard at the next service(), and doesn't grow the vector under the loop.
    for (const auto& notice : std::exchange(notices_, {})) notice();
  }

  void subscribe(const std::string& channel) override {
    channels_.insert(channel);
    notices_.emplace_back([this, channel] { listener_.OnSubscribed(channel, true); });
  }

  void publish(const std::string& channel, const std::string& text) override {
    chat_.on_post.raise(channel, user_id_, text);
  }

  void disconnect() override {
    channels_.clear();
    // Replaces the queue: lines and confirmations still waiting are dropped, and OnDisconnected is
    // all that is left to hear.
    notices_ = {[this] { listener_.OnDisconnected(); }};
  }

 private:
  void receive(const std::string& channel, const std::string& sender, const std::string& text) {
    if (channels_.contains(channel))
      notices_.emplace_back([=, this] { listener_.OnGetMessage(channel, sender, text); });
  }

  LocalChat& chat_;
  Listener& listener_;
  std::string user_id_;
  std::set<std::string> channels_;
  std::vector<std::function<void()>> notices_;
};

}  // namespace

std::unique_ptr<ChatClient> LocalChat::make_client(ChatClient::Listener& listener) {
  return std::make_unique<LocalClient>(*this, listener);
}

}  // namespace reeflark
