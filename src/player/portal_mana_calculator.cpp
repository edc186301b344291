/*
 * Prices a portal jump in mana from its distance. The overloads narrow down to the last one,
 * filling in the ship's place or position where no origin is given.
 */
#include "player/portal_mana_calculator.h"

#include "data/data_currency.h"
#include "data/data_place.h"
#include "player/player_mastery.h"
#include "player/player_ship.h"
#include "player/shortcuts.h"

namespace reeflark {

int PortalManaCalculator::Get_Portal_needMana(const data_place_element* to) {
  return Get_Portal_needMana(player::ins->ship->place_now(), to);
}

int PortalManaCalculator::Get_Portal_needMana(const data_place_element* from, const data_place_element* to) {
  // Staying put is free, as is travel between two free portals. from may be null, which rules out
  // only the second case.
  if (from == to || (from && from->freePortal && to->freePortal)) return 0;
  return Get_Portal_needMana(to->position);
}

int PortalManaCalculator::Get_Portal_needMana(engine::Vec2 to) {
  return Get_Portal_needMana(player::ins->ship->position(), to);
}

int PortalManaCalculator::Get_Portal_needMana(engine::Vec2 from, engine::Vec2 to) {
  constexpr float kDiscountPerLevel = 0.02F;
  const double full_price = glm::distance(from, to) * balance().portal_need_mana_rate;
  const float share = static_cast<float>(player::ins->mastery->level("mastery_portal")) * -kDiscountPerLevel + 1;
  // Each mastery level takes off 2%: a full price of 50 at level 5 costs 45. Past level 50 the
  // share would turn negative, so the price stops at 0; the upper bound keeps it within a full
  // mana pool.
  return engine::ceil_to_int(std::clamp(full_price * share, 0.0, data::ins->currecny->mana()->max));
}

}  // namespace reeflark
