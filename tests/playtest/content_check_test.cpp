/*
 * Checks the content checks themselves, by giving them small faults and looking for the lines they
 * report. Files written by a test are laid over the game's content, and project_with supplies a
 * tiny source tree whose strings count as the code's mentions. load_tables must come after the
 * files are written, since it reads them into the tables that most checks work on. Nearly every
 * test also names an entry that must not be reported.
 */
#include "data/data.h"
#include "playtest/content_check/checks.h"
#include "playtest/content_check/text_form.h"
#include "support/engine_test.h"

namespace reeflark::playtest {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Not;

// A small project of the test's own, and the game's content with the test's faults laid over it.
class ContentCheck : public engine::EngineTest {
 protected:
  Mentions project_with(std::string_view source) const {
    write_content("src/view.cpp", source);
    write_content("content/empty.json", "{}");
    return Mentions(directory.path());
  }

  void load_tables() { world.scene().add_child("data").add<data>(); }
  // Both parts must stand in the same line. An empty reason matches anything said about the entry,
  // which is how Not(problem(x, "")) demands silence.
  static auto problem(const std::string& entry, const std::string& reason) {
    return Contains(AllOf(HasSubstr(entry), HasSubstr(reason)));
  }

  ContentProblems problems;
};

TEST(TextForm, TagsMustNestAndClose) {
  // A sprite needs no closing tag, and the lone "<" in "1 < 2" is not a tag at all.
  EXPECT_EQ(tag_fault(R"(<style=green><size=9>a</size> <sprite="gold" index=0></style> 1 < 2)"), std::nullopt);
  // In order: never closed, closed without being opened, closed in the wrong order, and never
  // closed again.
  for (const char* text : {"<style=green>a", "a</size>", "<style=red><size=9>a</style></size>", "<bold>a"}) {
    EXPECT_NE(tag_fault(text), std::nullopt) << text;
  }
}

TEST_F(ContentCheck, OnlyStringsOfTheCodeItselfAreMentions) {
  // The quote in '"' must not open a string, nor the separator in 1'000 a character. The raw
  // string keeps its inner quotes.
  const Mentions mentions = project_with(R"code(
      #include "not/this.h"
      // Nor "this".
      if (mark == '"' && n < 1'000) row.text_button(name("x", "y"), "claim", R"(a "raw" one)");)code");
  // ElementsAre checks the order as well, and the keys come sorted. Only the string given to
  // text_button as its text counts as a text code.
  EXPECT_THAT(mentions.in_code, ElementsAre(Key(R"(a "raw" one)"), Key("claim"), Key("x"), Key("y")));
  EXPECT_THAT(mentions.text_codes, ElementsAre(Key("claim")));
}

TEST_F(ContentCheck, FindsFaultyTranslations) {
  // Each language of "odd" has a different fault: kr uses {1} where English has {0}, jp leaves a
  // tag open, ch repeats the English, and tw holds a private-use character. In "mixed", kr keeps
  // an English word, while the Latin names in jp are allowed.
  write_content("Res/text/language/~.json", R"({
      "odd": {"en": "You have {0} here", "kr": "{1}", "jp": "<size=9>{0}", "ch": "You have {0} here", "tw": "{0}\uE123"},
      "short": {"en": "<sprite=\"gone\" index=0>"},
      "mixed": {"en": "Ad {0:0.##} failed", "kr": "광고 {0:0.##} failed", "jp": "<style=green>VIP</style> Reeflark {0:0.##}",
                "ch": "{0:0.##}", "tw": "{0:0.##}"},
      "cur_gold": {}})");
  check_texts(problems);
  EXPECT_THAT(problems.lines(),
              AllOf(problem("odd: kr", "placeholders"), problem("odd: jp", "never closed"),
                    problem("odd: ch", "English"), problem("odd: tw", "U+E123"), problem("short: kr", "missing"),
                    problem("short: en", "no sprite gone"), problem("cur_gold", "also defined"),
                    problem("mixed: kr", "English"), Not(problem("odd: en", "")), Not(problem("mixed: jp", ""))));
}

TEST_F(ContentCheck, FindsMissingAndUnusedTexts) {
  write_content("SO/fish/~.json", R"({"fish_nor_x": {}})");
  write_content("Res/text/language/~.json", R"({"spare": {}, "hint_03": {}, "hint_odd": {}})");
  load_tables();
  // The code builds names from the pattern hint_{:02}, so hint_03 counts as used, but hint_odd
  // does not fit the two digits.
  check_text_use(project_with(R"(alert("alert_gone"); format("hint_{:02}", n);)"), problems);
  EXPECT_THAT(problems.lines(), AllOf(problem("fish_nor_x", "no text info_fish_nor_x"),
                                      problem("view.cpp", "alert_gone"), problem("spare", "nothing uses"),
                                      problem("hint_odd", "nothing uses"), Not(problem("hint_03", ""))));
}

TEST_F(ContentCheck, FindsDocumentsThatTheListOmits) {
  // The new document lies in the fish folder beside normal.json, but only the latter is listed in
  // folders.json.
  write_content("SO/fish/~.json", R"({"fish_nor_x": {}})");
  load_tables();
  check_assets(project_with(""), problems);
  EXPECT_THAT(problems.lines(), AllOf(problem("SO/fish/~.json", "folders.json does not list it"),
                                      Not(problem("SO/fish/normal.json", ""))));
}

TEST_F(ContentCheck, FindsWhatNoPlayerCanComeBy) {
  // The hen and the egg each wait for the other, so neither can begin, and the egg's reward is
  // lost with it. quest_fine needs only a rank that players can reach.
  write_content("SO/quest/~.json", R"({"defaults": {"info_type": "sub", "init_type": "Prev_Quest"},
      "quest_hen": {"conditions": {"Clear_Quest": "quest_egg"}},
      "quest_egg": {"conditions": {"Clear_Quest": "quest_hen"}, "reward_skin": ["skin_hat_x"]},
      "quest_fine": {"conditions": {"Rank_Over": 47}}})");
  write_content("SO/skin/~.json", R"({"skin_hat_x": {"price": {"cur_gem": 1}}})");
  // The item comes only with this fish, and the fish only from the hidden spot below, so losing
  // the spot loses all three.
  write_content("SO/fish/~.json", R"({"fish_hidden_x": {"reward_item": "item_x"}})");
  write_content("SO/item/~.json", R"({"item_x": {"reward": {}}})");
  write_content(
      "SO/hidden/~.json",
      R"({"hidden_x": {"fish": "fish_hidden_x", "group": "hidden_group_deeps", "rank": 0, "position": [500, 900]}})");
  load_tables();
  check_reachability(project_with(""), problems);
  // The colon before hidden_x keeps a line about fish_hidden_x from matching in its place.
  for (const char* lost : {"quest_hen", "quest_egg", "skin_hat_x", ": hidden_x", "fish_hidden_x", "item_x"}) {
    EXPECT_THAT(problems.lines(), problem(lost, "no player"));
  }
  EXPECT_THAT(problems.lines(), Not(problem("quest_fine", "")));
}

}  // namespace
}  // namespace reeflark::playtest
