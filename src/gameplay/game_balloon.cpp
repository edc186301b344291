/*
 * One endless routine, IE_Play, runs the balloon's life: wait, appear with a drawn cargo, roam,
 * leave. The state doubles as the flight flag, so when Reward sets it to disabled, the loops in
 * roam and leave end by themselves and the next wait begins. A relic timer in update runs beside
 * the routine and pops the balloon through the same Reward. Refresh_init clears the sky and starts
 * the routine afresh.
 */
#include "gameplay/game_balloon.h"

#include <cmath>

#include "core/refresher.h"
#include "data/data_currency.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "gameplay/game.h"
#include "player/player_fish.h"
#include "player/player_record.h"
#include "player/player_relic.h"
#include "player/shortcuts.h"

namespace reeflark {
namespace {

constexpr float kShareOfACatch = 0.5F;
constexpr int kMostMana = 10;
// A stat of 2 halves this to 30 seconds; at 0 the timer stands still.
constexpr float kRelicSeconds = 60;  // between automatic pops, at a relic stat of 1
constexpr float kHurry = 6;          // times its speed, when a game needs the sky clear

bool balloons_have_begun() { return player::isLoaded() && game::ins->started() && base_rank() > 0; }

// The integer range leaves out its upper bound, as kMostMana + 1 in Reward also relies on. Below
// the mana rank the draw can therefore only be 0, gold; from that rank on, 0 and 1 are both
// possible.
game_balloon::State draw_cargo() {
  const bool mana_too = player::ins->character->rank() >= data::ins->currecny->mana()->rank;
  return engine::world().random.range(0, mana_too ? 2 : 1) == 0 ? game_balloon::State::gold : game_balloon::State::mana;
}

}  // namespace

ENGINE_COMPONENT(game_balloon) {
  type.field("speed", &game_balloon::speed)
      .field("pos_start", &game_balloon::pos_start)
      .field("pos_end", &game_balloon::pos_end)
      .field("pos_roam_min", &game_balloon::pos_roam_min)
      .field("pos_roam_max", &game_balloon::pos_roam_max)
      .field("myCollider", &game_balloon::myCollider)
      .field("myAnim", &game_balloon::myAnim)
      .field("icons", &game_balloon::icons)
      .field("pos_effect", &game_balloon::pos_effect)
      .method("Reward", &game_balloon::Reward);
}

void game_balloon::wake() {
  // Keeps the height and depth at which the node was placed; later code changes only x.
  pos_target = node().position;
  Refresher::Initiate.add(this, &game_balloon::Refresh_init);
}

void game_balloon::Refresh_init() {
  Reset();
  // A balloon in the air would otherwise hang off screen, still paying the relic's pops, until the next one.
  set_state_now(State::disabled);
  // The old cycle must end first, or two routines would move the same balloon.
  cycle_.stop();
  cycle_ = start_routine(IE_Play());
  cooltime_auto = 0;
}

void game_balloon::update() {
  if (!player::isLoaded()) return;

  // The timer also fills while no balloon is up. Once full it waits, and the next balloon is
  // popped as soon as it flies; the surplus is dropped.
  cooltime_auto += engine::delta_time() * player::ins->relic->Get_stat_now("relic_003") / kRelicSeconds;
  if (cooltime_auto < 1 || !flying()) return;

  Reward();
  cooltime_auto = 0;
  OnAutoActivated.raise();
}

void game_balloon::set_state_now(State value) {
  if (myAnim) myAnim->set_bool("activated", value != State::disabled);
  Set_Icon(value);
  state_now_ = value;
}

void game_balloon::Set_Icon(State state) {
  // The icons are matched by index, so their order must follow the State enum: gold, mana,
  // disabled.
  for (size_t i = 0; i < icons.size(); ++i) icons[i]->set_active(i == static_cast<size_t>(state));
}

void game_balloon::Reset() {
  pos_target.x = pos_start;
  node().position = pos_target;
  if (myCollider) myCollider->set_active(true);
}

bool game_balloon::MoveTo(float pace) {
  float& x = node().position.x;
  x = engine::move_towards(x, pos_target.x, pace * speed * engine::delta_time());
  // The exact comparison relies on move_towards stopping on the target instead of stepping past
  // it.
  return x == pos_target.x;
}

engine::Routine game_balloon::IE_Play() {
  while (true) {
    while (!balloons_have_begun()) co_await engine::next_frame();
    // The wait comes before the pause check, so a balloon that is already due appears as soon as
    // the pause ends.
    co_await engine::seconds(COOLTIME);
    while (pause) co_await engine::next_frame();

    // Moves the balloon to its start before it becomes visible, and turns the press area back on
    // after a pop.
    Reset();
    set_state_now(draw_cargo());
    co_await roam();
    co_await leave();
  }
}

engine::Routine game_balloon::roam() {
  float roamed = 0;
  // The time limit is checked only between legs, so the last leg is flown to its end. At speed
  // 0.5, a leg of 10 units begun at 59 seconds ends at about 79.
  while (flying() && roamed < TIME_ROAM && !pause) {
    pos_target.x = engine::world().random.range(pos_roam_min, pos_roam_max);
    bool arrived = false;
    while (flying() && !arrived && !pause) {
      arrived = MoveTo();
      co_await engine::next_frame();
      roamed += engine::delta_time();
    }
  }
}

engine::Routine game_balloon::leave() {
  // The pause flag is read every frame, so a balloon already leaving speeds up when a pause
  // begins: from 0.5 to 3 units a second at the default speed.
  pos_target.x = pos_end;
  while (flying() && !MoveTo(pause ? kHurry : 1)) co_await engine::next_frame();
  set_state_now(State::disabled);
}

void game_balloon::Reward() {
  // A second press after the pop pays nothing, because the state is already disabled by then.
  if (!flying()) return;

  const float mult = player::ins->status.balloon_mult();
  const engine::Vec3 from = (pos_effect ? *pos_effect : node()).world_position();
  if (state_now_ == State::gold) {
    pay_gold(mult, from);
  } else {
    const auto drops = static_cast<float>(engine::world().random.range(1, kMostMana + 1));
    wallet().mana().Add(mult * drops, from, true);
  }
  player::ins->record->Add_num("record_balloon", 1);
  set_state_now(State::disabled);
  if (myCollider) myCollider->set_active(false);
  Refresher::UI.raise();
}

// Both payments are based on the level of the player's best record, not on a fish now on the line.
void game_balloon::pay_gold(float mult, engine::Vec3 from) {
  const int best = player::ins->fish->bestRecord();
  const player_status& status = player::ins->status;
  player_character& angler = *player::ins->character;

  wallet().gold().Add(data_setting::Get_gold(best) * status.gold_mult() * mult * kShareOfACatch, from, true);
  angler.Add_Exp(balance().Get_exp(best, angler.lv()) * status.exp_mult() * mult * kShareOfACatch);
}

}  // namespace reeflark
