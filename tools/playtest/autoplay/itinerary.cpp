/*
 * Chooses the ship's next destination by trying a fixed list of wishes and taking the first that
 * yields a place. The candidates come from the place data, filtered by distance, rank, charge and
 * what the player owns. Two records feed back into the choice: recent visits hold off quest
 * errands that are not finished, and lost bosses raise the strength demanded for the next attempt.
 * A null goal means that the ship may stay where it is.
 */
#include "playtest/autoplay/itinerary.h"

#include <cmath>

#include "data/data_fish.h"
#include "data/data_place.h"
#include "data/data_quest.h"
#include "player/player_fish.h"
#include "player/player_inven.h"
#include "player/player_place.h"
#include "player/player_quest.h"
#include "player/player_ship.h"
#include "player/player_time.h"
#include "player/shortcuts.h"
#include "playtest/autoplay/chores.h"
#include "playtest/autoplay/strength.h"

namespace reeflark::playtest {
namespace {

using Place = Itinerary::Place;
using Type = data_place::Type;

// Map units that an errand may take the ship out of its way.
constexpr float kDetour = 300;

int rank() { return player::ins->character->rank(); }
float distance_to(Place place) { return glm::distance(player::ins->ship->position(), place->position); }
bool charged(Place place) { return player::ins->place->Get_dic(place)->charge_isReady(); }

template <class Test>
Place nearest(Type type, Test wanted) {
  Place found = nullptr;
  for (Place place : data::ins->place->list) {
    // Places no closer than the best so far are dropped before the costlier tests, and a tie keeps
    // the earlier one. Null when nothing passes.
    if (place->type != type || (found && distance_to(place) >= distance_to(found))) continue;
    if (wanted(place) && place->isInteractable()) found = place;
  }
  return found;
}

// Worth waiting for at a field that the voyage is about to leave behind.
Place missing_rare_fish() {
  return nearest(Type::field, [](Place place) {
    // At rank 5, a rank 4 field counts only while it is charged, but one of rank 3 counts either
    // way. A best record of 0 marks the rare fish as still missing.
    const int behind = rank() - place->rank;
    return behind > 0 && distance_to(place) < kDetour && (behind > 1 || charged(place)) &&
           player::ins->fish->get_fish_bestrecord(place->as<data_place_element_field>()->fish_rare()) == 0;
  });
}

// Monuments are a free jump from the legend, but not worth a voyage of their own.
Place monument_in_reach() {
  const Place monument = monument_to_raise();
  const Place here = player::ins->ship->place_now();
  // From a place with a free portal, the distance does not matter.
  return monument && ((here && here->freePortal) || distance_to(monument) < kDetour) ? monument : nullptr;
}

Place quiet_water() {
  const player_ship& ship = *player::ins->ship;
  // A ship at rest in fishable water stays there, unless that is the current boss's field.
  // Otherwise it heads for the nearest field below the present rank.
  if (!ship.isUnFishable() && !ship.moving() && !(ship.place() && ship.place()->isCurrentBoss())) return nullptr;
  return nearest(Type::field, [](Place place) { return place->rank < rank(); });
}

bool can_be_done_at(Place place) {
  // Mirrors what a stop can achieve: a field needs a lower rank and a charge, and a selling place
  // needs something to sell.
  if (place->type == Type::field) return place->rank < rank() && charged(place);
  if (place->type == Type::harbor || place->name == "place_special_002") return player::ins->inven->Can_SellAnyItems();
  return place->chargeable_place() && charged(place);
}

}  // namespace

Place Itinerary::goal() const {
  // Away from the base only the boss and quiet water are considered. At the base, the order of
  // these checks is the order of priority, and the portal comes first for a player at the highest
  // rank who has cleared no dimension yet.
  if (!away_from_base()) {
    if (base_rank() == data_setting::MAX_RANK && player::ins->dimension->highest_cleared_dimension == 0) {
      return data::ins->place->dic.at("place_special_portal");
    }
    if (const Place legend = player::ins->place->place_legend()) return legend;
    if (const Place monument = monument_in_reach()) return monument;
    if (const Place errand = quest_errand()) return errand;
    if (const Place field = missing_rare_fish()) return field;
    if (const Place harbor = harbor_for_a_full_bag()) return harbor;
  }
  const Place boss = beatable_boss();
  return boss ? boss : quiet_water();
}

// A repeated visit overwrites the earlier time.
void Itinerary::note_visit(Place place) { visited_at_[place] = player::ins->time->passed; }

// The first loss creates the entry at zero and raises it to one. Losses count only for the rank,
// and the side of the portal, where they happened.
void Itinerary::note_lost_boss() { ++boss_losses_[{away_from_base(), rank()}]; }

// So that an errand that came to nothing is not tried over and over.
bool Itinerary::visited_lately(Place place) const {
  constexpr double kLately = 4 * 3600;
  const auto visit = visited_at_.find(place);
  // A place visited at 1000 on the play clock counts as recent until 15400.
  return visit != visited_at_.end() && player::ins->time->passed < visit->second + kLately;
}

Place Itinerary::quest_errand() const {
  const player_quest& quests = *player::ins->quest;
  for (const data_quest_element* quest : quests.doing.keys()) {
    const Place place = quest->target_now();
    if (!place || !place->isInteractable() || !quest->player_in_target_dimension()) continue;
    // A finished task skips the checks below, so its place is returned even if it was visited
    // lately.
    if (quests.Get_task_Finished(quest)) return place;
    if (quest->task.player_in_target_dimension() && can_be_done_at(place) && !visited_lately(place)) return place;
  }
  return nullptr;
}

Place Itinerary::harbor_for_a_full_bag() const {
  // A full bag with nothing to sell would make the trip useless.
  if (!player::ins->inven->isFull() || !player::ins->inven->Can_SellAnyItems()) return nullptr;
  return nearest(Type::harbor, [](Place place) { return distance_to(place) < kDetour; });
}

Place Itinerary::beatable_boss() const {
  // Each loss, to a boss that strikes back for instance, asks for a wider margin.
  constexpr double kMargin = 1.03;
  constexpr double kCaution = 1.1;
  const Place field = nearest(Type::field, [](Place place) { return place->rank == rank(); });
  if (!field) return nullptr;

  const auto losses = boss_losses_.find({away_from_base(), rank()});
  // With no losses the odds must reach 1.03; after two they must reach 1.03 * 1.1 * 1.1, about
  // 1.25.
  const double needed = kMargin * std::pow(kCaution, losses == boss_losses_.end() ? 0 : losses->second);
  const data_fish_element& boss = *field->as<data_place_element_field>()->fish_boss();
  // The boss is measured at the highest level for this rank.
  return odds_against(boss, data_setting::Get_lvMax(rank())) >= needed ? field : nullptr;
}

}  // namespace reeflark::playtest
