#pragma once

#include <vector>

#include "data/data_fwd.h"
#include "player/player_model.h"

namespace reeflark {

// Which hidden fishing spots lie on the map now.
class player_hidden : public player_model {
 public:
  using Spot = const data_hidden_element*;

  std::vector<Spot> elements;
  float rand = 0;  // drawn ahead and saved, so that reloading cannot move the next spot

  void Set_elements();
  void Set_elements(const data_hidden_group* group);
  // The spot is fished out, and another of its group takes its place.
  void Use_element(Spot element);

  float Get_Distance(Spot element) const;
  std::vector<Spot> Get_elements_inSight() const;
  std::vector<Spot> Get_elements_inReach() const;

  void wake() override;
  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;

 private:
  std::vector<Spot> within(float distance) const;
};

}  // namespace reeflark
