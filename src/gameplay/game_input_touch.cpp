#include "gameplay/game_input_touch.h"

#include "gameplay/game.h"
#include "player/player.h"
#include "presentation/cam.h"
#include "ui/ui.h"
#include "ui/ui_global_tab.h"

namespace reeflark {
namespace {

// A palm resting on the glass brings many fingers; only the first few count.
constexpr int kLastPressingFinger = 1;
constexpr int kLastReleasingFinger = 2;

void return_to_the_sea() {
  if (cam::ins->mode_now != cam::mode::main) cam::ins->Set_Mod(cam::mode::main);
}

}  // namespace

void game_input_touch::on_pointer_down(const engine::Pointer& pointer) {
  if (!player::isLoaded() || pointer.id > kLastPressingFinger || isTouching) return;

  isTouching = true;
  if (ui::ins->tab_bottom->page_opened() >= 0) return ui::ins->tab_bottom->Close_All();
  return_to_the_sea();
  game::ins->PointerDown();
}

void game_input_touch::on_pointer_up(const engine::Pointer& pointer) {
  if (!player::isLoaded() || pointer.id > kLastReleasingFinger || !isTouching) return;

  isTouching = false;
  // A story scene may have begun while the finger was down.
  if (cam::ins->mode_now != cam::mode::cutscene) return_to_the_sea();
  game::ins->PointerUp();
}

engine::Node* game_input_touch::hit(engine::Vec2 /*screen_point*/) const {
  return cam::ins->ray_main->enabled() ? &node() : nullptr;
}

}  // namespace reeflark
