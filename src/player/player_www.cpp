/*
 * Hands out time-limited rewards: the daily gifts, the timed buff, hot time mail, the skin store
 * and ad rewards. Each compares a stored date or time with the server's clock and stores the new
 * one once the reward is given, which is what prevents a second claim. Dates and counters limit
 * things per day, while times drive cooldowns and windows. All of them are kept in the www section
 * of the save.
 */
#include "player/player_www.h"

#include "core/my_debug.h"
#include "core/random_tools.h"
#include "core/refresher.h"
#include "core/string_format.h"
#include "data/data_currency.h"
#include "data/loading/read_document.h"
#include "online/addon.h"
#include "online/addon_www.h"
#include "player/entry_lists.h"
#include "player/feedback.h"
#include "player/player_mail.h"
#include "player/player_skin.h"
#include "player/shortcuts.h"

namespace reeflark {
namespace {

using engine::Json;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
constexpr double kHottimePotions = 3;

int server_date() { return addon::ins->www->date(); }

void pay_daily(const std::vector<CurNumPair>& reward, EffectPos effect_pos, bool isWorldPos) {
  wallet().Adds_Mail(reward, effect_pos, isWorldPos, stringFormat::get_language("mail_www_daily_reward"));
}

}  // namespace

void player_www::wake() {
  player_model::wake();
  read_document("SO/player/daily_rewards", [this](const Json& settings) {
    read(settings["daily_reward"], daily_reward);
    read(settings["daily_vip_reward"], daily_vip_reward);
  });
}

// A clock that is connected but reports a hard update counts as not connected, which shuts off the
// rewards that check this.
bool player_www::connected() {
  const addon_www& clock = *addon::ins->www;
  return clock.isConnected() && clock.updateState() != addon_www::UpdateState::hard;
}

double player_www::server_time() { return addon::ins->www->time(); }

bool player_www::Check_Buff() const { return connected() && server_time() < time_buff; }

void player_www::Add_Buff(double time) {
  if (!connected()) return refuse("alert_www_notConnected");
  // Extends a running buff from its end and starts an expired one from now. At time 5000, adding
  // 3600 to a buff ending at 6000 gives 9600, but to one that ended at 1000 gives 8600.
  time_buff = std::max(time_buff, server_time()) + time;
  MyDebug::Log(fmt::format("{} / {}", time_buff, server_time()));
}

// Dates in yyyymmdd form sort as plain integers, so a later day is always greater, across months
// and years too.
bool player_www::can_daily_reward() const { return daily_date < server_date(); }

bool player_www::can_daily_vip_reward() const { return daily_vip_date < server_date() && wallet().vip().num > 0; }

void player_www::Get_daily_reward(EffectPos effect_pos, bool isWorldPos) {
  if (!connected() || !can_daily_reward()) return;

  pay_daily(daily_reward, effect_pos, isWorldPos);
  // Storing today's date closes the claim until the server's date moves on.
  daily_date = server_date();
  daily_date_num = engine::saturating_add(daily_date_num, 1);
  Add_Buff(DAILY_BUFF);
  Refresher::UI.raise();
}

void player_www::Get_daily_vip_reward(EffectPos effect_pos, bool isWorldPos) {
  // Claiming costs one VIP item, so having one is checked before anything is paid out.
  if (!connected() || daily_vip_date >= server_date() || !wallet().vip().Can_Use(1)) return;

  wallet().vip().Use(1);
  pay_daily(daily_vip_reward, effect_pos, isWorldPos);
  daily_vip_date = server_date();
  Add_Buff(DAILY_VIP_BUFF);
  Refresher::UI.raise();
}

void player_www::reward_hottime() {
  const double now = server_time();
  const double today = std::floor(now / kDay) * kDay;
  for (const int time_of_day : time_hottime_reward) {
    // The evening's window runs past midnight.
    for (const double opens : {today - kDay + time_of_day, today + time_of_day}) {
      // Skips a window already rewarded, not yet open or past its four hours. At 00:30, today's
      // 21:00 is still ahead, but yesterday's 21:00 window runs until 01:00 and matches. A reward
      // taken at 22:00 lies after that opening, so the same window does not pay twice.
      if (time_hottime >= opens || now <= opens || now >= opens + HOTTIME_OFFSET * kHour) continue;
      player::ins->mail->Add({data::ins->currecny->potion(), kHottimePotions},
                             stringFormat::get_language("mail_hottime"));
      // Stamped with the current time, not the opening. The next window opens later than this and
      // so can pay again.
      time_hottime = now;
      return;
    }
  }
}

// Built on first use and then kept, so later changes to the skin table would not show up here.
const player_www::Skins& player_www::store_skin_all() {
  if (store_skin_all_.empty()) {
    std::ranges::copy_if(data::ins->skin->list, std::back_inserter(store_skin_all_), [](const data_skin_element* skin) {
      return skin->price.currency == data::ins->currecny->diamond() && !skin->prevent_shop;
    });
  }
  return store_skin_all_;
}

player_www::Skins player_www::Get_store_skin_target() {
  const player_skin& wardrobe = *player::ins->skin;
  Skins targets;
  std::ranges::copy_if(store_skin_all(), std::back_inserter(targets), [&](const data_skin_element* skin) {
    // New candidates must be unowned, belong to a slot whose bonus the player has reached, and not
    // be on offer already.
    return !wardrobe.owns(skin) && wardrobe.Get_Stat(skin->type)->canUse() && !contains(skin_store, skin);
  });

  Skins unsold = skin_store;
  std::erase_if(unsold, [&](const data_skin_element* skin) { return wardrobe.owns(skin); });
  // Unsold skins from the current offer only make up the shortfall: with one new candidate, up to
  // three of them are added to reach four.
  const int empty_shelves = STORE_MAX - static_cast<int>(targets.size());
  std::ranges::copy(RandomTools::Pick(unsold, empty_shelves), std::back_inserter(targets));
  return targets;
}

void player_www::store_refill() {
  if (!connected()) return refuse("alert_www_notConnected");
  // Checked before any payment, so that diamonds are not spent on an empty store.
  if (Get_store_skin_target().empty()) return refuse("alert_shop_special_store_noSkin");
  if (store_time_next() <= server_time()) return fill_store();

  const auto buy = [this] {
    // Without the server's time the next free fill would count as long overdue.
    if (!connected()) return refuse("alert_www_notConnected");
    if (wallet().Try_Use({data::ins->currecny->diamond(), STORE_DIAMOND_REFILL})) fill_store();
  };
  confirm("warning_www_store_refill", buy, {STORE_DIAMOND_REFILL});
}

void player_www::store_refill_auto() {
  // Both tests come first so that the automatic call takes the free branch of store_refill and
  // does not bring up the no-skin alert or the diamond prompt.
  if (store_time_next() < server_time() && !Get_store_skin_target().empty()) store_refill();
}

void player_www::fill_store() {
  skin_store = RandomTools::Pick(Get_store_skin_target(), STORE_MAX);
  // A paid refill restarts the twelve-hour wait as well.
  time_store = server_time();
  Refresher::UI.raise();
}

bool player_www::Can_Get_Ads(Ads_Type type) {
  if (!connected()) return false;
  // On a new day both counters go back to 0. Set_Ads_Cooltime updates the date without clearing
  // them, so this has to run before it, or yesterday's counts carry over.
  if (ads_date < server_date()) ads_potion_num = ads_buff_num = 0;

  if (type == Ads_Type::buff)
    return ads_buff_time + ADS_BUFF_COOLTIME <= server_time() && ads_buff_num < ADS_BUFF_NUM_MAX;
  // Both limits must allow it: 300 seconds since the last potion ad and fewer than 40 that day.
  return ads_potion_time + ADS_POTION_COOLTIME <= server_time() && ads_potion_num < ADS_POTION_NUM_MAX;
}

void player_www::Set_Ads_Cooltime(Ads_Type type) {
  const bool buff = type == Ads_Type::buff;
  ads_date = server_date();
  (buff ? ads_buff_time : ads_potion_time) = server_time();
  int& watched = buff ? ads_buff_num : ads_potion_num;
  watched = engine::saturating_add(watched, 1);
}

// The meaning of num depends on the type: seconds of buff, which comes with a single potion, or
// the number of potions. The cooldown is not touched here but in Set_Ads_Cooltime.
void player_www::Get_Ads(Ads_Type type, int num) {
  if (type == Ads_Type::buff) Add_Buff(num);
  wallet().potion().Add(type == Ads_Type::buff ? 1 : num, kWorldOrigin, true);
  Refresher::UI.raise();
}

void player_www::Load(const Json& save) {
  const Json& section = save["www"];
  // Times are stored as OLE dates but held in memory as seconds, so each one is converted here and
  // back again in Save.
  const auto moment = [](const Json& stored) { return from_ole_date(stored.as_double()); };

  daily_date = section["daily"]["date"].as_int();
  daily_date_num = section["daily"]["date_num"].as_int();
  daily_vip_date = section["daily"]["vip_date"].as_int();
  ads_date = section["ads"]["date"].as_int();
  ads_buff_num = section["ads"]["buff_num"].as_int();
  ads_potion_num = section["ads"]["potion_num"].as_int();
  ads_potion_time = moment(section["ads"]["potion_time"]);
  ads_buff_time = moment(section["ads"]["buff_time"]);
  time_hottime = moment(section["hottime"]["time"]);
  time_store = moment(section["store"]["time"]);
  time_buff = moment(section["buff"]["time"]);
  last_gift_received = section["gift"]["last_received_index"].as_int(-1);

  skin_store.clear();
  for (const Json& name : section["store"]["skin"].elements()) {
    // A saved name that the skin table no longer knows is dropped from the offer.
    if (const data_skin_element* skin = data::ins->skin->find(name.as_string())) skin_store.push_back(skin);
  }
}

void player_www::Save(Json& save) {
  Json offered = Json::array();
  for (const data_skin_element* skin : skin_store) offered.append(skin->name);

  Json& section = new_section(save, "www");
  section.edit("daily").set("date", daily_date).set("date_num", daily_date_num).set("vip_date", daily_vip_date);
  section.edit("ads")
      .set("date", ads_date)
      .set("buff_num", ads_buff_num)
      .set("potion_num", ads_potion_num)
      .set("potion_time", to_ole_date(ads_potion_time))
      .set("buff_time", to_ole_date(ads_buff_time));
  section.edit("hottime").set("time", to_ole_date(time_hottime));
  section.edit("store").set("time", to_ole_date(time_store)).set("skin", std::move(offered));
  section.edit("buff").set("time", to_ole_date(time_buff));
  section.edit("gift").set("last_received_index", last_gift_received);
}

}  // namespace reeflark
