/*
 * Shows the state of the portal and answers presses on the door and its keeper. Refresh_UI derives
 * the buttons, texts and animation from the player's dimension data, so this class keeps no copy
 * of that state. The click handlers act on the same data or open a window.
 */
#include "world/places/special/prefab_place_special_portal.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "player/player.h"
#include "player/player_dimension.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_warning.h"
#include "ui/ui_win.h"

namespace reeflark {

ENGINE_COMPONENT(prefab_place_special_portal) {
  using Portal = prefab_place_special_portal;
  type.field("button_portal", &Portal::button_portal)
      .field("button_npc", &Portal::button_npc)
      .field("animator", &Portal::animator)
      .field("text_difficulty", &Portal::text_difficulty)
      .field("text_max", &Portal::text_max)
      .method("OnClick_portal", &Portal::OnClick_portal)
      .method("OnClick_Brannoc", &Portal::OnClick_Brannoc);
}

void prefab_place_special_portal::Refresh_UI() {
  const player_dimension& dimension = *player::ins->dimension;
  dimension.portal_unlocked() ? unblock_button() : block_button();
  // The && binds before the ?:, so the door lights up only when the portal is both unlocked and
  // active.
  dimension.portal_unlocked() && dimension.dimension_door_active ? activate_door() : deactivate_door();
}

void prefab_place_special_portal::block_button() { button_portal->interactable = button_npc->interactable = false; }

void prefab_place_special_portal::unblock_button() { button_portal->interactable = button_npc->interactable = true; }

void prefab_place_special_portal::activate_door() {
  const int difficulty = player::ins->dimension->current_dimension_difficulty;
  text_difficulty->set_text(std::to_string(difficulty));
  kit::show(text_difficulty.get(), true);
  // Set either way, so that a label left from the greatest difficulty goes when the difficulty
  // drops.
  kit::show(text_max.get(), difficulty == player_dimension::MAX_DIFFICULTY);
  animator->set_bool("isOn", true);
}

void prefab_place_special_portal::deactivate_door() {
  kit::show(text_difficulty.get(), false);
  kit::show(text_max.get(), false);
  animator->set_bool("isOn", false);
}

void prefab_place_special_portal::OnClick_portal() {
  player_dimension& dimension = *player::ins->dimension;
  if (!dimension.portal_unlocked()) return;
  if (dimension.dimension_door_active) return dimension.enter_portal();

  // The answer comes later, so the callback looks the player up again and does not hold the
  // reference taken above.
  ui::ins->warning->Add("warning_dimension_open", "continue", "cancel", [] { player::ins->dimension->open_portal(); });
  Refresher::UI.raise();
}

void prefab_place_special_portal::OnClick_Brannoc() { ui::ins->window->Open("win_parallel"); }

}  // namespace reeflark
