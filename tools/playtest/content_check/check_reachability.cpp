/*
 * Works out which data entries a player can ever come by and reports the rest. Reach does the work
 * in its constructor: it passes over all entries again and again, where opens() decides whether an
 * entry can be had by itself and collect_from() adds what a reached entry gives. Both read the set
 * built so far, and no rule asks for something to be absent from it, so the order of the entries
 * changes the number of passes but not the result. check_reachability() then only asks has() for
 * each entry.
 */
#include <algorithm>
#include <set>

#include "data/data.h"
#include "data/data_craft.h"
#include "data/data_currency.h"
#include "data/data_cutscene.h"
#include "data/data_events.h"
#include "data/data_fish.h"
#include "data/data_hidden.h"
#include "data/data_item.h"
#include "data/data_mastery.h"
#include "data/data_place.h"
#include "data/data_quest.h"
#include "data/data_relic.h"
#include "data/data_setting.h"
#include "data/data_skill.h"
#include "data/data_skin.h"
#include "data/data_tutorial.h"
#include "data/loading/entry_store.h"
#include "player/player_dimension.h"
#include "playtest/content_check/checks.h"

namespace reeflark::playtest {
namespace {

using Checker = DimensionalConditionChecker;

// The highest rank itself still counts.
constexpr bool is_attainable(int rank) { return rank <= data_setting::MAX_RANK; }

float distance_to_lane(engine::Vec2 point, engine::Vec2 from, engine::Vec2 to) {
  const engine::Vec2 lane = to - from;
  // The share of the way at which the point lies beside the lane. From (0,0) to (10,0), the point
  // (4,3) gives 40/100 = 0.4, so it is measured from (4,0) and lies 3 away. Equal ends would
  // divide zero by zero, so they give 0 and the distance to that one place.
  const float along = from == to ? 0 : glm::dot(point - from, lane) / glm::dot(lane, lane);
  return glm::distance(point, engine::lerp(from, to, along));
}

// Grows the set of what a player can come by, starting from nothing, until it grows no more.
class Reach {
 public:
  explicit Reach(const Mentions& mentions) : mentions_(mentions) {
    // These two count as reached from the start, without passing a rule in opens().
    for (const std::string_view name : {"fish_legend_mermaid", "fish_legend_essence"})
      reached_.insert(find_entry(name));
    // The set already holds the null entry, so the first pass always runs. With sizes of 3, 40, 52
    // and 52 the loop ends after the third pass, the first to add nothing.
    for (size_t before = 0; before != reached_.size();) {
      before = reached_.size();
      for (const data_element* entry : data::ins->entries().all<data_element>()) {
        if (!has(entry) && opens(*entry)) reached_.insert(entry);
        // This is no "else": an entry opened just above gives its rewards in the same pass.
        // Entries reached earlier are collected from again, because a boss may wait for a quest
        // that is reached only later.
        if (has(entry)) collect_from(*entry);
      }
    }
  }

  bool has(const data_element* entry) const { return reached_.contains(entry); }

 private:
  // Asks whether the condition can ever come true in the base or the parallel dimension, not
  // whether it is true now.
  bool can_hold(const Checker::Condition& condition, bool in_parallel) const {
    using Type = Checker::Condition_Type;
    switch (condition.type) {
      case Type::Rank_Over:
      case Type::Reach_Rank:
        // The same rank condition has another ceiling in each dimension: CLEAR_RANK in the
        // parallel one, MAX_RANK in the base one.
        return in_parallel ? condition.target_rank <= player_dimension::CLEAR_RANK
                           : is_attainable(condition.target_rank);
      case Type::Rank_Base_Over:
      case Type::Reach_Rank_Base: return is_attainable(condition.target_rank);
      case Type::Base_Dimension: return !in_parallel;
      case Type::Parallel_Dimension: return in_parallel;
      case Type::Parallel_Difficulty:
      case Type::Highest_Cleared_Dimension: return condition.target_difficulty <= player_dimension::MAX_DIFFICULTY;
      case Type::Parallel_Difficulty_Is_Not: return true;
      case Type::Clear_Quest: return has(condition.target_quest);
      case Type::Arrive_Place: return has(condition.target_place);
    }
    // A type that the switch does not name counts as never met, so what depends on it is reported
    // until a case is added.
    return false;
  }

