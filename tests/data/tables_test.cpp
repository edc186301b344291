/*
 * Loads the game's design tables together with small additions and checks defaults, validation,
 * lookups, prices and dates. A test first writes its documents with add() or write_content(), then
 * calls load(), which adds the data component and thereby reads everything; entry() works only
 * after that. Tables that break a rule are expected to stop loading with a ContentError that names
 * the document.
 */
#include "core/string_format.h"
#include "data/data.h"
#include "data/data_craft.h"
#include "data/data_currency.h"
#include "data/data_events.h"
#include "data/data_farm.h"
#include "data/data_fish.h"
#include "data/data_item.h"
#include "data/data_mastery.h"
#include "data/data_npc.h"
#include "data/data_place.h"
#include "data/data_quest.h"
#include "data/data_record.h"
#include "data/data_relic.h"
#include "data/data_skin.h"
#include "data/data_tutorial.h"
#include "engine/store/files.h"
#include "support/engine_test.h"

namespace reeflark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::chrono_literals;

// The game's own tables, with the test's entries after them.
class Tables : public engine::EngineTest {
 protected:
  // In ASCII the name "~" sorts after letters and digits. The test on repeated names depends on
  // these entries being read after the game's own.
  void add(const std::string& table, std::string_view entries) { write_content("SO/" + table + "/~.json", entries); }
  void load() { world.scene().add_child("data").add<data>(); }

  template <class T>
  static const T& entry(std::string_view name) {
    // Turns a full entry name into the loaded object, so the type asked for has to match the
    // entry's table.
    return *engine::read_as<const T*>(name);
  }
};

// One faulty document: the table it goes into, its JSON text, and the start of the message
// expected after the document's path.
struct Broken {
  std::string table, entries, message;
};

class BrokenTables : public Tables, public testing::WithParamInterface<Broken> {};

TEST_P(BrokenTables, StopStartUpNamingFileEntryAndReason) {
  add(GetParam().table, GetParam().entries);
  // Matching a substring pins the path, the entry and the start of the reason, and leaves the rest
  // of the wording free.
  EXPECT_THAT([this] { load(); }, testing::ThrowsMessage<engine::ContentError>(
                                      HasSubstr("SO/" + GetParam().table + "/~.json: " + GetParam().message)));
}

// Each row breaks one rule. Misspelt fields are refused instead of skipped, 1000.0001 has eight
// digits where seven are the limit, an event from 20 December to 5 January ends before it starts
// within its year, and 29 February is refused as an event date.
const Broken kBroken[] = {
    {"fish", R"({"fish_nor_x": {"rank_mim": 3}})", "fish_nor_x: rank_mim: unknown field"},
    {"fish", R"({"fish_nor_x": {"reward_item": "cur_gold"}})", "fish_nor_x: reward_item: expected the name"},
    {"fish", R"({"fish_odd_x": {}})", "fish_odd_x: name: expected"},
    {"item", R"({"thing_x": {}})", R"(thing_x: names in this table start with "item_")"},
    {"item", R"({"item_x": {}})", "item_x: reward: this field is needed"},
    {"quest", R"({"quest_x": {"info_type": "sub", "conditions": {"Rank_Above": 1}}})", "quest_x: conditions: expected"},
    {"quest", R"({"quest_request_1": {"info_type": "sub"}})", "quest_request_1: a short name must not contain"},
    {"quest", R"({"quest_x": {"info_type": "sub", "task": {"so": "cur_gem", "num": 0}}})", "quest_x: a task needs"},
    {"place", R"({"place_harbor_x": {"rank": 0, "position": [401, 176], "visibility_checker": []}})",
     "place_harbor_x: its position is that of the ship's start"},
    {"place", R"({"place_harbor_x": {"rank": 0, "position": [1000.0001, 9], "visibility_checker": []}})",
     "place_harbor_x: a position has at most 7"},
    {"record", R"({"record_x": {"reward": [[20, {"cur_gem": 1}]], "reward_term": [10, {"cur_gem": 1}]}})",
     "record_x: the counter stops"},
    {"events", R"({"events_x": {"date_start": {"month": 12, "day": 20}, "date_end": {"month": 1, "day": 5}}})",
     "events_x: an event ends after it starts"},
    {"events", R"({"events_x": {"date_start": {"month": 2, "day": 1}, "date_end": {"month": 2, "day": 29}}})",
     "events_x: both dates must exist"},
    {"farm", R"({"farm_main_x": {}})", "farm_main_x: it needs a recipe"},
};
// Test names must be unique, and tables occur more than once, so the row index is appended: fish0,
// fish1, fish2, item3.
INSTANTIATE_TEST_SUITE_P(, BrokenTables, testing::ValuesIn(kBroken),
                         [](const auto& test) { return test.param.table + std::to_string(test.index); });

