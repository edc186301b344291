/*
 * Lays out the central HUD and hands the work to child views, each of which follows the game by
 * itself. Only the charge, the pin and the sonar are kept as members for other code to reach; they
 * are null until Build has run.
 */
#include "ui/hud/center/ui_center.h"

#include "data/data.h"
#include "data/data_skill.h"
#include "ui/hud/center/indicators.h"
#include "ui/hud/center/ui_center_charge.h"
#include "ui/hud/center/ui_center_gameState.h"
#include "ui/hud/center/ui_center_pin.h"
#include "ui/hud/center/ui_center_sonar.h"
#include "ui/hud/center/ui_character.h"
#include "ui/hud/center/ui_fish.h"
#include "ui/hud/hud_parts.h"

namespace reeflark {

void ui_center::Build(kit::Ui root) {
  // This view draws nothing of its own that a refresh could change.
  listen = kit::Listen::never;

  // A shared parent keeps the charge, the pin and the place mark together when the gauge is moved.
  const kit::Ui gauge = root.child("gauge").size(15, ui_center_charge::kHeight).at(At::left, 11, 22);
  charge = gauge.add<ui_center_charge>("charge");
  pin = gauge.add<ui_center_pin>("pin");
  gauge.add<ui_center_placeState>("place_state").size(22).at(At::top, 0, -38);

  sonar = root.add<ui_center_sonar>("sonar_screen")
              .size(ui_center_sonar::kDiameter)
              .at(At::top, 42, hud::kTopBarHeight + 10);
  root.add<ui_center_gameState>("state").size(190, 44).at(At::bottom, 0, hud::kButtonRowY + 28);
  root.add<ui_fish>("fish").size(300, 58).at(At::top, 0, hud::kTopBarHeight + 5);
  root.add<ui_character>("level").bottom(19, hud::kLevelStripY, kit::kMargin);

  const kit::Ui dials = root.row("dials").gap(0).height(hud::kDialSize).at(At::bottom_right, 6, hud::kButtonRowY - 6);
  dials.add<ui_side_autoBalloon>("auto_balloon");
  dials.add<ui_center_skill_buff>("buff");
  // One dial for each skill in the data, hidden until its skill runs. The dial keeps the pointer,
  // so the skill data has to outlive it.
  for (const data_skill_element* skill : data::ins->skill->list) dials.add<ui_center_skill>(skill->name, skill);
  dials.add<ui_center_rampage>("rampage");
}

}  // namespace reeflark
