/*
 * Turns currency amounts and prices into display text, tests whether quest and rank unlock a
 * currency, and fills a currency's fields from its table entry. Amounts and prices go through
 * separate formatters and then share one step that puts the sprite in front. The unlock checks
 * read the global player, so player::ins must be set before they run.
 */
#include "data/data_currency.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "core/string_format.h"
#include "data/data_events.h"
#include "data/data_quest.h"
#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"
#include "engine/base/math.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_quest.h"

namespace reeflark {
namespace {

std::string amount_text(data_currency_element::Format format, double num) {
  switch (format) {
    case data_currency_element::Format::time: return stringFormat::sec_toTime(num);
    case data_currency_element::Format::bigInt: return stringFormat::bigNum_toString(num);
    case data_currency_element::Format::none: break;
  }
  return std::to_string(engine::to_int(num));
}

std::string price_text(data_currency_element::Format format, double num) {
  switch (format) {
    // Rounded up before formatting, so 59.2 seconds is shown as 60 seconds would be.
    case data_currency_element::Format::time: return stringFormat::sec_toTime(std::ceil(num));
    case data_currency_element::Format::bigInt: return stringFormat::bigNum_toString_up(num);
    case data_currency_element::Format::none: break;
  }
  // A price of 12.1 is shown as 13.
  return std::to_string(engine::ceil_to_int(num));
}

std::string with_icon(const data_currency_element& currency, std::string text, bool withIcon) {
  return withIcon ? fmt::format("{} {}", currency.quad(), text) : text;
}

}  // namespace

std::string data_currency_element::quad() const { return stringFormat::get_quad(name_withoutPrefix()); }

std::string data_currency_element::toStringFormat(double num, bool withIcon, bool withColor) const {
  std::string text = amount_text(format, num);
  // The style has the currency's short name, so cur_gold uses the style gold. The icon is added
  // afterwards and stays outside the styled text.
  if (withColor) text = fmt::format("<style={}>{}</style>", name_withoutPrefix(), text);
  return with_icon(*this, std::move(text), withIcon);
}

std::string data_currency_element::price_toStringFormat(double num, bool withIcon) const {
  return with_icon(*this, price_text(format, num), withIcon);
}

bool data_currency_element::check_quest_condition() const {
  // No quest means no condition, and the player is then not consulted.
  return !quest_need || player::ins->quest->Is_Completed_Quest(quest_need);
}

bool data_currency_element::check_rank_condition() const {
  const player_character& character = *player::ins->character;
  // With a required rank of 5, a player of base rank 6 and current rank 2 passes for a constant
  // currency but not for any other.
  return (constant ? character.base_rank() : character.rank()) >= rank;
}

void data_currency_element::read_fields(entry_reader& fields) {
  // Set before the fields are read, so that it serves as the default: cur_gold gets Icon/ui/gold.
  icon = "Icon/ui/" + name_withoutPrefix();
  fields.optional("constant", constant)
      .optional("min", min)
      .required("max", max)
      .optional("init", init)
      .optional("icon", icon)
      .optional("rank", rank)
      .optional("quest_need", quest_need)
      .optional("event_need", event_need)
      .optional("ignoreUnlockConditionOnAdd", ignoreUnlockConditionOnAdd)
      .optional("format", format);
}

data_currency::data_currency(const entry_store& entries) : dic(entries.all<data_currency_element>()) {}

}  // namespace reeflark
