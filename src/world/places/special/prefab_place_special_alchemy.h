#pragma once

#include <vector>

#include "data/value_pairs.h"
#include "world/places/special/prefab_place_special.h"

namespace reeflark {

// The cauldron, which brews potions into mastery or gems. With the place charged, a small brew is free.
class prefab_place_special_alchemy : public prefab_place_special {
 public:
  std::vector<engine::Handle<ui_button>> button_play;
  engine::Handle<HyperText> text_time;
  engine::Handle<engine::Animator> myAnim;
  engine::Handle<engine::Node> pos_effect;
  int reward_mastery = 0;  // for each potion
  int reward_gem = 0;
  int potion_num_charge = 3;  // the potions that a free brew counts as
  const data_currency_element* cur_target = nullptr;

  void Play_all(const data_currency_element* target);
  void Play(bool use_potion, int potion_count);
  std::vector<CurNumPair> calculate_reward(int potion_count) const;

  void Refresh_Sec() override;

 private:
  void Refresh_Initiate() override;
  engine::Routine IE_Play(bool use_potion, int potion_count);
  void finish_brew(bool use_potion, int potion_count);
  void set_buttons(bool interactable);

  engine::RoutineHandle cor;
};

}  // namespace reeflark
