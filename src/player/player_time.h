#pragma once

#include "player/player_model.h"

namespace reeflark {

// The play clock. It runs only while the game does, so time away ripens nothing.
class player_time : public player_model {
 public:
  double passed = 0;
  double saved = 0;  // the wall clock at the last save; it never moves backward
  float sec = 0;     // gathered toward the next Refresher::Sec

  // Local seconds since 1 July 2016.
  static double dateTime_now();

  void Update_time();

  void update() override;
  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;
};

}  // namespace reeflark