// Without such a fish the first bite of a new game, or of a new run of the parallel dimension, would find nothing.
using Edits = std::vector<std::pair<std::string, std::string>>;
class FirstCatches : public Tables, public testing::WithParamInterface<Edits> {};

TEST_P(FirstCatches, AreNeededInEachDimension) {
  // Starts from the game's own fish document and writes the edited copy to the same path in the
  // test's content, where it takes the original's place.
  std::string fish = engine::read_file(engine::content_roots("reeflark").front() / "SO/fish/normal.json").value();
  for (const auto& [from, to] : GetParam()) {
    // The search resumes behind the inserted text, so a replacement is not itself replaced again
    // and the loop ends.
    for (size_t at = fish.find(from); at != std::string::npos; at = fish.find(from, at + to.size())) {
      fish.replace(at, from.size(), to);
    }
  }
  write_content("SO/fish/normal.json", fish);
  EXPECT_THAT([this] { load(); }, testing::ThrowsMessage<engine::ContentError>(
                                      HasSubstr("SO/fish: each dimension needs a normal fish from rank 0")));
}

// The first case leaves no fish at rank 0. The second ties the fish without a dimension to Base
// and then moves the Parallel ones to rank 1, so only the parallel dimension is without a first
// catch; its second edit does not match the text inserted by the first.
INSTANTIATE_TEST_SUITE_P(, FirstCatches,
                         testing::Values(Edits{{R"("rank_min": 0)", R"("rank_min": 1)"}},
                                         Edits{{R"("rank_min": 0, "life)",
                                                R"("rank_min": 0, "appear_dimension": "Base", "life)"},
                                               {R"("rank_min": 0, "appear_dimension": "Parallel")",
                                                R"("rank_min": 1, "appear_dimension": "Parallel")"}}));

TEST_F(Tables, EntriesTakeTheirFilesDefaultsUnlessTheySayOtherwise) {
  // The "defaults" key fills in fields for the entries beside it and is no entry itself. The boss
  // overrides time_mult and the rare fish takes both values.
  add("fish", R"({"defaults": {"time_mult": 0.55, "need_place": "place_field_000"},
                  "fish_rare_a": {}, "fish_boss_b": {"time_mult": 1.5}})");
  load();
  EXPECT_EQ(entry<data_fish_element>("fish_rare_a").time(), 8);
  EXPECT_EQ(entry<data_fish_element>("fish_rare_a").need_place, data::ins->place->dic.at("place_field_000"));
  EXPECT_EQ(entry<data_fish_element>("fish_boss_b").time(), 30);
}

TEST_F(Tables, TheFirstOfANameWinsAndUnloadedEntriesAreLeftOut) {
  add("place", R"({"defaults": {"rank": 99, "visibility_checker": []},
                   "place_harbor_000": {"position": [1, 1]}, "place_harbor_x": {"position": [2, 2], "prevent_load": true}})");
  add("fish", R"({"fish_nor_x": {"prevent_load": true}})");
  load();
  const data_place& places = *data::ins->place;
  EXPECT_NE(places.dic.at("place_harbor_000")->rank, 99);
  EXPECT_FALSE(places.dic.contains("place_harbor_x"));
  // The place list still holds the repeated harbor and the one with prevent_load, which dic leaves
  // out, hence the difference of two. The fish list, in contrast, drops such an entry.
  EXPECT_EQ(places.list.size(), places.dic.size() + 2);
  EXPECT_THAT(data::ins->fish->list, testing::Not(testing::Contains(find_entry("fish_nor_x"))));
}

