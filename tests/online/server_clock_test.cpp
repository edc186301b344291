/*
 * Checks the add-on that asks the server for the time and for a verdict on the game's version.
 * Connect() starts a round of requests, and its results show in the connection, the date, the
 * running events and the dialogs. The first test serves the answers itself to watch which paths
 * are asked, while the others steer the server by commands.
 */
#include <fmt/core.h>

#include "data/data.h"
#include "data/data_events.h"
#include "online/addon.h"
#include "online/addon_www.h"
#include "support/online_test.h"
#include "ui/ui.h"
#include "ui/ui_warning.h"
#include "ui/ui_win.h"
#include "ui/ui_win_base.h"

namespace reeflark {
namespace {

using testing::ElementsAre;

class ServerClockTest : public OnlineTest {
 protected:
  static addon_www& www() { return *addon::ins->www; }

  void poll(bool alert = false) {
    // With alert set a failure is told in a toast, and without it nothing is shown.
    www().Connect(alert, false);
    frames(5);
  }

  std::vector<std::string> paths_asked() {
    std::vector<std::string> paths;
    for (const Request& request : take_requests()) paths.push_back(request.path);
    return paths;
  }
};

TEST_F(ServerClockTest, RemembersTheAddressThatAnsweredUntilAllFail) {
  launch.build.Version = 1.5F;
  // Atomic, so that the handler can read it while the test changes it, even from another thread.
  std::atomic<bool> secondary_up = true;
  serve([&](const Request& request) {
    return request.path.starts_with("/google") && secondary_up ? Reply{.body = "1767225599.75/0"} : Reply{};
  });
  start_at_rank(0);
  EXPECT_THAT(paths_asked(), ElementsAre("/app/google/1.500.php", "/google/1.500.php"));
  // The time served is a quarter of a second before 2026 in UTC, so rounding it up would give the
  // wrong day.
  EXPECT_EQ(www().date(), 20251231);

  wait(addon_www::COOLTIME);
  EXPECT_THAT(paths_asked(), ElementsAre("/google/1.500.php"));

  secondary_up = false;
  clear_toast();
  poll();
  // When the remembered address fails, the round starts again from the first one, so /google is
  // asked twice.
  EXPECT_THAT(paths_asked(), ElementsAre("/google/1.500.php", "/app/google/1.500.php", "/google/1.500.php"));
  EXPECT_FALSE(www().isConnected());
  // 10101 reads as year 1, month 1, day 1, the date while no time is known.
  EXPECT_EQ(www().date(), 10101);
  EXPECT_EQ(toast(), "");
  poll(true);
  EXPECT_EQ(toast(), text("alert_www_connect"));
}

TEST_F(ServerClockTest, VerdictsAskOnceAndAHardOneWithholdsEvents) {
  start_at_rank(0);
  const data_events_element* event = data::ins->events->list.front();
  // The clock is set to the event's first day, so the event has to be among the running ones.
  server(fmt::format("time {}", engine::DateTime{2030, event->date_start.month, event->date_start.day, 1}.to_unix()));
  server("version soft");
  poll();
  EXPECT_THAT(www().events, testing::Contains(event));
  EXPECT_EQ(dialog(), text("warning_addon_www_version"));
  ui::ins->warning->Close();

  server("version hard");
  poll();
  // A hard verdict leaves the connection up and takes only the events away. The dialog was shown
  // for the soft one and does not come again.
  EXPECT_TRUE(www().isConnected());
  EXPECT_TRUE(www().events.empty());
  EXPECT_EQ(dialog(), "");
}

TEST_F(ServerClockTest, EachNewAppNoticeShowsOnceOnADevice) {
  const auto shows_notice = [&](int number) {
    // Each call starts the game anew, so the number that keeps 3 from showing twice has to outlast
    // a run.
    start_at_rank(0);
    server(fmt::format("version none {}", number));
    poll();
    www().cooltime = 0;
    frames();
    return dialog() == text("warning_okavo_new_app");
  };
  EXPECT_TRUE(shows_notice(3));
  EXPECT_FALSE(shows_notice(3));
  // The number only has to differ from the last one: 2 shows although 3 came before it.
  EXPECT_TRUE(shows_notice(2));
  agree();
  EXPECT_TRUE(ui::ins->window->find("win_okavoSave")->node().active());
}

}  // namespace
}  // namespace reeflark
