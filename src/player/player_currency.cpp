/*
 * Holds the balances, decides which one a currency means at the moment, and moves amounts in and
 * out within its limits. The wallet's calls take a CurNumPair, find the balance with get_currency
 * and pass the amount on to that player_currency_element. A currency that is not constant has two
 * entries in dic, and in_parallel() picks between them. Spending does not check the balance by
 * itself, so callers ask Can_Use first or go through Try_Use.
 */
#include "player/player_currency.h"

#include <algorithm>

#include "core/refresher.h"
#include "data/data_currency.h"
#include "data/value_pairs.h"
#include "devtools/godmod.h"
#include "player/feedback.h"
#include "player/player_mail.h"
#include "player/player_quest.h"
#include "player/player_record.h"
#include "player/shortcuts.h"
#include "ui/ui.h"

namespace reeflark {
namespace {

// The suffixed name is also the key in the save, so changing the suffix would leave stored
// parallel balances unread.
std::string parallel_key(const data_currency_element* currency) { return currency->name + "_parallel"; }

}  // namespace

// With a maximum of 100 and a balance of 90, adding 25 shows the alert, sets the balance to 100
// and lets the effect show 10. An amount that fits exactly also shows the alert. A locked or
// already full balance returns silently, without an effect.
void player_currency_element::Add(double amount, EffectPos effect_pos, bool isWorldPos) {
  const double room = element->max - num;
  if (isLocked() || room <= 0) return;

  // A negative amount becomes 0, and so does NaN, since the comparison is false for it. Add can
  // therefore never lower a balance.
  amount = amount > 0 ? amount : 0;
  if (amount >= room) {
    refuse("alert_max_" + element->name_withoutPrefix());
    amount = room;
    num = element->max;  // num + room may round to just below it
  } else {
    num += amount;
  }
  if (effect_pos) ui::Effect(element, amount, *effect_pos, isWorldPos);
}

void player_currency_element::Add_Mail(double amount, EffectPos effect_pos, bool isWorldPos,
                                       const std::string& overflow) {
  // A balance can lie above its maximum, and the room must not turn negative then, or more than
  // the amount would be mailed.
  const double room = std::max(0.0, element->max - num);
  // With 10 of room and an amount of 25, 15 go into the mail and 10 are left for Add. The mail
  // must be built before amount is cut down, as the excess is worked out from it.
  if (amount > room) {
    player::ins->mail->Add({element, amount - room}, overflow);
    notify("mail_added");
    amount = room;
  }
  Add(amount, effect_pos, isWorldPos);
}

void player_currency_element::Use(double amount) {
  // The clamp keeps the balance in range but reports no shortfall: with a minimum of 0, using 8
  // from a balance of 5 leaves 0.
  num = std::clamp(num - amount, element->min, element->max);
  num_used += amount;

  // Records and quests count whole units, rounded down for each call, so a use of 2.7 counts as 2
  // and two uses of 0.5 count as nothing.
  const int count = engine::floor_to_int(amount);
  player::ins->record->Add_num("record_" + element->name, count);
  player::ins->quest->Add_Task(element->name, count);
}

// Measured against the currency's own minimum, not against zero: with a minimum of 10 and a
// balance of 25, 15 can be spent but 16 cannot.
bool player_currency_element::Can_Use(double amount) const { return num - amount >= element->min; }

bool player_currency_element::Can_Add(double amount) const { return element->max >= num + amount; }

bool player_currency_element::isFull() const { return num >= element->max; }

bool player_currency_element::isLocked() const {
  return !element->ignoreUnlockConditionOnAdd && !element->check_currency_unlocked();
}

std::string player_currency_element::toStringFormat(bool withIcon) const {
  return element->toStringFormat(num, withIcon);
}

// The used amount starts over together with the balance, so after a parallel reset it covers the
// new run only.
void player_currency_element::Reset() {
  num = element->init;
  num_used = 0;
}

void player_currency_element::Godmod_GetMax() {
  if (godmod::isGodmod()) Add(element->max, kWorldOrigin, true);
}

// Sets the balance directly instead of calling Use, so neither the records nor the quests count it
// as spent.
void player_currency_element::Godmod_RemoveAll() {
  if (!godmod::isGodmod()) return;
  num = 0;
  refuse("!!!!PEARL REMOVED!!!!!!");
  Refresher::UI.raise();
}

// Constant currencies share one balance between both dimensions; the others switch to the suffixed
// entry while in_parallel() holds.
player_currency_element& player_currency::get_currency(const data_currency_element* currency) {
  const bool parallel = !currency->constant && in_parallel();
  return parallel ? entry(parallel_key(currency), currency) : entry(currency->name, currency);
}

player_currency_element& player_currency::get_currency(std::string_view key) {
  return get_currency(data::ins->currecny->dic.at(key));
}

player_currency_element* player_currency::Get_dic(std::string_view name) {
  const data_currency_element* currency = data::ins->currecny->Get_Dic(name);
  // An empty dic also gives null. Without that test, get_currency would create an entry in it.
  return currency && !dic.empty() ? &get_currency(currency) : nullptr;
}

// Creates a missing balance at the currency's initial value, with nothing used, so callers never
// have to handle an absent one.
player_currency_element& player_currency::entry(const std::string& key, const data_currency_element* currency) {
  if (player_currency_element* found = dic.find(key)) return *found;
  return dic[key] = {currency, currency->init};
}

bool player_currency::Can_Add(const CurNumPair& pair) { return get_currency(pair.currency).Can_Add(pair.num); }

bool player_currency::Can_Use(const CurNumPair& pair) { return get_currency(pair.currency).Can_Use(pair.num); }

void player_currency::Add(const CurNumPair& pair, EffectPos effect_pos, bool isWorldPos) {
  get_currency(pair.currency).Add(pair.num, effect_pos, isWorldPos);
}

void player_currency::Add_Mail(const CurNumPair& pair, EffectPos effect_pos, bool isWorldPos,
                               const std::string& overflow) {
  get_currency(pair.currency).Add_Mail(pair.num, effect_pos, isWorldPos, overflow);
}

void player_currency::Use(const CurNumPair& pair) { get_currency(pair.currency).Use(pair.num); }

bool player_currency::Try_Use(const CurNumPair& price, std::string_view refusal) {
  if (!Can_Use(price)) {
    refuse(refusal);
    return false;
  }
  Use(price);
  return true;
}

// The refund is tested as a whole first, because Add alone would cut off whatever exceeds the
// maximum.
bool player_currency::Try_Refund(const CurNumPair& refund) {
  if (!Can_Add(refund)) {
    refuse("alert_max_amber");
    return false;
  }
  Add(refund, kWorldOrigin, true);
  return true;
}

bool player_currency::Can_Adds(const std::vector<CurNumPair>& list) {
  return std::ranges::all_of(list, [this](const CurNumPair& pair) { return Can_Add(pair); });
}

// Each pair is compared with the present balance on its own, so the answer holds for lists that
// name a currency once.
bool player_currency::Can_Uses(const std::vector<CurNumPair>& list) {
  return std::ranges::all_of(list, [this](const CurNumPair& pair) { return Can_Use(pair); });
}

void player_currency::Adds(const std::vector<CurNumPair>& list, EffectPos effect_pos, bool isWorldPos) {
  for (const CurNumPair& pair : list) Add(pair, effect_pos, isWorldPos);
}

void player_currency::Adds_Mail(const std::vector<CurNumPair>& list, EffectPos effect_pos, bool isWorldPos,
                                const std::string& overflow) {
  for (const CurNumPair& pair : list) Add_Mail(pair, effect_pos, isWorldPos, overflow);
}

void player_currency::Uses(const std::vector<CurNumPair>& list) {
  for (const CurNumPair& pair : list) Use(pair);
}

// Rounds up, since a part of a potion cannot be drunk: needing 100 with 40 left, at 25 a potion,
// gives 60 / 25 = 2.4 and so 3.
double player_currency::potions_to_cover(double mana_need) {
  if (mana().Can_Use(mana_need)) return 0;
  return std::ceil((mana_need - mana().num) / balance().skill_potion_mana());
}

// Goes through the table rather than dic, so a parallel balance that does not exist yet is created
// on the way.
void player_currency::reset_parallel_currency() {
  for (const data_currency_element* currency : data::ins->currecny->dic) {
    if (!currency->constant) entry(parallel_key(currency), currency).Reset();
  }
}

void player_currency::Load(const engine::Json& save) {
  const auto load = [&](const std::string& key, const data_currency_element* currency) {
    const engine::Json& stored = save["currency"][key];
    // The used amount is read only if the balance itself was stored; otherwise the currency starts
    // fresh at its initial value with 0 used.
    const double used = stored.exists() ? save["currency_used"][key].as_double() : 0;
    dic.add(key, {currency, stored.as_double(currency->init), used});
  };

  dic.clear();
  // The table decides what is loaded, so a currency that the save does not know still gets its
  // entry or pair of entries.
  for (const data_currency_element* currency : data::ins->currecny->dic) {
    load(currency->name, currency);
    if (!currency->constant) load(parallel_key(currency), currency);
  }
}

void player_currency::Save(engine::Json& save) {
  engine::Json& balances = new_section(save, "currency");
  engine::Json& spent = new_section(save, "currency_used");
  // The keys in dic already carry the suffix, so both balances of a currency are written without
  // special handling.
  for (const auto& [key, held] : dic) {
    balances.set(key, held.num);
    spent.set(key, held.num_used);
  }
}

}  // namespace reeflark
