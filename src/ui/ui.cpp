/*
 * Switches the interface between nothing, the start screen and the HUD, and forwards effect calls
 * to the views that play them. The phase follows from two flags alone, so a method that changes
 * one calls show_phase afterwards. The static calls go through ins and its view pointers, which
 * must be set by then.
 */
#include "ui/ui.h"

#include "engine/widgets/widget.h"
#include "ui/ui_effect.h"
#include "ui/ui_fish_dmg.h"

namespace reeflark {

void ui::wake_hub() { show_phase(); }

void ui::Initialized() {
  loaded_ = true;
  // Clearing the flag here makes the start screen the first thing shown after loading, whatever
  // was set before.
  Set_Started(false);
}

void ui::Set_Started(bool started) {
  started_ = started;
  show_phase();
}

// The HUD is faded out rather than switched off, so that its views wake with the scene and hear every change.
void ui::show_phase() {
  if (start_screen) start_screen->set_active(loaded_ && !started_);
  const bool shown = loaded_ && started_;
  for (engine::Group* hud : huds) {
    hud->takes_touches = shown;
    hud->alpha = shown ? 1 : 0;
  }
}

void ui::Effect(const data_item_element* item, engine::Vec3 pos_start, bool isWorldPos) {
  ins->effect->Play(item, pos_start, isWorldPos);
}

void ui::Effect(const data_skin_element* skin, engine::Vec3 pos_start, bool isWorldPos) {
  ins->effect->Play(skin, pos_start, isWorldPos);
}

void ui::Effect(const data_relic_element* relic, int num, engine::Vec3 pos_start, bool isWorldPos) {
  ins->effect->Play(relic, num, pos_start, isWorldPos);
}

void ui::Effect(const data_currency_element* currency, double num, engine::Vec3 pos_start, bool isWorldPos) {
  ins->effect->Play(currency, num, pos_start, isWorldPos);
}

void ui::FishDmg(double dmg, bool isCrit) { ins->fishDmg->Play(dmg, isCrit); }

}  // namespace reeflark