TEST_F(Tables, EachLookupMissesInItsOwnWay) {
  load();
  const data_skin_element* plain_hat = data::ins->skin->Get_Default(data_skin::Type::hat);
  // An unknown skin falls back to the default of its type, an unknown item gives null and an
  // unknown tutorial an empty text, while the craft lookup and Get_item throw. Callers have to
  // handle each table differently.
  EXPECT_EQ(data::ins->skin->Get_dic(data_skin::Type::hat, "gone", false), plain_hat);
  EXPECT_EQ(data::ins->item->Get_element("", false), nullptr);
  EXPECT_EQ(data::ins->tutorial->Get_Dic("tutorial_gone"), "");
  EXPECT_THROW(data::ins->craft->Get_element("gone", false), engine::ContentError);
  EXPECT_THROW(data::ins->skin->Get_item("gone"), engine::ContentError);

  for (const data_farm_element* part : data::ins->farm->elements) {
    // A part and its craft entry must point at each other, and both show the same icon.
    EXPECT_EQ(part->craft()->as<data_craft_element_farm>()->farm_element(), part);
    EXPECT_EQ(part->craft()->icon(), part->icon());
  }
}

TEST_F(Tables, RecordStepsRepeatAndEnd) {
  add("record",
      R"({"defaults": {"reward": [[1, {"cur_gem": 1}], [2, {"cur_gem": 2}]], "reward_term": [5, {"cur_gem": 9}]},
                    "record_ends": {"reward_term_rank_max": 2}, "record_endless": {}})");
  load();
  const auto& ends = entry<data_record_element>("record_ends");
  // Ranks 0 and 1 use the listed steps, 1 and 2, and a negative rank counts as the first. After
  // them the repeating step of 5 applies twice, for ranks 2 and 3, because reward_term_rank_max is
  // 2; from rank 4 the need is -1 and there is no reward.
  for (const auto& [rank, need] : {std::pair(-3, 1), {0, 1}, {1, 2}, {2, 5}, {3, 5}, {4, -1}, {INT_MAX, -1}}) {
    EXPECT_EQ(ends.reward_need_now(rank), need) << rank;
    EXPECT_EQ(ends.reward_now(rank).has_value(), need > 0) << rank;
  }
  EXPECT_EQ(entry<data_record_element>("record_endless").reward_now(INT_MAX)->num, 9);
}

TEST_F(Tables, PricesRoundUpAndRefundsDown) {
  add("relic",
      R"({"relic_x": {"lv_max": 5, "need_base": 3, "need_mult": 1.5, "stat_mult": 1, "needItem": {"item_rope": 1}}})");
  add("skin", R"({"skin_hat_x": {"price": {"cur_gem": 2.5}}})");
  load();
  // 3 * 1.5^2 = 6.75 becomes 7.
  EXPECT_EQ(entry<data_relic_element>("relic_x").Get_needNum(2), 7);
  EXPECT_EQ(entry<data_skin_element>("skin_hat_x").price_upgrade(0).num, 5);
  EXPECT_EQ(entry<data_skin_element>("skin_hat_x").price_upgrade(1).num, 10);

  const UpgradeCostFormular cost(data::ins->currecny->amber(), 100, 1.5F, true, 0.25F);
  // 100 * 1.5^3 = 337.5 becomes 338. The refund at level 4 is a quarter of that last step, a
  // little over 84, and is cut to 84; at level 0 nothing has been paid, so nothing comes back.
  EXPECT_EQ(cost.Calculate(3), 338);
  EXPECT_EQ(cost.getRefundCost(4).num, 84);
  EXPECT_EQ(cost.getRefundCost(0).num, 0);
}

