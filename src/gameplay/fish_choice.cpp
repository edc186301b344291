/*
 * Decides which fish bites and how strong it is. draw sorts the place into the current legend
 * place, a field or anything else, lets kind_at choose the kind for a field, and pairs the fish
 * with a level floor. draw_level later picks a level between that floor and what the charge
 * reaches. Quests, place progress and skins all weigh in, so the same place can answer differently
 * from one call to the next.
 */
#include "gameplay/fish_choice.h"

#include <algorithm>

#include "core/my_debug.h"
#include "data/data.h"
#include "data/data_fish.h"
#include "data/data_place.h"
#include "data/data_setting.h"
#include "engine/scene/world.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_place.h"
#include "player/player_quest.h"
#include "player/player_skin.h"

namespace reeflark {
namespace {

using Kind = data_fish::Type;

// Out of a hundred bites; the last two grow with the body skins.
constexpr int kRankBossChance = 80;
// With a skin factor of 1, a roll up to 30 brings a charged fish; a factor of 1.5 raises that to
// 45.
constexpr float kChargedFishChance = 30;
constexpr float kBossShareOfCharges = 10;

engine::Random& dice() { return engine::world().random; }

// A bonus sum of 0 gives 1, which changes nothing; 0.5 gives 1.5.
float skin_factor(data_skin::Type slot) { return 1 + player::ins->skin->Get_Stat(slot)->multSum(); }

bool wanted_by_a_quest(const data_fish_element* fish) {
  bool all_done = true;
  // Has_Task reports through all_done, so a fish whose tasks are all finished no longer counts.
  return player::ins->quest->Has_Task(fish->name, all_done) && !all_done;
}

Kind kind_at_charged_field(const data_place_element_field& field, const player_place_element& progress) {
  // Quests come before the dice, and the boss before the rare fish when both are wanted.
  if (wanted_by_a_quest(field.fish_boss())) return Kind::boss;
  if (wanted_by_a_quest(field.fish_rare()) || field.boss_once) return Kind::rare;

  const float roll = dice().range(0.0F, 100.0F);
  const float luck = skin_factor(data_skin::Type::body);
  MyDebug::Log(fmt::format("num:{} / place:{}", roll, progress.rand));
  if (roll > luck * kChargedFishChance) return Kind::nor;
  // The place's stored number decides, not a new roll. At luck 1 a boss needs 90 or more, at luck
  // 1.5 it needs 85.
  return 100 - kBossShareOfCharges * luck <= static_cast<float>(progress.rand) ? Kind::boss : Kind::rare;
}

Kind kind_at(const data_place_element_field& field) {
  // The current boss's field gives a boss or a normal fish, never a rare one, whatever its charge.
  if (field.isCurrentBoss()) return dice().range(0, 100) < kRankBossChance ? Kind::boss : Kind::nor;

  const player_place_element* progress = player::ins->place->Get_dic(&field);
  if (progress && progress->charge_isReady()) return kind_at_charged_field(field, *progress);

  const data_fish_element* further_boss = field.another_avaliable_boss();
  // The one way that infinite or legend can come out of here, which is why the switch in draw
  // covers them.
  return further_boss ? further_boss->type : Kind::nor;
}

const data_fish_element* normal_fish() {
  const int rank = player::ins->character->rank();
  std::vector<const data_fish_element*> about;
  std::ranges::copy_if(data::ins->fish->list, std::back_inserter(about), [&](const data_fish_element* fish) {
    return fish->type == Kind::nor && fish->rank_min <= rank && fish->resides_in_right_dimension();
  });
  // The range leaves out its upper end, so the size is a valid bound; an empty list has no index
  // to draw.
  return about.empty() ? nullptr : about[dice().range(0, static_cast<int>(about.size()))];
}

const data_fish_element* legend_fish() {
  return data::ins->fish->dic.find(player::ins->place->place_legend_upgrade ? "fish_legend_essence"
                                                                            : "fish_legend_mermaid");
}

const data_fish_element* boss_of(const data_place_element_field& field) {
  // Asks the same as kind_at, so that the fish agrees with the kind chosen there.
  const data_fish_element* further_boss = field.another_avaliable_boss();
  return further_boss ? further_boss : field.fish_boss();
}

}  // namespace

fish_choice fish_choice::draw(const data_place_element* place) {
  const int rank_floor = data_setting::Get_lvMin(player::ins->character->rank());
  if (place && place->type == data_place::Type::legend && place == player::ins->place->place_legend()) {
    return {legend_fish(), false, rank_floor};
  }
  const auto* field = place ? place->as<data_place_element_field>() : nullptr;
  if (!field) return {normal_fish(), false, rank_floor};

  // The higher of the two, so a player of high rank gets no weaker fish in a low field. Just the
  // field's rare and boss fish use it.
  const int field_floor = std::max(rank_floor, data_setting::Get_lvMax(field->rank));
  switch (kind_at(*field)) {
    case Kind::rare: return {field->fish_rare(), false, field_floor};
    case Kind::boss: return {boss_of(*field), field->isCurrentBoss(), field_floor};
    case Kind::infinite: return {boss_of(*field), false, rank_floor};
    case Kind::legend: return {legend_fish(), false, rank_floor};
    default: return {normal_fish(), false, rank_floor};
  }
}

int fish_choice::draw_level(float charge) const {
  // A weak charge may reach less than the floor; the range then shrinks to the floor alone.
  const int top = std::max(level_reached_by(charge), lv_floor);
  // Better rod skins push the draw toward the top.
  const float shortfall = engine::power(1 - dice().range(0.0F, 1.0F), skin_factor(data_skin::Type::rod));
  // For floor 10, top 18 and a draw of 0.5, skin factor 1 gives level 14, while factor 2 cuts the
  // shortfall to 0.25 and gives 16.
  const float level = (1 - shortfall) * static_cast<float>(top - lv_floor) + static_cast<float>(lv_floor);
  return std::max(engine::round_to_int(level), 1);
}

int level_reached_by(float charge) {
  const int rank = player::ins->character->rank();
  const int lowest = data_setting::Get_lvMin(rank);
  const int span = data_setting::Get_lvMax(rank) - lowest;
  return engine::round_to_int(engine::clamp01(charge) * static_cast<float>(span) + static_cast<float>(lowest));
}

}  // namespace reeflark
