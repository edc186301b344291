/*
 * Shows a monument's level, stats and price, and sells the next level in one step. OnClick asks
 * the question, and agreeing calls Upgrade, which raises the level with no waiting routine and
 * then asks for a UI refresh.
 */
#include "world/places/prefab_place_monument.h"

#include "data/data_place.h"
#include "engine/animation/particle_system.h"
#include "player/feedback.h"
#include "player/player_place.h"
#include "presentation/sound.h"
#include "ui/controls/hyper_text.h"

namespace reeflark {

ENGINE_COMPONENT(prefab_place_monument) {
  prefab_place_upgradable::describe(type)
      .field("text_lv", &prefab_place_monument::text_lv)
      .field("particle_upgrade", &prefab_place_monument::particle_upgrade);
}

void prefab_place_monument::Refresh_UI() {
  text_lv->set_text(std::to_string(myPlace().lv));
  text_info->set_text(myPlace().Get_Stat_Info());
  if (at_cap()) return show_padlock();
  const CurNumPair price = myPlace().Upgrade_need();
  show_price(*price.currency, stringFormat::bigNum_toString(price.num));
}

void prefab_place_monument::OnClick() {
  if (at_cap()) return refuse("alert_place_upgrade_fail");
  ask_to_upgrade();
}

void prefab_place_monument::Upgrade() {
  // The level may have risen while the question was open, so the cap is checked again. The balance
  // is checked here alone.
  if (at_cap()) return refuse("alert_place_upgrade_fail");
  if (!affordable()) return refuse("alert_no_currency");

  sound::ins->Play_Sfx("sfx_fx_skill");
  particle_upgrade->restart();
  myPlace().Upgrade();
  Refresher::UI.raise();
}

}  // namespace reeflark
