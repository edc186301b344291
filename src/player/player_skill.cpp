/*
 * Runs the timed skills: charging them with mana, counting them down and giving the multiplier
 * each has now. Every frame, once the player is loaded, update first recharges at most one
 * automatic skill, then counts all of them down, then regenerates mana. Potions make up for
 * missing mana when a skill is charged. Only the remaining time is saved; boost and automatic use
 * are switched off at the Initiate refresh.
 */
#include "player/player_skill.h"

#include "core/refresher.h"
#include "data/data_mastery.h"
#include "data/data_skill.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/world.h"
#include "player/feedback.h"
#include "player/player_mastery.h"
#include "player/player_quest.h"
#include "player/player_relic.h"
#include "player/player_skin.h"
#include "player/shortcuts.h"
#include "presentation/actors/anim_skill.h"
#include "presentation/anim.h"

namespace reeflark {
namespace {

constexpr float kBoostedDrain = 2;

int boost_mastery() { return player::ins->mastery->level("mastery_skill_boost"); }

void drink(double potions) {
  wallet().mana().Add(potions * balance().skill_potion_mana());
  wallet().potion().Use(potions);
  play_sfx("sfx_drink");
}

// True in the frame in which the skill runs out.
bool count_down(player_skill_element& state, float seconds) {
  // The cooldown runs on even while the skill is off.
  if (state.boost_cooltime > 0) state.boost_cooltime -= seconds;
  if (!state.isOn()) return false;

  // A boosted skill drains twice as fast: 10 seconds left last for 5.
  state.time_now -= state.boost_enabled ? seconds * kBoostedDrain : seconds;
  if (state.isOn()) return false;
  // Clears the overshoot below zero, so no negative time is saved or added to the next charge.
  state.time_now = state.time_max_charged = 0;
  return true;
}

}  // namespace

void player_skill::wake() {
  player_model::wake();
  Refresher::Initiate.add(this, &player_skill::Refresh_Initiate);
}

float player_skill::Get_mult_now(Skill skill) const {
  if (!isOn(skill)) return 1;
  return dic.find(skill)->boost_enabled ? Get_mult_withBoost(skill) : Get_mult_base(skill);
}

float player_skill::Get_mult_base(Skill skill) const {
  // The relic's stat is a share on top: a mult of 2 with a stat of 0.1 gives 2.2.
  return skill->mult * (1 + player::ins->relic->Get_stat_now("relic_005"));
}

float player_skill::Get_mult_withBoost(Skill skill) const {
  // The first mastery level only unlocks the boost. At level 3, with a base of 2, boost_mult_base
  // 0.5 and boost_mult 0.1, the result is 2 * (0.5 + 1 + 0.1 * 2) = 3.4.
  const auto further_levels = static_cast<float>(boost_mastery() - 1);
  return Get_mult_base(skill) * (skill->boost_mult_base + 1 + skill->boost_mult * further_levels);
}

int player_skill::Get_mana_need(Skill skill) const {
  // Each mastery level takes one mana off: 10 at level 3 costs 7.
  return skill->need_mana - player::ins->mastery->level(skill->mastery->name);
}

float player_skill::Get_time_add(Skill skill) const {
  return player::ins->skin->factor(data_skin::Type::skill) * static_cast<float>(skill->time);
}

bool player_skill::Get_Boost_enabled(Skill /*skill*/) const { return boost_mastery() > 0; }

bool player_skill::canAuto() const { return player::ins->mastery->level("mastery_skill_auto") > 0; }

void player_skill::Charge_skill(Skill skill) {
  player_skill_element& state = dic[skill];
  // Tests the time before the charge, so the last one may go past the limit: 86000 plus 1800 gives
  // 87800, and the next is refused.
  if (state.time_now > TIME_MAX) return refuse("alert_skill_max");

  const int need = Get_mana_need(skill);
  if (const double potions = wallet().potions_to_cover(need); potions > 0) {
    if (!wallet().potion().Can_Use(potions)) return refuse("alert_no_potion");
    drink(potions);
  }
  wallet().mana().Use(need);
  state.time_now += Get_time_add(skill);
  // The new total becomes the full mark, so rate() starts again from 1.
  state.time_max_charged = state.time_now;

  anim::ins->skill->particle_skill->play();
  play_sfx("sfx_fx_skill");
  player::ins->quest->Add_Task(skill->name, 1);
  Refresher::UI.raise();
}

void player_skill::Use_Boost(Skill skill) {
  if (!Get_Boost_enabled(skill)) return;
  player_skill_element& state = dic[skill];
  if (state.boost_cooltime > 0) return refuse("alert_skill_boost_notyet");

  // Switching off starts the cooldown too, so a boost can't be turned back on at once.
  state.boost_enabled = !state.boost_enabled;
  state.boost_cooltime = BOOST_COOLTIME;
}

void player_skill::Use_Potion() {
  if (!wallet().potion().Can_Use(1)) return refuse("alert_no_potion");
  if (wallet().mana().isFull()) return refuse("alert_max_mana");

  wallet().potion().Use(1);
  wallet().mana().Add(balance().skill_potion_mana());
  play_sfx("sfx_drink");
  Refresher::UI.raise();
}

void player_skill::update() {
  if (!player::isLoaded()) return;
  Update_Skill();
  Update_Mana();
}

// Full mana would go to waste, so it tops up a running skill; anything less only restarts one, and never from potions.
player_skill::Skill player_skill::due_for_recharge() const {
  Skill due = nullptr;
  std::pair<double, int> lowest;
  for (const auto& [skill, state] : dic) {
    if (!state.auto_enabled) continue;
    const player_currency_element& mana = wallet().mana();
    const int need = Get_mana_need(skill);
    // With full mana only skills at the time limit are passed over; otherwise those still running
    // or too dear are.
    if (mana.isFull() ? state.time_now >= TIME_MAX : state.isOn() || mana.num < need) continue;

    // Pairs compare by time first and by cost on a tie: (0, 5) goes before (0, 8), and both before
    // (120, 3). Equal pairs leave the earlier skill in place.
    const std::pair urgency{state.time_now, need};
    if (due && urgency >= lowest) continue;
    due = skill;
    lowest = urgency;
  }
  return due;
}

void player_skill::Update_Skill() {
  if (const Skill due = due_for_recharge()) Charge_skill(due);

  bool ran_out = false;
  // Unlike ||, |= does not short-circuit, so the remaining skills are still counted down after one
  // has run out.
  for (auto& [skill, state] : dic) ran_out |= count_down(state, engine::delta_time());
  if (ran_out) Refresher::UI.raise();
}

void player_skill::Update_Mana() {
  time_mana += engine::delta_time() * player::ins->status.mana_regen_mult() * player_status::MANA_REGEN_BASE;
  if (time_mana <= 1) return;

  wallet().mana().Add(1);
  // Starts from zero again, so a frame adds one mana at most.
  time_mana = 0;
  Refresher::UI.raise();
}

void player_skill::Refresh_Initiate() {
  time_mana = 0;
  for (auto& [skill, state] : dic) state.boost_enabled = state.auto_enabled = false;
}

void player_skill::Load(const engine::Json& save) {
  dic.clear();
  for (const Skill skill : data::ins->skill->list) {
    const double time = save["skill"][skill->name_withoutPrefix()]["time"].as_double();
    // The saved time also serves as the full mark, so rate() is 1 after loading for a skill with
    // time left.
    dic.add(skill, {.time_now = time, .time_max_charged = time});
  }
}

void player_skill::Save(engine::Json& save) {
  engine::Json& section = new_section(save, "skill");
  for (const auto& [skill, state] : dic) section.edit(skill->name_withoutPrefix()).set("time", state.time_now);
}

}  // namespace reeflark
