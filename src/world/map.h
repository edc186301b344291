#pragma once

#include <optional>

#include "core/hub.h"
#include "core/simple_pool.h"

namespace reeflark {

class data_hidden_element;
class data_place_element;

// The sea map: a marker for every place and every hidden spot, on a chart laid out in map units.
class map : public Hub<map> {
 public:
  enum class State { normal, portal };

  using PlacePool = SimplePool<const data_place_element*>;
  using HiddenPool = SimplePool<const data_hidden_element*>;

  engine::Node* parent_place = nullptr;
  engine::Node* parent_hidden = nullptr;
  std::optional<PlacePool> pool_place;
  std::optional<HiddenPool> pool_hidden;

  State state() const { return state_; }
  void set_state(State state);

  void Refresh_Hidden();
  void start() override;

 private:
  void wake_hub() override;

  State state_ = State::normal;
};

}  // namespace reeflark
