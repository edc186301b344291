/*
 * Builds the short rich-text strings for levels, damage, ranks and balances out of translated
 * words, formatted numbers and size or style tags. Each function works only from its arguments and
 * the lookups it makes, and rank_text also supplies the styled rank inside opens_at_text.
 */
#include "ui/progress_texts.h"

#include <fmt/core.h>

#include "core/string_format.h"
#include "data/data_currency.h"
#include "data/upgrade_manager.h"
#include "player/shortcuts.h"
#include "ui/kit/theme.h"

namespace reeflark {

std::string level_text(int lv) {
  // Zero and negative levels both give the locked text; level 3 gives the "lv" text, a space and
  // 3.
  return lv > 0 ? fmt::format("{} {}", stringFormat::get_quad("lv"), lv) : stringFormat::get_quad("locked");
}

std::string damage_text(double per_second) {
  return fmt::format("{} {} <size=10>/{}</size>", stringFormat::get_quad("stat_dmg"),
                     stringFormat::bigNum_toString(per_second), stringFormat::get_language("second"));
}

std::string rank_text(int rank) {
  return fmt::format("<size=11><style=green>{}</style></size> {}", stringFormat::get_language("rank_word"), rank);
}

std::string opens_at_text(int rank) { return stringFormat::get_language("opens_at", {rank_text(rank)}); }

std::string capped_text(const UpgradeManager& rules) {
  return fmt::format("{} {}", stringFormat::get_quad("locked"),
                     stringFormat::need_rank(rules.next_rank_needed(), static_cast<int>(kit::kName.size)));
}

std::string balance_text(const data_currency_element* currency) {
  std::string amount = wallet().get_currency(currency).toStringFormat(false);
  // The maximum of a big number is only there to keep the arithmetic finite.
  if (currency->format == data_currency_element::Format::bigInt) return amount;
  // A balance of 120 with a maximum of 500 reads 120 / 500, the second part smaller.
  return fmt::format("{}<size=12> / {}</size>", amount, currency->toStringFormat(currency->max, false));
}

}  // namespace reeflark
