/*
 * Checks the two-way table between quest keys and ids, from parsing CSV text to lookups in the
 * built content. The log is captured throughout, because a repeated id or a missing key is
 * reported there and does not throw.
 */
#include "data/mapping/quest_mapping_manager.h"
#include "engine/base/log.h"
#include "support/engine_test.h"

namespace reeflark {
namespace {

using testing::ElementsAre;
using testing::Pair;

class QuestMapping : public engine::EngineTest {
 protected:
  std::vector<std::string> log;
  engine::LogCapture capture{[this](engine::LogLevel, std::string_view line) { log.emplace_back(line); }};
};

TEST_F(QuestMapping, TheFirstLineOfAKeyAndOfAnIdStays) {
  // Line a,2 leaves a at 1 but still maps 2 back to a. Line b,1 gives b its id, while 1 keeps
  // pointing to a and is logged. The header, blank lines and a line with no comma are skipped,
  // cells are trimmed and a third cell is ignored.
  const KeyIdMapping mapping = CsvMappingLoader::Parse("key,id\r\na,1\r\na,2\n\n  \nno comma\nb,1\n c , 7 , extra");
  EXPECT_THAT(mapping.keyToId, ElementsAre(Pair("a", "1"), Pair("b", "1"), Pair("c", "7")));
  EXPECT_THAT(mapping.idToKey, ElementsAre(Pair("1", "a"), Pair("2", "a"), Pair("7", "c")));
  EXPECT_THAT(log, ElementsAre("Duplicate id found in CSV: 1"));
}

TEST_F(QuestMapping, WhatTheBuildEncryptedIsWhatTheDesignerWrote) {
  const KeyIdMapping plain = CsvMappingLoader::Parse(*engine::content().read("SO/quest/quest_mapping.csv"));
  ASSERT_FALSE(plain.keyToId.empty());
  for (const auto& [key, id] : plain.keyToId) {
    EXPECT_EQ(QuestMappingManager::GetQuestId(key), id);
    EXPECT_EQ(QuestMappingManager::GetQuestKeyById(id), key);
  }
  EXPECT_EQ(QuestMappingManager::GetQuestGroupId("gone"), "");
  EXPECT_THAT(log, ElementsAre("QuestGroup key not found: gone"));
}

TEST_F(QuestMapping, ADamagedMappingIsAnErrorAndTheNextLookupTriesAgain) {
  // The damaged table is the one for groups, yet the quest lookup fails too, so one lookup depends
  // on both tables.
  write_content("SO/quest_group/questgroup_mapping", "damaged");
  EXPECT_THROW(QuestMappingManager::GetQuestId("main_000"), MappingError);

  std::filesystem::remove(directory.path() / "SO/quest_group/questgroup_mapping");
  EXPECT_NE(QuestMappingManager::GetQuestId("main_000"), "");
}

}  // namespace
}  // namespace reeflark
