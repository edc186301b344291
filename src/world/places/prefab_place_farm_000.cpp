/*
 * Keeps the farm's scenery in step with the chosen parts, and shows how far the gold has gathered.
 * Refresh_Skin swaps the parts, Refresh_Sec renews the button, the fill and the time left, and
 * Click_gold collects the reward and raises a UI refresh.
 */
#include "world/places/prefab_place_farm_000.h"

#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "player/player.h"
#include "player/player_farm.h"
#include "ui/kit/kit.h"

namespace reeflark {

ENGINE_COMPONENT(prefab_place_farm_000) {
  type.field("button_gold", &prefab_place_farm_000::button_gold)
      .field("img_gold_fill", &prefab_place_farm_000::img_gold_fill)
      .field("text_gold_fill_left", &prefab_place_farm_000::text_gold_fill_left)
      .field("pos_gold_effect", &prefab_place_farm_000::pos_gold_effect)
      .method("Click_gold", &prefab_place_farm_000::Click_gold);
}

void prefab_place_farm_000::on_enable() {
  Refresher::Skin.add(this, &prefab_place_farm_000::Refresh_Skin);
  // The skin may have changed while this was not listening.
  if (ready()) Refresh_Skin();
  prefab_place::on_enable();
}

void prefab_place_farm_000::on_disable() {
  Refresher::Skin.remove(*this);
  prefab_place::on_disable();
}

void prefab_place_farm_000::Refresh_Skin() {
  const player_farm& farm = *player::ins->farm;
  for (const data_farm::Type slot : engine::enum_values<data_farm::Type>()) {
    const std::string name = farm.Get_selected_name(slot);
    engine::Handle<engine::Node>& part = farm_prefab[slot];
    engine::Node* plot = node().find(engine::enum_name(slot));
    // A part already standing under the chosen name is kept; a slot without a child node of its
    // name is skipped.
    if (!plot || (part && part->name == name)) continue;

    if (part) part->destroy();
    part = engine::instantiate(farm.Get_selected_prefab(slot), *plot);
    // The test above relies on this name; without it, an unchanged part would be rebuilt at each
    // refresh.
    if (part) part->name = name;
  }
}

void prefab_place_farm_000::Refresh_Sec() {
  const player_farm& farm = *player::ins->farm;
  const double need = farm.reward_time_need();
  button_gold->interactable = farm.reward_canGet();
  // The fill shrinks as gold gathers: 30 left of 120 gives 0.25, and a full store 0.
  img_gold_fill->fill_amount = float(need / farm.reward_time_max());
  text_gold_fill_left->set_text(need > 0 ? stringFormat::sec_toTime(engine::to_int(need), false) : "Max");
}

void prefab_place_farm_000::Click_gold() {
  // The button is only as fresh as the last Refresh_Sec, so the farm is asked again.
  if (!player::ins->farm->reward_canGet()) return;
  player::ins->farm->Get_reward(pos_gold_effect->world_position(), true);
  Refresher::UI.raise();
}

}  // namespace reeflark
