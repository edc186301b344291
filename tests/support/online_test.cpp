#include "support/online_test.h"

#include <fmt/core.h>

#include "app/stand_in_server.h"
#include "engine/store/files.h"
#include "ui/controls/hyper_text.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "ui/ui_loading.h"
#include "ui/ui_warning.h"

namespace reeflark {

void OnlineTest::start_at_rank(int rank) {
  // The save holds only a version and a rank. Five seconds are then let pass and the toast is
  // blanked, so that a test sees only messages it caused itself.
  start(fmt::format(R"({{"version":"{}", "character":{{"base":{{"rank":"{}"}}}}}})", launch.build.Version, rank));
  wait(5);
  clear_toast();
}

void OnlineTest::server(const std::string& command) { StandInServer::running()->run(command); }

void OnlineTest::serve(std::function<Reply(const Request&)> answer) {
  const auto certificate = local_services::Certificate::ensure(directory.path(), "test", "IP:127.0.0.1");
  listener_.emplace(0, certificate, [this, answer = std::move(answer)](const Request& request) {
    // The lock is held while the answer is made, so answers run one at a time, and an answer must
    // not call take_requests(), which takes the same lock.
    const std::lock_guard lock(requests_lock_);
    requests_.push_back(request);
    return answer(request);
  });

  // The listener was given port 0, which lets the system pick a free one, so the real port is
  // known only now.
  const std::string host = fmt::format("127.0.0.1:{}", listener_->port());
  engine::Json servers;
  for (const char* name : {"clock_host", "clock_host_secondary", "game_host", "notice_host", "transfer_host"}) {
    servers.set(name, host);
  }
  servers.set("transfer_host_development", host + "/development").set("ca_file", "test.pem");
  servers.set("game_key", kGameKey).set("partner_save_key", kPartnerKey).set("transfer_key", kTransferKey);
  const engine::Json settings = engine::Json().set("servers", servers).set("player", engine::Json().set("id", "ann"));
  launch.services_file = directory.path() / "services.json";
  engine::write_file(launch.services_file, settings.compact_text());
}

std::vector<OnlineTest::Request> OnlineTest::take_requests() {
  const std::lock_guard lock(requests_lock_);
  // Hands the list over and leaves an empty one, so no request is returned twice.
  return std::exchange(requests_, {});
}

void OnlineTest::settle() {
  ASSERT_TRUE(wait_until([] { return ui::ins->loading->num_loadRequest() == 0; }, 150));
  frames(2);
}

std::string OnlineTest::toast() { return ui::ins->alert->myText->text(); }

void OnlineTest::clear_toast() { ui::ins->alert->myText->set_text(""); }

std::string OnlineTest::dialog() { return ui::ins->warning->isOpened() ? ui::ins->warning->text_info->text() : ""; }

void OnlineTest::agree() {
  ASSERT_TRUE(ui::ins->warning->isOpened());
  ui::ins->warning->Agree();
}

std::string OnlineTest::text(std::string_view code, const TextArgs& options) {
  return stringFormat::get_language(code, options);
}

}  // namespace reeflark
