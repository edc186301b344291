/*
 * Checks the two text forms of a document, how numbers are written, how unreadable values are read
 * and which texts are refused. The expected strings are exact, down to the spaces.
 */
#include "engine/json/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Json, SaveTextQuotesEveryScalarAndKeepsTheOrderOfWriting) {
  Json save;
  save.edit("ship").set("y", 0.1F).set("moving", false);
  save.edit("list").append(-3);
  save.edit("list").append("a\"\n\x01");
  // Asking to edit a member without setting anything must leave no trace of it in the text.
  save.set("empty", Json::array()).edit("never written");
  const std::string text = R"({"ship":{"y":"0.1", "moving":"false"}, "list":[ "-3", "a\"\n\u0001" ], "empty":[  ]})";
  EXPECT_EQ(save.save_text(), text);
  EXPECT_EQ(Json::parse(text)->save_text(), text);
  EXPECT_EQ(save.compact_text(), R"({"ship":{"y":0.1,"moving":false},"list":[-3,"a\"\n\u0001"],"empty":[]})");
}

TEST(Json, RealNumbersHaveSevenOrFifteenDigits) {
  EXPECT_EQ(number_text(1.301F), "1.301");
  EXPECT_EQ(number_text(1234567.0F), "1234567");
  // A float is rounded to seven digits, and eight before the point force an exponent. A double has
  // fifteen, so 1e15, with sixteen, is the first power of ten to need one.
  EXPECT_EQ(number_text(12345678.0F), "1.234568E+07");
  EXPECT_EQ(number_text(999999999999999.0), "999999999999999");
  EXPECT_EQ(number_text(1e15), "1E+15");
  EXPECT_EQ(number_text(2.5e-5), "2.5E-05");
  EXPECT_EQ(number_text(-0.0), "0");
}

TEST(Json, WhatDoesNotParseReadsAsZero) {
  for (const char* text : {"", "x", "1x", "nan", "inf", "-Infinity", "1e999"}) {
    // The default of 7 is only for a missing value, as in the lookup further down; text that is
    // there but unreadable gives 0.
    EXPECT_EQ(Json(text).as_double(7), 0) << text;
    EXPECT_EQ(Json(text).as_float(7), 0) << text;
  }
  // The second is one more than a 32-bit int can hold.
  for (const char* text : {"1.5", "2147483648"}) EXPECT_EQ(Json(text).as_int(), 0) << text;
  EXPECT_EQ(Json()["a"][3]["b"].as_int(7), 7);
  // The text "0" counts as true.
  EXPECT_TRUE(Json("0").as_bool());
  EXPECT_FALSE(Json("FALSE").as_bool());
}

TEST(Json, BrokenOrBottomlessTextIsRefused) {
  // The last text is balanced, so it is its depth of 100,000 that must be refused.
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("{} {}"),
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
    std::string error;
    EXPECT_FALSE(Json::parse(text, &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace engine
