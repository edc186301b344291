#pragma once

#include <string>
#include <string_view>

#include "player/player_model.h"

namespace reeflark {

// The flags that belong to the account rather than to the game's progress. Each is set once and stays.
class player_setting : public player_model {
 public:
  std::string gpgs_id;
  bool removeAd = false;
  bool reviewed = false;
  bool godmod = false;
  bool reward_twitter = false;
  bool reward_facebook = false;

  // An unbound save binds itself, for good, to the account that is signed in.
  bool Check_GPGS_id(std::string_view id);
  void Set_RemoveAD();
  void Set_Reviewed();
  void Set_Godmod();
  void Set_Admob();

  void wake() override;
  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;
};

}  // namespace reeflark
