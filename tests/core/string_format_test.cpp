/*
 * Checks the texts made from numbers, times, placeholders and language codes. The number and
 * placeholder tests call their functions directly, while those on the StringFormat fixture start
 * the game first. Most are tables of inputs and exact texts, with values chosen just beside a
 * limit where a unit changes or a rounding carries.
 */
#include "core/string_format.h"

#include "core/addon_setting.h"
#include "core/language_table.h"
#include "support/game_test.h"

namespace reeflark {
namespace {

class StringFormat : public GameTest {
 protected:
  StringFormat() { start(); }
};

std::string with_unit(const std::string& digits, const std::string& unit) {
  return digits + "<style=green>" + unit + "</style>";
}

TEST(BigNumbers, AreCutNotRoundedAndSkipTheUnitSs) {
  const std::pair<double, std::string> cases[] = {
      {0, "0"},
      {999.99, "999"},
      {1999, with_unit("1.99", "k")},
      {45678, with_unit("45.67", "k")},
      {1e15, with_unit("1.00", "aa")},
      {1e68, with_unit("100.00", "rr")},
      {1e69, with_unit("1.00", "tt")},
      {1e90, with_unit("1.00", "aaa")},
      {1.23456e171, with_unit("1234.56", "inf")},
      {-123456, with_unit("-123.45", "k")},
      {std::nan(""), "0"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(stringFormat::bigNum_toString(number), text);
  // The float nearest to this lies just below it.
  EXPECT_EQ(stringFormat::bigNum_toString(1e12F), with_unit("1.00", "t"));
}

// The digits that a double or a float holds are rounded to the nearest, half to even, before the shown ones are cut.
TEST(BigNumbers, BeyondWhatTheTypeHoldsAreRoundedBeforeTheyAreCut) {
  // A double is first rounded to 15 digits. 1e15 + 5 has 16, and its tie goes to the even digit
  // below; 1e15 + 15 goes up to 1e15 + 20, which still reads 1.00. 1.99999999999998e20 has exactly
  // 15, so nothing lifts it to 200.
  const std::pair<double, std::string> cases[] = {
      {2e20 - 32768, with_unit("200.00", "bb")},      // 199,999,999,999,999,967,232
      {-(2e20 - 32768), with_unit("-200.00", "bb")},  // and below zero
      {1.99999999999998e20, with_unit("199.99", "bb")},
      {1e15 + 5, with_unit("1.00", "aa")},  // a tie, to the even digit below
      {1e15 + 15, with_unit("1.00", "aa")},
      {1.28703700828517e39, with_unit("1.28", "ii")},
      {1e308, with_unit(std::string("1") + std::string(140, '0') + ".00", "inf")},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(stringFormat::bigNum_toString(number), text) << number;
  // A float is rounded to 7 digits, so its type must reach the function. Taken as a double, the
  // last one would be 99,999,997,952 and read 99.99.
  const std::pair<float, std::string> floats[] = {
      {1.2345678e10F, with_unit("12.34", "b")},  // 12,345,677,824 holds 1.234568e10
      {9.9999998e10F, with_unit("100.00", "b")},
  };
  for (const auto& [number, text] : floats) EXPECT_EQ(stringFormat::bigNum_toString(number), text) << number;
}

// So that a price that reads no more than a purse is no more than it.
TEST(BigNumbers, PricesAreRoundedUpAtTheirLastShownDigit) {
  // Anything beyond the last shown digit lifts it: 1230.5 is 1.2305k and reads 1.24. The carry can
  // reach the next unit, as 999999 would be 1000.00k and becomes 1.00m.
  const std::pair<double, std::string> cases[] = {
      {0, "0"},
      {84, "84"},
      {82.25, "83"},
      {999.5, with_unit("1.00", "k")},
      {1230, with_unit("1.23", "k")},
      {1230.5, with_unit("1.24", "k")},
      {45678, with_unit("45.68", "k")},
      {99999, with_unit("100.00", "k")},
      {999999, with_unit("1.00", "m")},
      {1e15 + 1e10, with_unit("1.01", "aa")},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(stringFormat::bigNum_toString_up(number), text) << number;
  // A purse of 84.2 reads 84 while a price of 84.5 reads 85, so a price just out of reach does not
  // look affordable.
  for (const double purse : {84.2, 1999.9, 45678.9}) {
    EXPECT_NE(stringFormat::bigNum_toString(purse), stringFormat::bigNum_toString_up(purse + 0.3)) << purse;
  }
}

TEST(Placeholders, TakeNumberFormatsAndNeverActAsPrintf) {
  // The {0} inside the argument is not filled in again, doubled braces become single ones, and a
  // placeholder without an argument or a lone brace stays as it is.
  EXPECT_EQ(format_text("{1:D2}:{0} {{%s}} {7} {", {"a{0}", 5}), "05:a{0} {%s} {7} {");
  // Halves go away from zero here: 0.125 gives 0.13 and 13%, and 2.5 gives 003.
  EXPECT_EQ(format_text("{0} {0:F2} {1:N0} {2:0.##} {2:000} {0:P0}", {0.125F, 1234567, 2.5}),
            "0.125 0.13 1,234,567 2.5 003 13%");
}

TEST_F(StringFormat, TheClockFormDropsLeadingUnits) {
  // Part of a second is dropped, so 59.9 does not reach a minute. 90061 is one each of day, hour,
  // minute and second.
  const std::pair<double, const char*> cases[] = {
      {59.9, "59s"}, {60, "1:00"}, {3600, "1:00:00"}, {90061, "1D 01:01:01"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(stringFormat::sec_toTime(seconds, false), text);
}

TEST_F(StringFormat, TheUnitFormRoundsItsLastUnitUpAndCarries) {
  // What is left below the last unit rounds it up: 3661 in one unit is 2h. The carry can change
  // the leading unit, so 47.5 hours, one day and 23.5 hours, becomes 2D 0h.
  const std::tuple<double, int, bool, const char*> cases[] = {
      {3661, 1, false, "2h"},
      {3661, 2, false, "1h 2m"},
      {3661, 3, false, "1h 1m 1s"},
      {30, 2, true, "1m"},
      {0, 2, false, ""},
      {23.5 * 3600, 1, false, "1D"},
      {3599, 1, false, "1h"},
      {47.5 * 3600, 2, false, "2D 0h"},
      {90061, 3, true, "1D 1h 2m"},
  };
  for (const auto& [seconds, units, no_seconds, text] : cases) {
    EXPECT_EQ(stringFormat::sec_toTime_short(seconds, false, units, no_seconds), text);
  }
}

TEST_F(StringFormat, AMissingTextOrLanguageShowsItsCode) {
  EXPECT_EQ(stringFormat::get_language("no_such_text"), "no_such_text:missing");
  EXPECT_EQ(stringFormat::need_rank(48, 20), "???");
  EXPECT_EQ(stringFormat::need_rank(47, 21), "<size=15><style=green>Rank</style></size> 47");
  addon_setting::set_language(stringFormat::lang_type::kr);
  EXPECT_EQ(stringFormat::need_rank(47, 21), "<size=15><style=green>랭크</style></size> 47");
  // A number outside the languages tested here, to show that the lookup still gives the missing
  // form.
  addon_setting::set_language(static_cast<stringFormat::lang_type>(9));
  EXPECT_EQ(stringFormat::get_language("ok"), "ok:missing");
}

TEST_F(StringFormat, EachLanguageCallsTheGameByOneName) {
  using lang = stringFormat::lang_type;
  constexpr lang kLanguages[] = {lang::en, lang::kr, lang::jp, lang::ch, lang::tw};
  const LanguageTable& table = stringFormat::lang_json();
  for (const lang language : kLanguages) {
    const std::string name = stringFormat::get_language("game_name", language);
    EXPECT_THAT(stringFormat::get_language("warning_closeApp", language), testing::HasSubstr(name));
    EXPECT_THAT(stringFormat::get_language("credit_makers", language), testing::HasSubstr(name));
    for (const lang other : kLanguages) {
      const std::string other_name = stringFormat::get_language("game_name", other);
      // Where this language's own name contains the other one, finding it in the texts would prove
      // nothing, so the pair is skipped.
      if (other == language || name.find(other_name) != std::string::npos) continue;
      for (const std::string_view code : table.codes()) {
        EXPECT_THAT(std::string(table.text(code, language)), testing::Not(testing::HasSubstr(other_name))) << code;
      }
    }
  }
}

}  // namespace
}  // namespace reeflark
