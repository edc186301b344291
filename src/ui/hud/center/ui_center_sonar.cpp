/*
 * Answers each Refresh_Sonar event with one pulse: a ring that grows from the centre, and a blip
 * for each hidden element in sight. Ring and blips run as separate routines and share no clock.
 * They stay in step because the ring takes one second to cross the range and each blip waits for
 * its share of that second.
 */
#include "ui/hud/center/ui_center_sonar.h"

#include "data/data_hidden.h"
#include "gameplay/game.h"
#include "gameplay/game_sonar.h"
#include "player/player.h"
#include "player/player_hidden.h"
#include "player/player_ship.h"
#include "presentation/sound.h"
#include "ui/hud/hud_parts.h"

namespace reeflark {
namespace {

class ui_center_sonar_cell : public ui_cell<const data_hidden_element*> {
 public:
  void Refresh_UI() override {
    const float range = player::ins->status.sonar_distance();
    const engine::Vec2 way = Data()->position - player::ins->ship->position();
    // A spot at half the range sits 15.5 from the centre, half of the radius of 31, and waits 0.5
    // seconds, which is when the ring gets there.
    engine::Rect::of(node())->offset = way / range * (ui_center_sonar::kDiameter / 2);
    start_routine(IE_Light(player::ins->hidden->Get_Distance(Data()) / range));
  }

  void late_update() override {
    constexpr float kFadeRate = 0.5F;
    // Takes a share of what is left, so the light fades fast at first: 0.8 is down to about 0.49
    // after a second.
    img_icon->color.a = hud::eased(img_icon->color.a, 0, kFadeRate);
  }

 private:
  void Build(kit::Ui root) override {
    img_icon = root.size(11).at(At::center).icon("sonar_blip", 11);
    img_icon->color.a = 0;
  }

  engine::Routine IE_Light(float delay) {
    co_await engine::seconds(delay);
    sound::ins->Play_Sfx("sfx_beep");
    img_icon->color.a = 0.8F;
  }

  engine::Image* img_icon = nullptr;
};

}  // namespace

void ui_center_sonar::Build(kit::Ui root) {
  game_sonar::Refresh_Sonar.add(this, &ui_center_sonar::Play);
  const auto face = root.icon("sonar_screen", kDiameter + 6).at(At::center).hidden();
  screen = face;
  img_reach = face.icon("sonar_ring", kDiameter).at(At::center);
  front = face.icon("sonar_ring", kDiameter).at(At::center);
  front->color.a = 0;
  pool = kit::list_of<ui_center_sonar_cell>(face.child("blips"), "blip");
}

void ui_center_sonar::Refresh_UI() {
  // A fight needs its place for the fish's panel.
  kit::show(screen, game::ins->sonar->isActive() && game::ins->state_now() != game::state::fight);
  if (!screen->active_self()) return;

  const player_status& status = player::ins->status;
  img_reach->scale = engine::Vec3(static_cast<float>(hud::share(status.sonar_reach(), status.sonar_distance())));
}

void ui_center_sonar::Play() {
  // A hidden screen starts no routines, so it does not beep either.
  if (!screen->active()) return;

  start_routine(IE_Pulse());
  pool->Use_withList(player::ins->hidden->Get_elements_inSight());
}

engine::Routine ui_center_sonar::IE_Pulse() {
  for (float spread = 0; spread < 1; spread += engine::delta_time()) {
    front->node().scale = engine::Vec3(spread);
    // The square keeps the ring bright for longer: at half way it still has 0.75.
    front->color.a = 1 - spread * spread;
    co_await engine::next_frame();
  }
  // The loop can end a little short of full spread, so the last trace of the ring is cleared here.
  front->color.a = 0;
}

}  // namespace reeflark
