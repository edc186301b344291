/*
 * Shows a legend place's level and price, sells its upgrades and turns the rain on and off. A tap
 * enters through OnClick, which asks the shared question below the cap and may summon with essence
 * at the cap. Agreeing calls Upgrade, whose routine raises the level only after the ceremony. The
 * handle cor ties these together: while it runs, taps are ignored and Refresh_UI keeps the button
 * disabled.
 */
#include "world/places/prefab_place_legend.h"

#include "data/data.h"
#include "data/data_currency.h"
#include "data/data_place.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "gameplay/game.h"
#include "player/feedback.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_place.h"
#include "ui/kit/kit.h"
#include "world/places/place_ambience.h"

namespace reeflark {
namespace {

constexpr float kCeremony = 4;
constexpr float kRainVolume = 0.6F;

// Relies on the declaration order of game::state: a state added between found and fightDone would
// hide the upgrade button too.
bool fish_on_the_line() {
  const auto state = game::ins->state_now();
  return state >= game::state::found && state <= game::state::fightDone;
}

}  // namespace

ENGINE_COMPONENT(prefab_place_legend) {
  prefab_place_upgradable::describe(type)
      .field("obj_lv", &prefab_place_legend::obj_lv)
      .field("obj_legend_upgrade", &prefab_place_legend::obj_legend_upgrade)
      .field("button_upgrade", &prefab_place_legend::button_upgrade)
      .field("myAnim", &prefab_place_legend::myAnim)
      .field("rain_sound", &prefab_place_legend::rain_sound)
      .field("particle_rain", &prefab_place_legend::particle_rain);
}

bool prefab_place_legend::legend_is_here() const { return player::ins->place->place_legend() == place; }

bool prefab_place_legend::offers_essence() const {
  return myPlace().lv >= player_place::LEGEND_ESSENCE_LV && legend_is_here() &&
         !player::ins->place->place_legend_upgrade;
}

void prefab_place_legend::Refresh_UI() {
  for (int i = 0; i < std::ssize(obj_lv); ++i) obj_lv[i]->set_active(i < myPlace().lv_now());

  const data_currency_element& essence = *data::ins->currecny->essence();
  // Returning early when nothing is offered leaves the texts as they were; the next refresh that
  // offers the button rewrites them.
  const bool offered = player::ins->character->base_rank() >= essence.rank && !fish_on_the_line();
  kit::show(button_upgrade.get(), offered);
  if (!offered) return;

  obj_legend_upgrade->set_active(player::ins->place->place_legend_upgrade && legend_is_here());
  text_info->set_text(myPlace().Get_Stat_Info());
  // Below the cap the button stays pressable even when the player is short of currency, so that
  // Upgrade can say so.
  button_upgrade->interactable = !cor.running() && (!at_cap() || offers_essence());
  if (!at_cap()) {
    const CurNumPair price = myPlace().Upgrade_need();
    show_price(*price.currency, engine::number_text(price.num));
  } else if (offers_essence()) {
    show_price(essence, std::to_string(player_place::LEGEND_ESSENCE_NUM));
  } else {
    show_padlock();
  }
}

void prefab_place_legend::OnClick() {
  if (cor.running()) return;
  if (!at_cap()) return ask_to_upgrade();
  if (myPlace().lv < player_place::LEGEND_ESSENCE_LV) return refuse("alert_place_upgrade_fail");
  // At the cap with no essence offer, because the fish is elsewhere or already upgraded, the tap
  // does nothing.
  if (offers_essence()) player::ins->place->Upgrade_Legend();
}

void prefab_place_legend::Upgrade() {
  // The question is asked without looking at the balance, so a shortage is caught here.
  if (!affordable()) return refuse("alert_no_currency");
  cor.stop();
  cor = start_routine(IE_Upgrade());
}

// The price is taken at the end, so leaving in the middle costs nothing.
engine::Routine prefab_place_legend::IE_Upgrade() {
  button_upgrade->interactable = false;
  myAnim->set_trigger("upgrade");
  co_await engine::seconds(kCeremony);
  myPlace().Upgrade();
  // Emptied before the refresh is raised; otherwise Refresh_UI could still find the routine
  // running and leave the button disabled.
  cor = {};
  Refresher::UI.raise();
}

void prefab_place_legend::update() {
  // isLoaded comes first because legend_is_here reads the player's place.
  const bool raining = player::isLoaded() && legend_is_here();
  rain_sound->volume = raining ? kRainVolume : 0;
  // Particles are touched only when the weather changes, so play is not called again on each frame
  // of rain.
  if (raining == particle_rain->playing()) return;
  raining ? particle_rain->play() : particle_rain->stop();
}

}  // namespace reeflark
