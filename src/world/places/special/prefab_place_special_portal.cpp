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
  button_portal->interactable = button_npc->interactable = dimension.portal_unlocked();

  const bool open = dimension.portal_unlocked() && dimension.dimension_door_active;
  animator->set_bool("isOn", open);
  text_difficulty->set_text(std::to_string(dimension.current_dimension_difficulty));
  kit::show(text_difficulty.get(), open);
  kit::show(text_max.get(), open && dimension.current_dimension_difficulty == player_dimension::MAX_DIFFICULTY);
}

void prefab_place_special_portal::OnClick_portal() {
  player_dimension& dimension = *player::ins->dimension;
  if (!dimension.portal_unlocked()) return;
  if (dimension.dimension_door_active) return dimension.enter_portal();

  ui::ins->warning->Add("warning_dimension_open", "continue", "cancel", [] { player::ins->dimension->open_portal(); });
  Refresher::UI.raise();
}

void prefab_place_special_portal::OnClick_Brannoc() { ui::ins->window->Open("win_parallel"); }

}  // namespace reeflark
