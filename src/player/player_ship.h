#pragma once

#include <functional>
#include <string_view>

#include "data/data_fwd.h"
#include "player/player_model.h"

namespace reeflark {

// Where the ship is on the sea map in each dimension, and how it gets elsewhere: by sail or by portal.
// With a place it is resting there or sailing to it; without one it is adrift.
class player_ship : public player_model {
 public:
  using Place = const data_place_element*;

  static constexpr float SPEED_BASE = 1;

  engine::Vec2 base_position{0};
  Place base_place = nullptr;
  engine::Vec2 parallel_position{0};
  Place parallel_place = nullptr;
  engine::RoutineHandle cor_portal;

  engine::Vec2 position() const;
  void set_position(engine::Vec2 value);
  Place place() const;
  void set_place(Place value);

  bool moving() const;
  // Null while sailing or adrift.
  Place place_now() const { return moving() ? nullptr : place(); }
  bool isHarbor() const;
  bool isPlace(Place target) const { return !moving() && place() == target; }
  bool isUnFishable() const;
  // False when there is nothing to gain by staying: adrift, or at a fishing place whose charge is waiting.
  bool isUseful() const;
  bool isStartPos() const;
  float distance() const;
  float speed_mult() const;
  float speed() const;
  bool Entered_Fake_Base_Dimension() const;

  // Choosing the present target again stops the ship where it is.
  void Set_Place(Place place_target, bool isAuto = false);
  void UnSet_Place() { Set_Place(place()); }
  // A free portal where there is one, else by sail.
  void SmartMove(Place place_target);
  void Update_Move();
  void OnArrive(Place arrived);
  void OnArrivePoint(engine::Vec2 point);
  void reset_parallel_ship();

  // Each asks first, unless the jump is free and stays in this dimension.
  void Portal(Place place_target);
  void Portal(engine::Vec2 point_target);
  // To where the ship was left in that dimension.
  void Portal(int target_dimension);
  void Portal_farm();

  void update() override;
  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;

 private:
  using Action = std::function<void()>;

  void Portal(int mana_need, Action on_arrive_action);
  void Portal_Dimension(Action on_arrive_action);
  bool onPortalWarningClickContinue(int mana_need, bool changing_dimension, Action on_arrive_action);
  bool onPortalWarningClickContinue_Farm(Action on_arrive_action);
  void onArriveAction(Place arrived);
  engine::Routine IE_Portal(Action on_arrive_action, int mana_need);
};

}  // namespace reeflark