  bool can_hold(const Checker& checker) const {
    // Other modes do not go by the list of conditions, so the checker answers for itself.
    if (checker.check_mode != Checker::Check_Mode::Check_Conditions) return checker.check_condition();
    const auto holds = [&](bool in_parallel) {
      return std::ranges::all_of(checker.conditions, [&](const auto& one) { return can_hold(one, in_parallel); });
    };
    // All conditions must hold in one and the same dimension. A list with both Base_Dimension and
    // Parallel_Dimension fails each of the two tries, though each condition could hold alone. An
    // empty list never holds here.
    return !checker.conditions.empty() && (holds(false) || holds(true));
  }

  bool can_start(const data_quest_element& quest) const {
    using Start = QuestInitCondition::QuestInitType;
    const QuestInitCondition& start = quest.init_condition;
    // Such a quest waits for code to start it, so its name must stand in the code.
    if (start.init_type == Start::Manual) return mentions_.in_code.contains(quest.name);
    if (start.init_type != Start::Server_Event) return can_hold(start.condition_checker);
    // A quest of this kind starts through an event, so at least one event must point to it.
    return std::ranges::count(data::ins->events->list, &quest, &data_events_element::quest) > 0;
  }

  // Hidden and legend fish are not entered in the book, so their catches count for no task.
  bool can_finish(const data_quest_element& quest) const {
    const auto* fish = quest.task.so ? quest.task.so->as<data_fish_element>() : nullptr;
    if (fish && (fish->type == data_fish::Type::hidden || fish->type == data_fish::Type::legend)) return false;
    // A task without a target or a quest without a reward place passes, because null counts as
    // reached.
    return !quest.reward_disabled && has(quest.task.so) && has(quest.reward_place);
  }

  // The ship only ever sails straight from one place toward another.
  bool is_on_a_lane(const data_hidden_element& spot) const {
    for (const data_place_element* from : data::ins->place->list) {
      for (const data_place_element* to : data::ins->place->list) {
        const float distance = distance_to_lane(spot.position, from->position, to->position);
        // Each pair is tried both ways round, and a place with itself too, which covers spots
        // close to a single place. Both ends must be reached, or the ship could not sail that
        // lane.
        if (distance <= data::ins->setting->sonar_reach_base && has(from) && has(to)) return true;
      }
    }
    return false;
  }

  bool can_supply(const data_craft_element& craft) const {
    // Every need of every level must be reached, so one missing material at the last level closes
    // the whole craft.
    return std::ranges::all_of(craft.needs, [this](const ItemNumPair_List& level) {
      return std::ranges::all_of(level.lists, [this](const ItemNumPair& need) { return has(need.element); });
    });
  }

  bool has_workshop(const data_craft_element& craft) const {
    // Farm crafts need only belong to a farm element; others need a reached place that offers them
    // as its upgrade.
    if (const auto* for_farm = craft.as<data_craft_element_farm>()) return for_farm->farm_element() != nullptr;
    return std::ranges::any_of(data::ins->entries().all<data_place_element_special>(),
                               [&](const auto* place) { return place->crafts_for_upgrade == &craft && has(place); });
  }

  bool is_on_offer(const data_skin_element& skin) const {
    // Any one of three ways will do: bought for diamonds in the store, given by an event, or worn
    // as the default of its type.
    const bool in_store = skin.price.currency == data::ins->currecny->diamond() && !skin.prevent_shop;
    return in_store || skin.events || &skin == data::ins->skin->Get_Default(skin.type);
  }

