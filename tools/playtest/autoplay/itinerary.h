#pragma once

#include <map>

#include "data/data_fwd.h"

namespace reeflark::playtest {

// Decides where the ship should be: at the legend, the monuments, a quest's place, a rare fish that the book still
// lacks, the boss once it can be beaten, and otherwise wherever the fishing is quiet.
class Itinerary {
 public:
  using Place = const data_place_element*;

  // None when any open water will do.
  Place goal() const;

  void note_visit(Place place);
  void note_lost_boss();

 private:
  bool visited_lately(Place place) const;
  Place quest_errand() const;
  Place harbor_for_a_full_bag() const;
  Place beatable_boss() const;

  std::map<Place, double> visited_at_;               // on the play clock
  std::map<std::pair<bool, int>, int> boss_losses_;  // by dimension and rank
};

}  // namespace reeflark::playtest
