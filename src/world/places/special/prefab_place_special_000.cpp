/*
 * Writes the scores on a wheel, spins it to the stored roll and pays for the wedge it stops on.
 * Run checks the charge and starts IE_Run, which moves the circle frame by frame, then pays, uses
 * the charge and stores a new roll for the next spin. The handle spin_ blocks a second spin and
 * also decides the button's look.
 */
#include "world/places/special/prefab_place_special_000.h"

#include <algorithm>
#include <cmath>

#include "data/data_place.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "gameplay/game.h"
#include "gameplay/game_balloon.h"
#include "player/feedback.h"
#include "player/player.h"
#include "player/player_place.h"
#include "presentation/sound.h"
#include "ui/controls/ui_button.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

constexpr int kFullTurn = 360;
constexpr float kDegreesPerTick = 30;

}  // namespace

ENGINE_COMPONENT(prefab_place_special_000) {
  using Wheel = prefab_place_special_000;
  type.field("place", &Wheel::place)
      .field("circle", &Wheel::circle)
      .field("face", &Wheel::face)
      .field("face_radius", &Wheel::face_radius)
      .field("scores", &Wheel::scores)
      .field("move_round_mult", &Wheel::move_round_mult)
      .field("move_speed_div", &Wheel::move_speed_div)
      .field("move_speed_min", &Wheel::move_speed_min)
      .field("text_time", &Wheel::text_time)
      .field("button_spin", &Wheel::button_spin)
      .field("myAnim", &Wheel::myAnim)
      .method("Run", &Wheel::Run)
      .method("Help", &Wheel::Help);
}

void prefab_place_special_000::Build(kit::Ui /*root*/) {
  for (size_t i = 0; i < scores.size(); ++i) {
    // The half step puts each number in the middle of its wedge: with 8 scores they sit at 22.5,
    // 67.5 and so on. Sine for x and cosine for y count the angle clockwise from the top.
    const float degrees = (float(i) + 0.5F) * kFullTurn / float(scores.size());
    const engine::Vec2 at =
        face_radius * engine::Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    kit::Ui(*face)
        .label("score", kit::kDisplay)
        .size(40, 26)
        .at(At::center, at.x, at.y)
        .tilt(-degrees)
        ->set_text(std::to_string(scores[i]));
  }
}

int prefab_place_special_000::score_at(float angle) const {
  if (scores.empty()) return 0;
  const int count = int(scores.size());
  // Wedges span whole degrees, and what is left of the turn belongs to the last.
  const int wedge = kFullTurn / count;
  // With 8 scores a wedge is 45 degrees, so 450 wraps to 90 and gives segment 2. With 7 it is 51,
  // and 357 gives segment 7, which the clamp below turns into 6, the last.
  const int segment = engine::to_int(std::fmod(std::abs(angle), float(kFullTurn)) / float(wedge));
  return scores[std::min(segment, count - 1)];
}

void prefab_place_special_000::Run() {
  if (isRunning() || !player::isLoaded()) return;
  if (!myPlace().charge_isReady()) return refuse("alert_no_charge");
  spin_ = start_routine(IE_Run(float(myPlace().rand)));
  // Follows the start, so that the button turns grey at once instead of at the next refresh.
  Refresh_Sec();
}

engine::Routine prefab_place_special_000::IE_Run(float target) {
  // With 5 extra rounds a roll of 90 becomes 1890, which score_at wraps back to 90.
  target += move_round_mult * kFullTurn;
  sound::ins->Play_Sfx("sfx_swing_down");
  float sound_rot = 0;
  // Dropping the full turns of earlier spins keeps the start below a target that has at least one
  // extra round.
  for (float now = std::fmod(circle->euler.z, float(kFullTurn)); now != target;) {
    // Each step is a share of what is left, so the wheel slows down. At 60 frames a second with a
    // divisor of 1, 1800 degrees left gives a step of 30; below 60 degrees left, a minimum of 1
    // takes over. The min keeps that floor from overshooting.
    float step = (target - now) * engine::clamp01(engine::delta_time() / move_speed_div);
    if (step < move_speed_min) step = std::min(target - now, move_speed_min);
    sound_rot += step;
    // The count restarts at zero, so a frame makes one tick at most, however far the wheel moved.
    if (sound_rot > kDegreesPerTick) {
      sound::ins->Play_Sfx("sfx_tic_pos");
      myAnim->set_trigger("tick");
      sound_rot = 0;
    }
    now += step;
    // The loop ends on exact equality, so a remainder smaller than the minimum step is closed
    // here.
    if (std::abs(now - target) < move_speed_min) now = target;
    circle->euler.z = now;
    co_await engine::next_frame();
  }

  sound::ins->Play_Sfx("sfx_fx_event");
  myAnim->set_trigger("win");
  pay_prize(score_at(target), circle->world_position());
  myPlace().Use_charge();
  myPlace().Set_Rand_int(0, kFullTurn);
  // Saved after the prize, the charge and the new roll, so that one save holds all three.
  player::ins->Save();
  Refresher::UI.raise();
}

void prefab_place_special_000::Refresh_Sec() {
  const std::string wait = countdown();
  // During a spin the charge is not used yet, so the wait is empty; the text then stays blank
  // instead of saying "Ready".
  text_time->set_text(!wait.empty() || isRunning() ? wait : "Ready");
  if (engine::Node* look = button_spin ? button_spin->find(ui_button::NAME_NORMAL) : nullptr)
    kit::Ui(*look).plate(Look::button, wait.empty() && !isRunning() ? Tone::green : Tone::grey);
}

void prefab_place_special_000::on_enable() {
  prefab_place_special::on_enable();
  if (game::ins && game::ins->balloon) game::ins->balloon->pause = true;
}

void prefab_place_special_000::on_disable() {
  prefab_place_special::on_disable();
  if (game::ins && game::ins->balloon) game::ins->balloon->pause = false;
}

}  // namespace reeflark
