/*
 * Checks the loaded tables for currencies, monuments, upgrades, records, recipes and skins against
 * what the game's code assumes of them. check_economy runs one function per subject, and each adds
 * its findings to the shared ContentProblems and goes on, so one run can report many. Entries
 * asked for by name are dereferenced without a test, so check_names has to have passed first.
 */
#include <fmt/core.h>

#include <algorithm>

#include "data/data.h"
#include "data/data_craft.h"
#include "data/data_currency.h"
#include "data/data_events.h"
#include "data/data_farm.h"
#include "data/data_mastery.h"
#include "data/data_place.h"
#include "data/data_record.h"
#include "data/data_relic.h"
#include "data/data_setting.h"
#include "data/data_skill.h"
#include "data/data_skin.h"
#include "data/rules/table_rules.h"

namespace reeflark {
namespace {

using Operation = BuffStatFormular::OperationType;

// The character reaches level 4181, and these are raised to that power in single precision.
constexpr float kSteepestPowerBuff = 0.021F;
// 1.02 to the power 4181 is about 9e35 and 1.021 about 5e37, both below the float limit of about
// 3.4e38; 1.022 would already pass it.
constexpr float kSteepestTurretPrice = 1.02F;

constexpr double kLargestMaximum = 1e300;
constexpr double kTraceMaximum = 100;
constexpr int kTurrets = 4;
constexpr int kStoreOffers = 4;

// A price equal to the currency's max still passes. The currency must not be null, since it is
// dereferenced at once.
void require_room(ContentProblems& problems, const data_element& seller, const CurNumPair& price) {
  if (price.num <= price.currency->max) return;
  problems.add(seller.origin(), fmt::format("it costs more {} than the wallet holds", price.currency->name));
}

// Either the flag waives the unlock condition, or there is none to meet: rank 0 and no quest
// needed.
bool can_always_be_added(const data_currency_element& currency) {
  return currency.ignoreUnlockConditionOnAdd || (currency.rank == 0 && !currency.quest_need);
}

void check_currencies(ContentProblems& problems) {
  const data_currency& table = *data::ins->currecny;
  for (const data_currency_element* currency : table.dic) {
    problems.require(currency->min <= currency->init && currency->init <= currency->max, *currency,
                     "init lies between min and max");
    problems.require(currency->max < kLargestMaximum, *currency, "max stays under 1e300");
  }
  problems.require(!table.gold()->constant, *table.gold(), "gold needs a parallel copy, so it is not constant");
  problems.require(table.trace()->constant && table.trace()->max == kTraceMaximum, *table.trace(),
                   "the trace is constant, with a max of 100");
  for (const auto* currency : {table.diamond(), table.potion(), table.autosell(), table.gem(), table.mastery()}) {
    problems.require(can_always_be_added(*currency), *currency,
                     "it is paid out at any rank, so it must never be locked");
  }
  // The wallet must be able to hold each of these amounts: a mastery max of 150 is reported, one
  // of 200 passes.
  for (const CurNumPair& price : {CurNumPair{table.gem(), 300}, CurNumPair{table.essence(), 250},
                                  CurNumPair{table.mastery(), 200}, CurNumPair{table.diamond(), 200}}) {
    problems.require(price.currency->max >= price.num, *price.currency, fmt::format("max must reach {}", price.num));
  }
}

void check_monuments(ContentProblems& problems) {
  for (const data_place_element* place : data::ins->place->list) {
    // Legend places share only the first rule below, that a cost currency is set; the buff rules
    // are for monuments.
    if (place->type != data_place::Type::monument && place->type != data_place::Type::legend) continue;
    const UpgradeManager& upgrade = place->upgrade_manager;
    problems.require(upgrade.upgrade_cost_formular.currency_type != nullptr, *place, "it needs an upgrade_manager");
    if (place->type == data_place::Type::legend) continue;

    // The others are factors, where a sum would start at 0 and nothing could be caught.
    const bool is_critical = place->name_noPrefix().starts_with("crit");
    const BuffStatFormular& buff = upgrade.buff_stat_formular;
    problems.require(buff.op_type == (is_critical ? Operation::sum : Operation::pow), *place,
                     is_critical ? R"(its buff is a "sum")" : R"(its buff is a "pow")");
    // BuffStatFormular::Calculate raises factor times level plus 1 to the character's level, so
    // the product is what counts: a factor of 0.0002 with a cap of 100 gives 0.02 and passes, a
    // cap of 110 gives 0.022 and fails. Crit buffs are sums without that power, hence their
    // exemption. Each row is tested, so the highest cap may stand anywhere in the table.
    for (const RankLvPair& limit : upgrade.max_level_limits.limit_max_level_by_rank) {
      problems.require(is_critical || buff.factor * static_cast<float>(limit.lv) < kSteepestPowerBuff, *place,
                       "factor times the top level must stay under 0.021, or the buff overflows");
    }
  }
}

void check_upgrades(ContentProblems& problems) {
  const std::vector<data_setting_turret>& turrets = data::ins->setting->turret;
  problems.require(turrets.size() == kTurrets, "SO/setting.json: turret", "the ship carries four turrets");
  for (const data_setting_turret& turret : turrets) {
    problems.require(turret.gold_mult < kSteepestTurretPrice && turret.attack_term > 0, "SO/setting.json: turret",
                     "gold_mult stays under 1.02, and attack_term above 0");
  }
  // The level counts must match exactly, so a table with more levels fails too. check_names
  // vouches for these three names.
  for (const auto& [name, levels] : {std::pair("mastery_auto", 6), {"mastery_move", 5}, {"mastery_chargepin", 2}}) {
    const data_mastery_element& mastery = *data::ins->mastery->dic.at(name);
    problems.require(mastery.lv_max() == levels, mastery, fmt::format("the game gives it {} levels", levels));
  }
  for (const data_mastery_element* mastery : data::ins->mastery->dic) {
    for (const auto& level : mastery->levels) {
      require_room(problems, *mastery, {data::ins->currecny->mastery(), static_cast<double>(level.price)});
    }
  }
  for (const data_skill_element* skill : data::ins->skill->list) {
    // The comparison is strict: a skill that needs 5 mana may have a mastery of at most 4 levels.
    problems.require(skill->mastery->lv_max() < skill->need_mana, *skill, "its mastery would make it free");
    require_room(problems, *skill, {data::ins->currecny->mana(), static_cast<double>(skill->need_mana)});
  }
  for (const data_relic_element* relic : data::ins->relic->list) {
    problems.require(relic->need_base >= 1 && relic->need_mult >= 1, *relic, "need_base and need_mult are at least 1");
  }
}

void check_records(ContentProblems& problems) {
  for (const data_record_element* record : data::ins->record->dic) {
    problems.require(record->reward_term.need >= 1, *record, "the repeating need is at least 1");
    for (const auto& step : record->reward) {
      // By the limit in the message, a repeating need of 10 stops the counter at 19, so a listed
      // step of 20 would stay out of reach.
      problems.require(step.need <= record->reward_need_max(), *record,
                       "the counter stops at twice the repeating need less one, below a listed need");
    }
  }
}

void check_recipes(ContentProblems& problems) {
  for (const data_farm_element* part : data::ins->farm->elements) {
    // A part and its recipe are matched by having the same name.
    problems.require(data::ins->craft->find(part->name, false) != nullptr, *part, "it needs a recipe in SO/craft");
  }
  for (const std::string_view name : {"place_special_000", "place_special_001"}) {
    // The result of the cast is dereferenced at once, so both entries must be special places and
    // not merely bear such a name.
    const auto& place = *data::ins->place->dic.at(name)->as<data_place_element_special>();
    problems.require(place.crafts_for_upgrade != nullptr, place, "its prize grows with crafts_for_upgrade");
  }
}

void check_skins(ContentProblems& problems) {
  int in_store = 0;
  for (const data_skin_element* skin : data::ins->skin->list) {
    // The price for rank_max - 1 is the only one compared with the wallet, so earlier ranks are
    // covered as long as they cost no more.
    require_room(problems, *skin, skin->price_upgrade(skin->rank_max - 1));
    // The condition adds 1 when true, so skins in other currencies and those kept out of the shop
    // do not count.
    in_store += skin->price.currency == data::ins->currecny->diamond() && !skin->prevent_shop;
  }
  // Strictly more than four: four such skins are still reported, five pass.
  problems.require(in_store > kStoreOffers, "SO/skin", "the store needs more than four skins that cost diamonds");
  for (const data_events_element* event : data::ins->events->list) {
    problems.require(event->currency && can_always_be_added(*event->currency), *event,
                     "it needs a currency that is never locked");
    // require only records a problem and goes on, so the currency is tested again before
    // require_room dereferences it.
    if (event->currency) require_room(problems, *event, {event->currency, event->skin_price});
  }
}

}  // namespace

void check_economy(ContentProblems& problems) {
  check_currencies(problems);
  check_monuments(problems);
  check_upgrades(problems);
  check_records(problems);
  check_recipes(problems);
  check_skins(problems);
}

}  // namespace reeflark
