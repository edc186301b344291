/*
 * Checks how a game is written, read back, refused and migrated. A JSON text enters either through
 * start, as the stored save of a new launch, or through LoadCloud into a running game; the tests
 * then compare the game's document or the keys in the preferences. Launches within one test share
 * the same preferences, so what one leaves behind is there for the next. expect_holds looks only
 * at what the expected JSON names, which lets a test state just the values it is about.
 */
#include <fmt/core.h>

#include "core/addon_setting.h"
#include "core/refresher.h"
#include "engine/store/preferences.h"
#include "online/addon.h"
#include "player/player_refiner.h"
#include "player/player_test.h"

namespace reeflark {
namespace {

using engine::Json;

// An unreadable literal throws in value() instead of passing as an empty document.
Json parsed(std::string_view text) { return Json::parse(text).value(); }

// Objects may hold more members, and arrays more elements at their end.
void expect_holds(const Json& actual, const Json& expected, const std::string& path = "") {
  EXPECT_EQ(actual.as_string(), expected.as_string()) << path;
  // The walk follows the expected side only. The path grows with it, so a failure names its spot,
  // such as /ship/base/place.
  for (const auto& [key, value] : expected.members()) expect_holds(actual[key], value, fmt::format("{}/{}", path, key));
  for (int i = 0; i < std::ssize(expected.elements()); ++i) {
    expect_holds(actual[i], expected[i], fmt::format("{}/{}", path, i));
  }
}

class Save : public PlayerTest {
 protected:
  // No frame runs in between, so no clock moves.
  static Json load_and_save(const std::string& text) {
    EXPECT_TRUE(me().LoadCloud(text));
    Json saved = document();
    // Both entries depend on when the save is made, and would make two saves of the same state
    // differ.
    saved.remove("savetime");
    saved.edit("time").remove("saved");
    return saved;
  }
};

TEST_F(Save, EverySectionComesBackAsStoredInBothDimensions) {
  start();
  for (const int dimension : {0, 1}) {
    Json original = parsed(fixture("saves/every_section.json"));
    // Overwrites the fixture's current dimension, so the same sections are loaded once from each
    // side.
    original.edit("dimension").set("current", dimension);

    const Json first = load_and_save(original.save_text());
    expect_holds(first, original);
    // Stricter than the check above: the second round must give the same text to the letter, which
    // also catches added members and a changed order.
    EXPECT_EQ(load_and_save(first.save_text()).save_text(), first.save_text());
  }
}

TEST_F(Save, TheStoredTextEndsWithTheHubsOwnKeys) {
  start();
  me().Save();
  // MatchesRegex has to match the entire text, so this fixes the first key and the order of the
  // last three. The time of day takes eight characters, as in 12:30:05.
  EXPECT_THAT(stored("player_data"),
              testing::MatchesRegex(R"(\{"currency":\{"cur_gold":"0", .*, "version":"1\.4", )"
                                    R"("savetime":"06/15/2025 [0-9:]{8}", "share_state":"0"\})"));
}

TEST_F(Save, QuittingBeforeTheLoadLeavesTheStoredSaveAlone) {
  const std::string save = fixture("saves/early.json");
  store("player_data", save);
  // Creates the app without the rest of start(), so quit() meets a player that has not loaded.
  // Saving at that point would replace the stored game with an empty one.
  app.emplace(launch);
  quit();
  EXPECT_EQ(stored("player_data"), save);
}

TEST_F(Save, EitherPauseChangeStoresTheGameAndTheSettings) {
  start();
  // Pausing and resuming use different values, so the second check cannot pass on what the first
  // one stored.
  for (const auto& [paused, gems, fps] : {std::tuple{true, 7, 20}, {false, 9, 40}}) {
    wallet().gem().num = gems;
    addon::ins->setting->set_fps(fps);
    app->world().pause(paused);
    EXPECT_THAT(stored("player_data"), testing::HasSubstr(fmt::format(R"("cur_gem":"{}")", gems))) << paused;
    EXPECT_THAT(stored("addon_setting"), testing::HasSubstr(fmt::format(R"("fps":"{}")", fps))) << paused;
  }
}

TEST_F(Save, ALoadRaisesItsEventsInOrder) {
  start();
  std::string heard;
  const engine::Object listener;
  for (auto [event, letter] :
       {std::pair{&Refresher::Initiate, 'I'}, {&Refresher::Skin, 'S'}, {&Refresher::Load, 'L'}}) {
    // The listeners are added in the order I, S, L, so hearing "LSI" shows the order in which Load
    // raises the events and not the order of adding.
    event->add(listener, [&heard, heard_as = letter] { heard += heard_as; });
  }
  me().Load();
  EXPECT_EQ(heard, "LSI");
}

TEST_F(Save, ARefusedSaveIsSetAsideAndAFreshGameStarts) {
  // 1.41 is newer than the game's 1.4, and the others are not a readable object. The long run of
  // brackets nests so deeply that a parser without a depth limit could exhaust the stack. Each
  // refused text gets the next free key, so an earlier one is not overwritten.
  const struct {
    std::string text, toast, side_key;
  } refused[] = {
      {R"({"version":"1.41", "currency":{"cur_gem":"9"}})", "alert_version_error", "player_data_refused"},
      {R"({"version":"1.4", "curr)", "alert_save_damaged", "player_data_refused_2"},
      {"[ 1 ]", "alert_save_damaged", "player_data_refused_3"},
      {std::string(100'000, '['), "alert_save_damaged", "player_data_refused_4"},
  };
  for (const auto& [text, toast, side_key] : refused) {
    start(text);
    EXPECT_TRUE(toasts(toast)) << side_key;
    // The first text holds 9 gems; 0 shows that nothing of a refused save is taken over.
    EXPECT_EQ(wallet().gem().num, 0);
  }
  quit();
  // Read only after the last game has quit, to show that later launches and saves left the earlier
  // copies alone.
  for (const auto& [text, toast, side_key] : refused) EXPECT_EQ(stored(side_key), text);
}

// A migration is for good once the game saves, and a save without a readable version is migrated as the oldest kind.
TEST_F(Save, ASaveFromAnOlderVersionIsKeptAsItWasBeforeItIsMigrated) {
  const struct {
    std::string_view kind;
    std::string text;
    bool kept;
  } saves[] = {
      {"version 1.23", fixture("saves/old/1.23.json"), true},
      {"no version", R"({"character":{"base":{"rank":"20"}}})", true},
      {"this version", fixture("saves/late.json"), false},
  };
  for (const auto& [kind, text, kept] : saves) {
    start(text);
    quit();
    // Only a migration makes a copy, so the save of this version leaves the key empty.
    EXPECT_EQ(stored("player_data_before_migration"), kept ? text : "") << kind;
    engine::Preferences store(directory.path());
    // Otherwise the next round would find this round's copy under the same key. The flush writes
    // the removal out before the next launch reads the preferences.
    store.remove("player_data_before_migration");
    store.flush();
  }
  // Started again before it was saved in the new form, it is not kept twice.
  for (int start_number = 0; start_number < 2; ++start_number) start(fixture("saves/old/1.23.json"));
  EXPECT_FALSE(engine::preferences().has("player_data_before_migration_2"));
}

TEST_F(Save, ACloudSaveThatCannotBeReadChangesNothing) {
  start(fixture("saves/middle.json"));
  const std::string before = stored("player_data");
  // An empty text, broken text, JSON that is not an object, and a version newer than the game's
  // are all turned down.
  for (const char* text : {"", "nonsense", "[]", R"({"version":"2"})"}) EXPECT_FALSE(me().LoadCloud(text)) << text;
  EXPECT_EQ(stored("player_data"), before);
  // The stored text alone would not show a half-done load, so the rank of the running game is
  // checked too.
  EXPECT_EQ(base_rank(), 20);
}

TEST_F(Save, TestersKeepTheirOwnSaveAndAResetForgetsBoth) {
  store("player_data", fixture("saves/late.json"));
  // The build is part of what the app is launched with, so this has to be set before start.
  launch.build.TesterMod = true;
  start(fixture("saves/early.json"));
  // late.json has a base rank of 44, so 3 shows that the tester's own save was read.
  EXPECT_EQ(base_rank(), 3);

  me().Reset();
  EXPECT_EQ(base_rank(), 0);
  EXPECT_FALSE(engine::preferences().has("player_data"));
  EXPECT_FALSE(engine::preferences().has("player_data_tester"));
}

TEST_F(Save, WhatTheDesignDataLacksIsDroppedOrMended) {
  start();
  // Every name unknown to the design data contains "gone", so the one search at the end finds any
  // that survived.
  const Json saved = load_and_save(R"({"version":"1.4",
      "currency":{"cur_gem":"nan", "cur_gone":"5"}, "mastery":{"mastery_auto":"-3"},
      "mail":[ {"text":"no reward"}, {"reward":{"cur":"cur_gone"}}, {"time":"1E+300", "reward":{"cur":"cur_gem"}} ],
      "inven":{"item":[ {"e":"gone"}, {"e":"rope", "s":"-4"} ]}, "farm":{"craft":"gone", "selected":{"main":"gone"}},
      "craft":{"special_000":{"lv":"-1", "items":{"gone":"2"}}, "farm_main_000":{"lv":"9999"}},
      "skin":{"hat":[ "gone" ]}, "skin_selected":{"hat":"gone"}, "ship":{"base":{"place":"gone"}},
      "hidden":{"rand":"77"}, "www":{"store":{"skin":[ "gone" ]}, "buff":{"time":"-1E+9"}}})");

  // Numbers that are negative or unreadable become 0, and a level of 9999 comes down to 5. Two of
  // the three mails have no usable reward and are dropped.
  expect_holds(saved, parsed(R"({"currency":{"cur_gem":"0"}, "mastery":{"mastery_auto":"0"},
      "mail":[ {"time":"0", "reward":{"cur":"cur_gem"}} ], "inven":{"item":[ {"e":"rope", "s":"0"} ]},
      "craft":{"special_000":{"lv":"0"}, "farm_main_000":{"lv":"5"}}, "www":{"buff":{"time":"0"}}})"));
  EXPECT_THAT(saved.save_text(), testing::Not(testing::HasSubstr("gone")));
}

TEST_F(Save, EachOlderVersionMigrates) {
  // Versions compare as decimals: 1.26 is older than 1.3 and 1.4. Compared part by part, 26 would
  // exceed 4 and the save would be refused as too new.
  const std::pair<const char*, const char*> expectations[] = {
      {"0.9", R"({"currency":{"cur_gem":"40"}, "character":{"base":{"rank":"0", "lv":"15"}},
                  "ship":{"base":{"position":{"x":"401", "y":"176"}, "place":""}}, "inven":{"item":[ {"e":"pearl"} ]},
                  "record":{"record_fish_success":{"num":"0", "rank":"0"}}, "fish":{"base":{"boss":{"000":"1"}}}})"},
      {"1.1", R"({"character":{"base":{"rank":"7"}}, "inven":{"item":[ {"e":"pearl", "l":"false"}, {"e":"rope"} ]},
                  "fish":{"base":{"boss":{"000":"1"}, "rare":{"002":"3"}}}})"},
      {"1.19", R"({"mastery":{"mastery_portal":"4", "mastery_auto":"2"}})"},
      {"1.23", R"({"currency":{"cur_events_001":"55", "cur_events_002":"66"}, "mail":[ {"text":"an events_002ple"} ],
                   "skill":{"fish":{"time":"300.5"}}, "quest":{"doing":{"sub_pet_000":"2"}, "done":[ "main_000" ]},
                   "skin":{"hat":[ "000", "001" ]}, "skin_selected":{"hat":"001"}})"},
      {"1.26", R"({"character":{"base":{"rank":"7", "lv":"15", "rod_lv":"12", "exp":"1.5"}},
                   "pet":{"base":{"lv":"9", "exp":"2.5"}}, "currency_used":{"cur_potion":"0"},
                   "ship":{"base":{"position":{"x":"700.5", "y":"120"}, "place":"place_field_006"}},
                   "fish":{"base":{"rare":{"002":"3"}}}})"},
      {"1.3", R"({"dimension":{"clear_info":[ {"difficulty":"2", "clear_count":"5"} ]},
                  "currency_used":{"cur_potion":"900"}})"},
  };
  start();
  for (const auto& [version, expected] : expectations) {
    // The version is passed as the start of the path, so a failure tells which save it came from.
    expect_holds(load_and_save(fixture(fmt::format("saves/old/{}.json", version))), parsed(expected), version);
  }

  const std::string current = fixture("saves/every_section.json");
  // A save of this version must pass through unchanged, hence full equality and not expect_holds.
  EXPECT_EQ(player_refiner::Refine(current), parsed(current));
}

// A level of 0 deals no damage, so a character from before the split that never stored its levels starts at the first.
TEST_F(Save, AnOldCharacterWithoutLevelsStartsAtTheFirst) {
  start();
  // Calls Refine directly because a load raises levels below 1 by itself, which would hide a
  // migration that leaves them out.
  const std::optional<Json> refined = player_refiner::Refine(R"({"version":"1.2", "character":{"rank":"4"}})");
  ASSERT_TRUE(refined);
  expect_holds(*refined, parsed(R"({"character":{"base":{"rank":"4", "lv":"1", "rod_lv":"1"}}})"));
}

}  // namespace

}  // namespace reeflark
