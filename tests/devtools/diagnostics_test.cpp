/*
 * Exercises the developer tools inside a running game: memory reports around a clean-up, the
 * memory sampler, switches for time scale and frame rate, the test scenes and the cheats. Results
 * are read from report documents in the test directory, from the captured log or from the engine's
 * state. Tests that need another build or scene change launch and create the app anew.
 */
#include "devtools/diagnostics/frame_switches.h"
#include "devtools/diagnostics/tolvar_memory_logger.h"
#include "devtools/diagnostics/tolvar_runtime_memory_tracker.h"
#include "devtools/godmod.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/texture_ledger.h"
#include "engine/store/files.h"
#include "online/addon.h"
#include "online/addon_gc.h"
#include "player/player.h"
#include "support/game_test.h"

namespace reeflark {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

class DiagnosticsTest : public GameTest {
 protected:
  std::string report(const std::string& name) const {
    // A report that was not written reads as "missing", so a comparison fails with a clear text.
    return engine::read_file(directory.path() / ("profilerLog_" + name + ".txt")).value_or("missing");
  }

  std::string log;
  // Declared after log, so the capture ends before the string it appends to is destroyed.
  engine::LogCapture capture{[this](auto, std::string_view line) { log += line; }};
};

TEST_F(DiagnosticsTest, ACleanUpReportsTexturesBySizeAndObjectsByTypeAndSurvivesAnUnwritableFile) {
  start();
  auto& ledger = engine::service<engine::TextureLedger>();
  // The array keeps three entries alive, while the handle for "freed" is dropped at once and must
  // not be reported. The rest is 4 + 2 + 1 = 7 KB, and 7 / 1024 is the 0.0068359375 MB expected
  // below.
  const std::array held = {ledger.add("big", 4096), ledger.add("small", 1024), ledger.add("middling", 2048)};
  ledger.add("freed", 512);
  addon::ins->gc->memoryLogger = addon::ins->node().add<TolvarMemoryLogger>();
  addon::ins->gc->memoryLogger->RunProfiler = true;
  // The clock is set because report names contain the time. The extra half second keeps the stamp
  // clear of the boundary between two seconds.
  engine::device().unix_time = engine::DateTime{2024, 7, 3, 14, 5, 9}.to_unix() + 0.5;
  // A directory with this name, and something in it, makes one report impossible to write; the
  // others must still appear.
  create_directories(directory.path() / "profilerLog_20240703140509_objMemoryBeforeGC.txt" / "in the way");

  addon::ins->gc->GC();
  // The second set of reports is stamped two seconds after the first, 09 against 11, so the wait
  // has to reach past that.
  wait(2.5F);
  EXPECT_THAT(report("20240703140509_texMemoryBeforeGC"),
              testing::EndsWith("MB\nbig : \t\t4KB\nmiddling : \t\t2KB\nsmall : \t\t1KB\n"
                                "Total Texture Memory : 0.0068359375\n"));
  EXPECT_THAT(log, HasSubstr("cannot write"));
  EXPECT_THAT(
      report("20240703140511_objMemoryAfterGC"),
      ContainsRegex("^Total Alloc Memory : [1-9][0-9.]*MB/ .*\nreeflark::player : 1 +Total Mem : [0-9.e-]+MB\n"));
}

TEST_F(DiagnosticsTest, TheSamplerNamesItsCallersAndNeedsNoSetUp) {
  using Tracker = Tolvar::TolvarRuntimeMemoryTracker;
  start();
  Tracker::print_log();
  EXPECT_THAT(log, HasSubstr("Mem list NULL!"));
  // The call and __LINE__ must share one line, as the sampler reports the line of its caller.
  const int line = (Tracker::record(), __LINE__);
  Tracker::print_log();
  EXPECT_THAT(log, testing::EndsWith("kb] at line " + std::to_string(line) + " / "));
}

TEST_F(DiagnosticsTest, TheFrameSwitchesHoldTheirValuesUntilRemoved) {
  start();
  const int usual_rate = engine::device().target_frame_rate;
  engine::Node& holder = engine::world().scene().add_child("switches");
  holder.add<TimeScaleDebugHelper>().timeScale = 0.5F;
  holder.add<FrameDropper>();
  // Set after the switches were added, so the 5 seen one frame later shows that FrameDropper
  // enforces its value. On removal the rate returns to the one from before, not to this 60.
  engine::device().target_frame_rate = 60;
  frames();
  EXPECT_EQ(engine::world().time.scale, 0.5F);
  EXPECT_EQ(engine::device().target_frame_rate, 5);
  holder.destroy();
  frames();
  EXPECT_EQ(engine::world().time.scale, 1);
  EXPECT_EQ(engine::device().target_frame_rate, usual_rate);
}

TEST_F(DiagnosticsTest, QThrowsTheCratesFromWhereTheyStarted) {
  launch.build.Godmod = true;
  launch.scene = "force";
  // Builds the app with the changed launch settings; without start(), the game opens directly in
  // the named scene.
  app.emplace(launch);
  wait(1);
  const engine::Node& crate = *engine::world().scene().find("force/middle");
  const float rest = crate.position.y;
  const auto height_after_blast = [&] {
    engine::input().press_key("q");
    wait(0.3F);
    return crate.position.y;
  };
  const float first = height_after_blast();
  EXPECT_GT(first, rest + 1);
  wait(5);
  // Equality with the first height shows that the crates are put back before each blast. A blast
  // from where they had landed would give another result.
  EXPECT_EQ(height_after_blast(), first);
}

TEST_F(DiagnosticsTest, APlayersBuildHasNoTestScenesAndIgnoresCheats) {
  start();
  const auto progress = [] {
    player::ins->Save();
    // Works on a copy of the save and blanks its time, which may differ between two saves even
    // without any progress.
    return engine::Json(player::ins->json).set("time", {}).save_text();
  };
  const std::string before = progress();
  for (const auto cheat : {&godmod::Set_AllLvMax, &godmod::Quest_All, &godmod::Mastery_Max, &godmod::Relic_Max,
                           &godmod::Admob_off, &godmod::Set_AllSkin}) {
    (godmod::ins->*cheat)();
  }
  EXPECT_EQ(progress(), before);

  quit();
  launch.scene = "map";
  // The comma expression puts both creation and the first frames under the check, so it does not
  // matter which of them throws.
  EXPECT_THROW((app.emplace(launch), frames()), std::invalid_argument);
}

}  // namespace
}  // namespace reeflark
