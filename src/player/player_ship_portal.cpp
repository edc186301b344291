/*
 * Moves the ship by portal, at a cost in mana, a farm charge or nothing. The public Portal
 * overloads work out the cost and an action to run on arrival, and ask the player where needed.
 * onPortalWarningClickContinue then makes the last checks, tops up the mana and starts IE_Portal,
 * which takes the mana, blacks out the screen, runs the action and fades back in. cor_portal holds
 * that routine, and while it runs no other jump can start.
 */
#include "core/refresher.h"
#include "data/data_place.h"
#include "engine/scene/world.h"
#include "engine/widgets/widget.h"
#include "gameplay/game.h"
#include "gameplay/game_automove.h"
#include "player/feedback.h"
#include "player/player_farm.h"
#include "player/player_place.h"
#include "player/player_ship.h"
#include "player/portal_mana_calculator.h"
#include "player/shortcuts.h"
#include "presentation/cam.h"
#include "ui/ui.h"
#include "ui/ui_loading.h"

namespace reeflark {
namespace {

constexpr float kSecondsBeforeArrival = 2;
// With a second for each fade a jump lasts about 1 + 2 + 4 + 1 = 8 seconds, and the arrival
// happens about 3 seconds in.
constexpr float kSecondsAfterArrival = 4;

// Tops the mana up from potions. False, with a toast, when they do not suffice.
bool gather_mana(int mana_need) {
  const double potions = wallet().potions_to_cover(mana_need);
  if (potions <= 0) return true;
  if (!wallet().potion().Can_Use(potions)) {
    refuse("alert_no_potion");
    return false;
  }
  // Only fills the mana up. The cost itself is taken by preparePortal once the routine runs.
  wallet().potion().Use(potions);
  wallet().mana().Add(potions * balance().skill_potion_mana());
  play_sfx("sfx_drink");
  return true;
}

void Show_Portal_Warning(std::function<void()> onClickContinue, std::string_view warning_text_id, bool show_warning,
                         int mana_need) {
  if (!show_warning) return onClickContinue();
  confirm(warning_text_id, std::move(onClickContinue), {mana_need});
}

void preparePortal(int mana_need) {
  wallet().mana().Use(mana_need);
  game::ins->automove->Stop();
  play_sfx("sfx_fx_skill");
}

// Each takes a second.
engine::Routine fade(bool to_black) {
  engine::Graphic& fader = *ui::ins->loading->Panel_Fader;
  fader.node().set_active(true);
  for (float left = 1; left > 0; left -= engine::delta_time()) {
    fader.color = {0, 0, 0, to_black ? 1 - left : left};
    co_await engine::next_frame();
  }
  // The last frame rarely lands on exactly 0, so the end colour is set outright. The fader stays
  // active when black, to cover the screen until fadeIn.
  fader.color = {0, 0, 0, to_black ? 1.0F : 0.0F};
  fader.node().set_active(to_black);
}

engine::Routine fadeOut() { return fade(true); }
engine::Routine fadeIn() { return fade(false); }

}  // namespace

void player_ship::SmartMove(Place place_target) {
  if (!place_target) return;
  if (place_target == place_now()) return refuse("alert_place_ishere");
  // The cheapest way is tried first: a portal without mana, then the farm's charge, and sailing
  // last.
  if (PortalManaCalculator::Get_Portal_needMana(place_target) <= 0) return Portal(place_target);
  if (place_target->type == data_place::Type::farm && player::ins->farm->portal_isReady()) return Portal_farm();
  Set_Place(place_target);
}

void player_ship::Portal(Place place_target) {
  // The target is captured by value, as the action runs seconds after this call has returned.
  Portal(PortalManaCalculator::Get_Portal_needMana(place_target), [=, this] { onArriveAction(place_target); });
}

void player_ship::Portal(engine::Vec2 point_target) {
  Portal(PortalManaCalculator::Get_Portal_needMana(point_target), [=, this] { OnArrivePoint(point_target); });
}

void player_ship::Portal(int mana_need, Action on_arrive_action) {
  const auto jump = [=, this] { onPortalWarningClickContinue(mana_need, false, on_arrive_action); };
  Show_Portal_Warning(jump, "warning_portal", mana_need > 0, mana_need);
}

void player_ship::Portal(int target_dimension) {
  const bool to_parallel = target_dimension == player_dimension::PARALLEL;
  const Place place_there = to_parallel ? parallel_place : base_place;
  const engine::Vec2 point_there = to_parallel ? parallel_position : base_position;
  if (target_dimension == player::ins->dimension->solid_current_dimension) {
    return place_there ? Portal(place_there) : Portal(point_there);
  }
  if (game::ins->isFighting()) return refuse("alert_cannot_portal_during_fight");

  Portal_Dimension([=, this] {
    // The switch has to come first: the arrival writes through accessors that choose the pair by
    // the current dimension.
    player::ins->dimension->switch_dimension();
    if (place_there) return onArriveAction(place_there);
    OnArrivePoint(point_there);
    Refresher::UI.raise();
  });
}

void player_ship::Portal_Dimension(Action on_arrive_action) {
  const int mana_need = PortalManaCalculator::Get_Portal_needMana_For_Dimension_Switch();
  const auto cross = [=, this] {
    if (!onPortalWarningClickContinue(mana_need, true, on_arrive_action)) return;
    // The arrival is still seconds away, so this acts on the dimension being left. A ship under
    // sail is set adrift there instead of sailing on during the fade.
    if (moving()) set_place(nullptr);
    game::ins->Force_Idle();
  };
  Show_Portal_Warning(cross, away_from_base() ? "warning_dimension_return" : "warning_dimension_enter", true,
                      mana_need);
}

void player_ship::Portal_farm() {
  if (!player::ins->farm->portal_isReady()) return refuse("alert_no_charge");

  const Action arrive = [this] { onArriveAction(player::ins->place->farm().place); };
  Show_Portal_Warning([=, this] { onPortalWarningClickContinue_Farm(arrive); }, "warning_portal_farm", true, 0);
}

bool player_ship::onPortalWarningClickContinue(int mana_need, bool changing_dimension, Action on_arrive_action) {
  if (cor_portal.running()) return false;
  // Portal(int) has asked this already, but a fight may have begun while the warning was open.
  if (changing_dimension && game::ins->isFighting()) {
    refuse("alert_cannot_portal_during_fight");
    return false;
  }
  if (!gather_mana(mana_need)) return false;

  cam::ins->Set_Mod(cam::mode::main);
  cor_portal = start_routine(IE_Portal(std::move(on_arrive_action), mana_need));
  return true;
}

bool player_ship::onPortalWarningClickContinue_Farm(Action on_arrive_action) {
  // Tested here as well, before the charge is used, so that none is spent while another jump is
  // running.
  if (cor_portal.running()) return false;
  player::ins->farm->portal_use();
  return onPortalWarningClickContinue(0, false, std::move(on_arrive_action));
}

void player_ship::onArriveAction(Place arrived) {
  // Set_Place with the present target would clear it, so it is skipped for a ship already sailing
  // there.
  if (arrived != place()) Set_Place(arrived);
  OnArrive(arrived);
}

// Takes the action by value: the coroutine keeps its own copy across the waits, when the caller's
// is long gone.
engine::Routine player_ship::IE_Portal(Action on_arrive_action, int mana_need) {
  preparePortal(mana_need);
  co_await fadeOut();
  co_await engine::seconds(kSecondsBeforeArrival);
  on_arrive_action();
  co_await engine::seconds(kSecondsAfterArrival);
  co_await fadeIn();
}

}  // namespace reeflark