TEST_F(Tables, AnEventRunsFromItsFirstMidnightUpToItsLast) {
  add("events",
      R"({"events_x": {"date_start": {"month": 5, "day": 1}, "date_end": {"month": 5, "day": 10}, "currency": "cur_gem"}})");
  load();
  const auto& event = entry<data_events_element>("events_x");
  // The table gives only month and day, so any year will do. The start belongs to the event and
  // the end does not: the last second is the one before midnight on 10 May.
  const std::chrono::sys_days start = 2031y / 5 / 1;
  const std::chrono::sys_days end = 2031y / 5 / 10;
  EXPECT_FALSE(event.isOn(start - 1s));
  EXPECT_TRUE(event.isOn(start));
  EXPECT_TRUE(event.isOn(end - 1s));
  EXPECT_FALSE(event.isOn(end));
}

TEST_F(Tables, ItemCountsKeepTheirSaveFormAndDropUnknownItems) {
  load();
  // Numbers are stored as text. An unknown item vanishes, but a known one with an unreadable
  // number stays with 0.
  ItemNumPair_List items(*engine::Json::parse(R"({"rope": "2", "gone": "5", "seed": "x"})"));
  items.Add({"rope", 3});
  items.Add({"nail", 1});
  // rope goes from 2 to 5 in its old position, and nail is appended at the end.
  EXPECT_EQ(items.Get_Json().save_text(), R"({"rope":"5", "seed":"0", "nail":"1"})");
}

TEST_F(Tables, AMasteryLevelsOwnTutorialComesFirst) {
  // The order of -1 brings this mastery to the front, where dic.begin() finds it. Its first level
  // is a bare number without a tutorial and takes the mastery's, the second has its own, and index
  // 2 is past the last level and gives null.
  add("mastery", R"({"mastery_x": {"order": -1, "tutorial": "tutorial_start",
                                   "levels": [1, {"price": 2, "tutorial": "tutorial_move"}]}})");
  load();
  const data_mastery_element& mastery = **data::ins->mastery->dic.begin();
  EXPECT_EQ(mastery.Get_tutorial(0)->name, "tutorial_start");
  EXPECT_EQ(mastery.Get_tutorial(1)->name, "tutorial_move");
  EXPECT_EQ(mastery.Get_tutorial(2), nullptr);
}

// A lost document would otherwise show only as the first entry that names one of its fish.
TEST_F(Tables, AMissingDocumentStopsStartUpNamingIt) {
  // Replaces the lists of documents per folder. The names deep and lost have no document behind
  // them, and each must be reported by full path when its folder is read.
  write_content("folders.json", R"({"SO/fish": ["normal", "boss", "deep"], "Res/text/language": ["common", "lost"]})");
  EXPECT_THAT([this] { load(); },
              testing::ThrowsMessage<engine::ContentError>(HasSubstr("SO/fish/deep.json: this file is missing")));
  EXPECT_THAT([] { stringFormat::lang_json(); },
              testing::ThrowsMessage<engine::ContentError>(HasSubstr("Res/text/language/lost.json: this file")));
}

TEST_F(Tables, ACharacterLearnsLinesWithRank) {
  add("npc", R"({"npc_x": {}})");
  // The keys are out of order on purpose: the result is sorted by rank and then by number.
  // npc_xy_0_0 would qualify by rank, so its absence shows that the whole name is compared and not
  // just its beginning.
  write_content("Res/text/language/~.json",
                R"({"npc_x_3_1": {}, "npc_x_0_0": {}, "npc_x_3_0": {}, "npc_x_7": {}, "npc_xy_0_0": {}})");
  load();
  const auto& npc = entry<data_npc_element>("npc_x");
  EXPECT_THAT(npc.get_dialogues_by_rank(2), ElementsAre("npc_x_0_0"));
  EXPECT_THAT(npc.get_dialogues_by_rank(3), ElementsAre("npc_x_0_0", "npc_x_3_0", "npc_x_3_1"));
}

}  // namespace
}  // namespace reeflark
