#pragma once

#include "data/data_fwd.h"
#include "engine/base/ordered_map.h"
#include "player/player_model.h"

namespace reeflark {

struct player_skill_element {
  double time_now = 0;
  double time_max_charged = 0;
  bool boost_enabled = false;
  double boost_cooltime = 0;
  bool auto_enabled = false;

  bool isOn() const { return time_now > 0; }
  // The share of the last charge that is left.
  float rate() const { return time_max_charged > 0 ? static_cast<float>(time_now / time_max_charged) : 0; }
};

// The timed skills and the mana that feeds them. Both count frame time, so haste speeds up neither.
class player_skill : public player_model {
 public:
  using Skill = const data_skill_element*;

  static constexpr double TIME_MAX = 86400;
  static constexpr float BOOST_COOLTIME = 30;

  // Holds every skill once the save is loaded.
  engine::OrderedMap<Skill, player_skill_element> dic;
  float time_mana = 0;

  bool isOn(Skill skill) const { return dic.value_or(skill, {}).isOn(); }
  // 1 while the skill is off.
  float Get_mult_now(Skill skill) const;
  float Get_mult_base(Skill skill) const;
  float Get_mult_withBoost(Skill skill) const;
  int Get_mana_need(Skill skill) const;
  float Get_time_add(Skill skill) const;
  bool Get_Boost_enabled(Skill skill) const;
  bool canAuto() const;

  void Charge_skill(Skill skill);
  void Use_Boost(Skill skill);
  void Use_Potion();

  void Update_Skill();
  void Update_Mana();
  void Refresh_Initiate();

  void wake() override;
  void update() override;
  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;

 private:
  Skill due_for_recharge() const;
};

}  // namespace reeflark
