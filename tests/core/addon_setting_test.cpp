/*
 * Checks how settings are defaulted, limited, applied to the device and written back. The tests
 * put raw text under addon_setting or call the setters, start the game, and compare the device or
 * the stored text with what is expected. What a start should find must be stored or put in launch
 * before it.
 */
#include "core/addon_setting.h"

#include "gameplay/game.h"
#include "online/addon.h"
#include "presentation/cam.h"
#include "support/game_test.h"

namespace reeflark {
namespace {

using Settings = GameTest;
using lang_type = stringFormat::lang_type;

// Compared as text, so the order of the entries, the spacing and the quotes around numbers count
// too.
constexpr const char* kDefaults =
    R"({"language":"0", "resolution":"0", "fps":"30", "vibrate":"true", "mute":"false", "tip":"1", "water":"0", )"
    R"("popup":"1", "damage":"true", "sound_sonar":"true", "volume":[ "1", "1", "1" ]})";

addon_setting& setting() { return *addon::ins->setting; }

TEST_F(Settings, MissingOrUnreadableOnesGiveTheDefaults) {
  // An empty text, JSON that breaks off, and sound JSON that is an array and not an object.
  for (const char* text : {"", "{\"fps\":", "[1]"}) {
    store("addon_setting", text);
    start();
    quit();
    EXPECT_EQ(stored("addon_setting"), kDefaults);
  }
}

TEST_F(Settings, ChangesAreClampedAppliedAndKeptOverARestart) {
  start();
  setting().set_resolution(3);
  setting().set_fps(120);
  setting().Set_volume(sound_group::bgm, 0.25F);
  setting().set_fast_upgrade(true);
  const std::string guid = setting().GUID_ID();
  // Another seed, so that an id drawn anew would be likely to differ and a match shows that it was
  // kept.
  launch.seed = 2;
  start();
  EXPECT_EQ(engine::device().resolution_divisor, 4);
  EXPECT_EQ(engine::device().target_frame_rate, 60);
  // fast_upgrade is not among the defaults; once set, it is written after them.
  EXPECT_THAT(stored("addon_setting"), testing::EndsWith(R"("volume":[ "1", "0.25", "1" ], "fast_upgrade":"true"})"));
  EXPECT_EQ(setting().GUID_ID(), guid);
}

TEST_F(Settings, TheFirstLanguageIsTheDevices) {
  // The region decides between the two forms of Chinese, and a language without a translation
  // falls back to English.
  const std::tuple<const char*, const char*, lang_type> cases[] = {{"ko", "KR", lang_type::kr},
                                                                   {"zh", "CN", lang_type::ch},
                                                                   {"zh", "TW", lang_type::tw},
                                                                   {"pt", "BR", lang_type::en}};
  for (const auto& locale : cases) {
    // Emptied in each round, or the language kept from the round before could hide the device's
    // own.
    store("addon_setting", "");
    launch.prepare_host = [&](engine::World&) {
      engine::device().language = std::get<0>(locale);
      engine::device().region = std::get<1>(locale);
    };
    start();
    EXPECT_EQ(addon_setting::language(), std::get<2>(locale));
    quit();
  }
}

TEST_F(Settings, TheOldPopupSwitchIsStillUnderstood) {
  store("addon_setting", R"({"popup":"False"})");
  start();
  EXPECT_EQ(setting().popup(), addon_setting::PopupType::half);
}

TEST_F(Settings, TheDarkScreensaverSlowsTheFrames) {
  start();
  game::ins->Start_Game(true);
  cam::ins->Set_Mod(cam::mode::screensaver_hideAll);
  EXPECT_EQ(engine::device().target_frame_rate, 10);
  cam::ins->Set_Mod(cam::mode::main);
  // The 30 is the default rate, which must come back when the screensaver ends.
  EXPECT_EQ(engine::device().target_frame_rate, 30);
}

}  // namespace
}  // namespace reeflark
