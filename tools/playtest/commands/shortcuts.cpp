// Ways past what a script is not about.
#include "core/refresher.h"
#include "data/data.h"
#include "data/data_place.h"
#include "engine/widgets/scroll_view.h"
#include "player/player.h"
#include "player/player_ship.h"
#include "playtest/command.h"
#include "playtest/hand.h"

namespace reeflark::playtest {
namespace {

// The name is checked before anything changes. Place and position are set together, and the
// refreshers are raised after both, so that listeners see the finished move.
const Command moor("moor", [](Playtest& playtest, Arguments& arguments) {
  const std::string name = arguments.word();
  const data_place_element* place = data::ins->place->dic.find(name);
  require(place != nullptr, "there is no place " + name);
  player::ins->ship->set_place(place);
  player::ins->ship->set_position(place->position);
  Refresher::UI.raise();
  Refresher::Place.raise();
  playtest.wait(0.5);
});

const Command scroll_to("scroll-to", [](Playtest& playtest, Arguments& arguments) {
  const std::string target = arguments.word();
  const std::vector<engine::Node*> nodes = nodes_named(target);
  // Takes the first node of that name and climbs to the scroll view around it. A missing node and
  // a node outside any list both end as null, and so in the same failure.
  auto* list = nodes.empty() ? nullptr : nodes.front()->get_in_parents<engine::ScrollView>();
  require(list != nullptr, "no list holds " + target);
  list->reveal(*nodes.front());
  playtest.wait(0.1);
});

}  // namespace
}  // namespace reeflark::playtest
