#include "core/build_markers.h"

#include "core/refresher.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "support/game_test.h"
#include "ui/ui.h"
#include "ui/ui_win.h"

namespace reeflark {
namespace {

class BuildMarkersTest : public GameTest {
 protected:
  static engine::Node* found(std::string_view name) { return engine::world().scene().find_descendant(name); }

  std::string log;
  engine::LogCapture capture{[this](auto, std::string_view line) { log.append(line).append("\n"); }};
};

// This program is the global edition whatever China_Build says: the China edition's objects go, its own stay.
TEST_F(BuildMarkersTest, EveryBuildIsTheGlobalEdition) {
  for (const bool china : {false, true}) {
    launch.build.China_Build = china;
    start();
    frames();
    EXPECT_FALSE(ui::ins->window->sendbird_china) << china;
    EXPECT_EQ(found("win_chat_china"), nullptr) << china;
    EXPECT_TRUE(ui::ins->window->sendbird_global) << china;
    EXPECT_TRUE(found("adverts")->active_self()) << china;
  }
}

// A debug tester build tells what it removes; other builds remove nothing and say nothing.
TEST_F(BuildMarkersTest, ATesterBuildRemovesTheCloudAutosave) {
  launch.build.Debug_Log = true;
  for (const bool tester : {false, true}) {
    launch.build.TesterMod = tester;
    log.clear();
    start();
    ui::ins->window->Open("win_setting");
    frames(2);
    EXPECT_EQ(found("win_setting")->find_descendant("autosave") != nullptr, !tester);
    EXPECT_TRUE(found("win_setting")->find_descendant("vibrate"));
    EXPECT_EQ(log.find("Tester Mode Destroying : setting\n") != std::string::npos, tester);
    EXPECT_EQ(log.find("Tester Mode") != std::string::npos, tester);
    Refresher::UI.raise();
    ui::ins->window->CloseAll();
    frames();
  }
}

}  // namespace
}  // namespace reeflark
