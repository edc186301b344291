/*
 * Prints and checks stored preferences and values inside the stored save. It reads the save's text
 * from the preferences and not the live player, so a change shows only once it has been saved. The
 * two expect commands share expect_value, which reads the test and the wanted text from the line.
 */
#include <fmt/core.h>

#include "engine/json/json.h"
#include "engine/store/preferences.h"
#include "player/player.h"
#include "playtest/command.h"

namespace reeflark::playtest {
namespace {

using engine::Json;

// By a path such as "currency.cur_gold" or "mail.0.num".
Json stored_save_value(std::string_view path) {
  Json value = Json::parse(engine::preferences().get_string(player::player_data())).value_or(Json());
  while (!path.empty()) {
    // "mail.0.num" is taken as "mail", "0" and "num", each with its dot. The last step has no dot,
    // so min keeps the cut within the path.
    const std::string_view step = path.substr(0, path.find('.'));
    value = value.is_array() ? value[Json(step).as_int()] : value[step];
    path.remove_prefix(std::min(step.size() + 1, path.size()));
  }
  return value;
}

std::string text_of(const Json& value) {
  // A missing value reads as "absent", so a script can test for a key that is not there.
  return value.is_array() || value.is_object() ? value.save_text() : value.as_string("absent");
}

bool holds(const Json& value, std::string_view test, const std::string& wanted) {
  // Only the four ordering tests use the difference. The others compare text, so "20" and "20.0"
  // are not equal.
  const double difference = value.as_double() - Json(wanted).as_double();
  if (test == "=") return text_of(value) == wanted;
  if (test == "!=") return text_of(value) != wanted;
  if (test == "has") return text_of(value).find(wanted) != std::string::npos;
  if (test == "lacks") return text_of(value).find(wanted) == std::string::npos;
  if (test == "<") return difference < 0;
  if (test == "<=") return difference <= 0;
  if (test == ">") return difference > 0;
  if (test == ">=") return difference >= 0;
  throw Failure("the tests are = != < <= > >= has lacks");
}

void expect_value(const Json& value, Arguments& arguments) {
  const std::string test = arguments.word();
  require(holds(value, test, arguments.rest()), fmt::format("it is {:.300}", text_of(value)));
}

const Command show_pref("show pref", [](Playtest&, Arguments& arguments) {
  fmt::print("{}\n", engine::preferences().get_string(arguments.word()));
});

const Command expect_pref("expect pref", [](Playtest&, Arguments& arguments) {
  const std::string key = arguments.word();
  // A missing key becomes an empty Json, which keeps it apart from a key that holds empty text.
  expect_value(engine::preferences().has(key) ? Json(engine::preferences().get_string(key)) : Json(), arguments);
});

const Command show_save("show save", [](Playtest&, Arguments& arguments) {
  fmt::print("{}\n", text_of(stored_save_value(arguments.word())));
});

const Command expect_save("expect save", [](Playtest&, Arguments& arguments) {
  // The path must be taken off the line before expect_value reads the test that follows it.
  const Json value = stored_save_value(arguments.word());
  expect_value(value, arguments);
});

}  // namespace
}  // namespace reeflark::playtest
