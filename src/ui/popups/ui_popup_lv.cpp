/*
 * Announces a level with a sound, its number in an emblem, and the base damage before and after.
 */
#include "ui/popups/ui_popup_lv.h"

#include <fmt/core.h>

#include "data/data_setting.h"
#include "presentation/sound.h"
#include "ui/kit/kit.h"

namespace reeflark {

void ui_popup_lv::Build(kit::Ui /*root*/) {
  const kit::Ui body = Card("popup_lv_title", "up", 260);
  text_lv = Emblem(body, Tone::teal, "emblem_level", -1);
  const kit::Ui row = body.card("damage").height(32).pad(8, 0);
  row.icon("stat_dmg", 20);
  row.caption("popup_lv_damage", kit::kBody.in(kit::kMuted)).grow();
  text_dmg = row.label("value", kit::kName.in(kit::kGain));
  Ok_Button(body);
}

void ui_popup_lv::Open(int lv) {
  Show();
  sound::ins->Play_Sfx("sfx_fx_lvUp");
  text_lv->set_text(std::to_string(lv));
  // Expects the level just reached: for 5 it shows the base damage of level 4, then that of level
  // 5.
  text_dmg->set_text(fmt::format("{} → {}", stringFormat::bigNum_toString(data_setting::Get_dps_base(lv - 1)),
                                 stringFormat::bigNum_toString(data_setting::Get_dps_base(lv))));
}

}  // namespace reeflark