  // Whether it is to be had by itself, given what has been reached so far.
  bool opens(const data_element& entry) const {
    // The first cast that fits decides, so a more special kind needs its rule above that of its
    // base. For places, one rule that can hold is enough.
    if (const auto* place = entry.as<data_place_element>()) {
      return std::ranges::any_of(place->visibility_checker, [this](const Checker& rule) { return can_hold(rule); });
    }
    if (const auto* fish = entry.as<data_fish_element>()) {
      // Other types never open by themselves; they must come from a place or a hidden spot in
      // collect_from().
      return fish->type == data_fish::Type::nor && is_attainable(fish->rank_min);
    }
    if (const auto* spot = entry.as<data_hidden_element>()) {
      return is_attainable(spot->rank) && has(spot->group) && is_on_a_lane(*spot);
    }
    if (const auto* group = entry.as<data_hidden_group>()) {
      // The share times the number of spots must come to at least one spot: 0.25 of 4 gives 1 and
      // passes, 0.25 of 3 gives 0.75 and does not.
      return group->num_mult_inGroup * static_cast<float>(group->elements().size()) >= 1;
    }
    if (const auto* group = entry.as<data_quest_group_element>()) {
      const auto& quests = group->child_quest_elements();
      // all_of() is true for an empty list, so a group without quests is ruled out first.
      return !quests.empty() && std::ranges::all_of(quests, [this](const data_quest_element* quest) {
        return has(quest) && quest->info_type != data_quest::Type::encount;
      });
    }
    if (const auto* quest = entry.as<data_quest_element>()) return can_start(*quest) && can_finish(*quest);
    if (const auto* craft = entry.as<data_craft_element>()) return has_workshop(*craft) && can_supply(*craft);
    if (const auto* relic = entry.as<data_relic_element>())
      return is_attainable(relic->need_rank) && has(relic->needItem.element);
    if (const auto* skin = entry.as<data_skin_element>()) return is_on_offer(*skin);
    if (const auto* tutorial = entry.as<data_tutorial_element>()) return is_attainable(tutorial->need_rank);
    if (const auto* mastery = entry.as<data_mastery_element>()) return is_attainable(mastery->need_rank);
    if (const auto* skill = entry.as<data_skill_element>()) return is_attainable(skill->need_rank);
    if (const auto* currency = entry.as<data_currency_element>())
      return is_attainable(currency->rank) && has(currency->quest_need);
    if (entry.as<data_cutscene_element>()) return mentions_.in_code.contains(entry.name);
    // Items must be given by something else that is reached. Kinds without a rule above count as
    // open.
    return !entry.as<data_item_element>();
  }

  // What a reached entry leads to.
  void collect_from(const data_element& entry) {
    if (const auto* field = entry.as<data_place_element_field>()) {
      // A field without one of these fish adds null, which is in the set already.
      reached_.insert({field->fish_boss(), field->fish_rare()});
      for (const auto& boss : field->another_fish_list) {
        if (is_attainable(boss.rank) && has(boss.need_quest)) reached_.insert(boss.fish);
      }
    }
    if (const auto* harbor = entry.as<data_place_element_harbor>())
      reached_.insert(harbor->skin.begin(), harbor->skin.end());
    if (const auto* spot = entry.as<data_hidden_element>()) reached_.insert(spot->fish);
    if (const auto* fish = entry.as<data_fish_element>()) reached_.insert({fish->reward_item, fish->cutscene});
    if (const auto* infinite = entry.as<data_fish_infinite_element>()) {
      for (const auto& level : infinite->reward_list) reached_.insert(level.reward);
    }
    if (const auto* quest = entry.as<data_quest_element>()) {
      reached_.insert(quest->reward_skin.begin(), quest->reward_skin.end());
      reached_.insert(quest->reward_cutscene);
    }
  }

  const Mentions& mentions_;
  // None is in it, so that a condition which names nothing is met.
  std::set<const data_element*> reached_{nullptr};
};

}  // namespace

void check_reachability(const Mentions& mentions, ContentProblems& problems) {
  const Reach reach(mentions);
  for (const data_element* entry : data::ins->entries().all<data_element>()) {
    problems.require(reach.has(entry), *entry, "no player can come by it");
  }
}

}  // namespace reeflark::playtest
