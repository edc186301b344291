/*
 * Keeps a share of each group's hidden spots placed on the map. Set_elements tops the groups up to
 * their share, Use_element removes a used spot and tops its group up again, and the sight and
 * reach queries filter the placed spots by distance from the ship. The overload for one group
 * leaves the map refresh to its caller, so that filling all groups refreshes once.
 */
#include "player/player_hidden.h"

#include "core/refresher.h"
#include "data/data_hidden.h"
#include "engine/scene/world.h"
#include "player/entry_lists.h"
#include "player/player_ship.h"
#include "player/saved_names.h"
#include "player/shortcuts.h"
#include "world/map.h"

namespace reeflark {

void player_hidden::wake() {
  player_model::wake();
  // Load only restores the saved spots; this handler fills the groups up.
  Refresher::Initiate.add(*this, [this] { Set_elements(); });
}

void player_hidden::Set_elements() {
  for (const data_hidden_group* group : data::ins->hidden->groups) Set_elements(group);
  map::ins->Refresh_Hidden();
}

void player_hidden::Set_elements(const data_hidden_group* group) {
  std::vector<Spot> free = group->elements_canUse(player::ins->character->rank());
  // Counted before the placed spots are taken out, so the share is of all usable spots: 0.5 of 7
  // gives 3, and with 2 placed one more follows.
  const int target = engine::floor_to_int(group->num_mult_inGroup * static_cast<float>(free.size()));
  std::erase_if(free, [this](Spot spot) { return contains(elements, spot); });

  auto placed = std::ranges::count(elements, group, &data_hidden_element::group);
  for (; placed < target && !free.empty(); ++placed) {
    const int last = static_cast<int>(free.size()) - 1;
    // With 4 free spots and rand at 0.5, floor(0.5 * 3) picks index 1. The clamp keeps a loaded
    // rand outside 0 to 1 within the list.
    const auto pick = free.begin() + std::clamp(engine::floor_to_int(rand * static_cast<float>(last)), 0, last);
    elements.push_back(*pick);
    free.erase(pick);
    rand = engine::world().random.range(0.0F, 1.0F);
  }
}

void player_hidden::Use_element(Spot element) {
  // A spot that is no longer placed is ignored, so using it twice draws no second replacement.
  if (std::erase(elements, element) == 0) return;
  Set_elements(element->group);
  map::ins->Refresh_Hidden();
}

float player_hidden::Get_Distance(Spot element) const {
  return glm::distance(element->position, player::ins->ship->position());
}

std::vector<player_hidden::Spot> player_hidden::Get_elements_inSight() const {
  return within(player::ins->status.sonar_distance());
}

std::vector<player_hidden::Spot> player_hidden::Get_elements_inReach() const {
  return within(player::ins->status.sonar_reach());
}

std::vector<player_hidden::Spot> player_hidden::within(float distance) const {
  std::vector<Spot> near;
  std::ranges::copy_if(elements, std::back_inserter(near), [&](Spot spot) { return Get_Distance(spot) <= distance; });
  return near;
}

void player_hidden::Load(const engine::Json& save) {
  elements = entries_named(save["hidden"]["elements"], *data::ins->hidden, &data_hidden::Get_element);
  rand = save["hidden"]["rand"].as_float(rand);
}

void player_hidden::Save(engine::Json& save) {
  engine::Json& section = new_section(save, "hidden");
  if (!elements.empty()) section.set("elements", short_names(elements));
  section.set("rand", rand);
}

}  // namespace reeflark
