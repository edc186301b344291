#pragma once

#include <array>
#include <vector>

#include "data/value_pairs.h"
#include "player/ole_date.h"
#include "player/player_model.h"

namespace reeflark {

// The rewards that follow the server's clock, so that changing the device's clock earns nothing.
// Dates are yyyymmdd; times are UTC seconds since 1970.
class player_www : public player_model {
 public:
  enum class Ads_Type { potion, buff };
  using Skins = std::vector<const data_skin_element*>;

  static constexpr double DAILY_BUFF = 3600;
  static constexpr double DAILY_VIP_BUFF = 3600;
  static constexpr double HOTTIME_OFFSET = 4;  // hours
  static constexpr int STORE_TIME = 12;        // hours
  static constexpr int STORE_MAX = 4;
  static constexpr int STORE_DIAMOND_REFILL = 50;
  static constexpr int ADS_BUFF_COOLTIME = 1200;
  static constexpr int ADS_POTION_COOLTIME = 300;
  static constexpr int ADS_BUFF_NUM_MAX = 10;
  static constexpr int ADS_POTION_NUM_MAX = 40;
  // Seconds after midnight: 04:00, 10:30 and 21:00.
  static constexpr std::array<int, 3> time_hottime_reward{4 * 3600, 10 * 3600 + 1800, 21 * 3600};

  int daily_date = 0;
  int daily_date_num = 0;
  int daily_vip_date = 0;
  double time_hottime = kNever;
  double time_store = kNever;
  Skins skin_store;
  double time_buff = kNever;
  int ads_date = 0;
  int ads_potion_num = 0;
  int ads_buff_num = 0;
  double ads_potion_time = kNever;
  double ads_buff_time = kNever;
  int last_gift_received = -1;

  // From content/SO/player/daily_rewards.json.
  std::vector<CurNumPair> daily_reward;
  std::vector<CurNumPair> daily_vip_reward;

  // The server's clock is connected and does not demand a new version.
  static bool connected();
  static double server_time();

  bool Check_Buff() const;
  void Add_Buff(double time);

  bool can_daily_reward() const;
  bool can_daily_vip_reward() const;
  void Get_daily_reward(EffectPos effect_pos, bool isWorldPos);
  void Get_daily_vip_reward(EffectPos effect_pos, bool isWorldPos);
  void reward_hottime();

  double store_time_next() const { return time_store + STORE_TIME * 3600.0; }
  const Skins& store_skin_all();
  Skins Get_store_skin_target();
  // Free when it is due, else for diamonds.
  void store_refill();
  void store_refill_auto();

  bool Can_Get_Ads() { return Can_Get_Ads(Ads_Type::buff) || Can_Get_Ads(Ads_Type::potion); }
  bool Can_Get_Ads(Ads_Type type);
  void Set_Ads_Cooltime(Ads_Type type);
  void Get_Ads(Ads_Type type, int num);

  void wake() override;
  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;

 private:
  void fill_store();

  Skins store_skin_all_;
};

}  // namespace reeflark
