/*
 * Gives the special places their tutorial popup, prize payment, play record and countdown text.
 * Tutorial and record keys are built from the place's name, so renaming a place changes both.
 */
#include "world/places/special/prefab_place_special.h"

#include "core/string_format.h"
#include "data/data_craft.h"
#include "data/data_currency.h"
#include "data/data_place.h"
#include "engine/scene/registry.h"
#include "player/player.h"
#include "player/player_currency.h"
#include "player/player_place.h"
#include "player/player_record.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "ui/ui_popup.h"

namespace reeflark {

ENGINE_COMPONENT(prefab_place_special_003) {
  type.field("place", &prefab_place_special_003::place).method("Help", &prefab_place_special_003::Help);
}

void prefab_place_special::Help() {
  constexpr std::string_view kPrefix = "place_";
  // A name such as "place_x" gives "tutorial_x". The prefix is cut by length without being
  // compared, and a name shorter than it makes substr throw.
  ui::ins->popup->Add_tutorial("tutorial_" + place->name.substr(kPrefix.size()));
}

void prefab_place_special::count_record() const { player::ins->record->Add_num("record_" + place->name, 1); }

void prefab_place_special::pay_prize(int score, engine::Vec3 effect_pos) const {
  const auto* recipe = dynamic_cast<const data_craft_element_special*>(myPlace().craft());
  // Without a special recipe the multiplier is 0, which leaves the score unraised instead of
  // wiping it out.
  const float mult = recipe ? recipe->mult : 0;
  // With mult 0.5, craft level 2 and score 10, the prize is (0.5 * 2 + 1) * 10 = 20.
  const double prize = (mult * float(myPlace().craft_lv()) + 1) * float(score);

  player_currency_element& mastery = player::ins->currency->mastery();
  ui::ins->alert->alert("alert_currency_get", false, {mastery.element->toStringFormat(prize, true)});
  mastery.Add(prize, effect_pos, true);
  count_record();
}

std::string prefab_place_special::countdown() const {
  const int left = myPlace().charge_time_left();
  return left > 0 ? stringFormat::sec_toTime(left, false) : "";
}

}  // namespace reeflark
