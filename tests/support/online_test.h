#pragma once

#include <mutex>

#include "core/text_args.h"
#include "engine/json/json.h"
#include "local_services/tls_listener.h"
#include "support/game_test.h"

namespace reeflark {

// The whole game with its stand-in server, or with a server of the test's own.
class OnlineTest : public GameTest {
 protected:
  using Request = local_services::TlsListener::Request;
  using Reply = local_services::TlsListener::Reply;

  // Those of the cipher vectors.
  static constexpr const char* kGameKey = "TestServerKeyAb";
  static constexpr const char* kPartnerKey = "TestSaveKy";
  static constexpr const char* kTransferKey = "test-transfer-16";

  OnlineTest() { launch.offline = false; }
  ~OnlineTest() override { quit(); }

  // Signed in, with the first poll of the game server over and done.
  void start_at_rank(int rank);
  static void server(const std::string& command);

  // Before starting: every host leads to `answer`, which runs on another thread while the frame waits.
  void serve(std::function<Reply(const Request&)> answer);
  // Those that came since the last call.
  std::vector<Request> take_requests();

  // Lets every request be answered and the loading overlay clear.
  void settle();
  // The latest toast, and the top dialog, as text; empty when there is none.
  static std::string toast();
  static std::string dialog();
  static void clear_toast();
  static void agree();
  static std::string text(std::string_view code, const TextArgs& options = {});

 private:
  std::mutex requests_lock_;
  std::vector<Request> requests_;
  std::optional<local_services::TlsListener> listener_;
};

}  // namespace reeflark
