/*
 * Decides which tutorials the menu shows and which are due when a rank is reached, using the
 * entries' fields together with the player's rank, dimension and the current events. These checks
 * read player::ins and addon::ins at call time, so their answers can change while the entries stay
 * the same.
 */
#include "data/data_tutorial.h"

#include <algorithm>

#include "data/data_events.h"
#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"
#include "online/addon.h"
#include "online/addon_www.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_dimension.h"

namespace reeflark {

bool data_tutorial_element::popup_in_right_dimension() const {
  // Only the kind of dimension matters here, so any difficulty is accepted.
  return player::ins->dimension->is_in_target_dimension(target_popup_dimension,
                                                        player_dimension::ANY_DIMENSION_DIFFICULTY);
}

bool data_tutorial_element::menu_visible() const {
  if (player::ins->character->base_rank() < need_rank) return false;
  // Without a needed event the rank alone decides; otherwise that event must be in the current
  // list.
  return !need_event || std::ranges::count(addon::ins->www->events, need_event) > 0;
}

void data_tutorial_element::read_fields(entry_reader& fields) {
  fields.optional("need_rank", need_rank)
      .optional("activate_on_rank_reached", activate_on_rank_reached)
      .optional("popup_rank", popup_rank)
      .optional("target_popup_dimension", target_popup_dimension)
      .optional("order", order)
      .optional("group", group)
      .optional("icon", icon)
      .optional("need_event", need_event);
}

data_tutorial::data_tutorial(const entry_store& entries) : dic(entries.all_by_order<data_tutorial_element>()) {}

std::string data_tutorial::Get_Dic(std::string_view name) const {
  const data_tutorial_element* tutorial = dic.find(name);
  return tutorial ? tutorial->prefab() : std::string();
}

std::vector<const data_tutorial_element*> data_tutorial::Get_Reached_Rank_Tutorial(int rank_reached) const {
  std::vector<const data_tutorial_element*> due;
  std::ranges::copy_if(dic, std::back_inserter(due), [rank_reached](const data_tutorial_element* tutorial) {
    // The rank has to match exactly: a popup_rank of 5 is due at 5 but not at 6. A caller that
    // jumps over several ranks must ask for each one.
    return tutorial->activate_on_rank_reached && tutorial->popup_rank == rank_reached &&
           tutorial->popup_in_right_dimension();
  });
  return due;
}

}  // namespace reeflark
