#include "presentation/actors/skin_model.h"

#include "engine/scene/template.h"
#include "player/player.h"
#include "player/player_skin.h"

namespace reeflark {

bool skin_model::wear(data_skin::Type type, engine::Node& mount) {
  const data_skin_element* selected = player::ins->skin->selected(type);
  if (selected == skin_) return false;

  skin_ = selected;
  if (model_) {
    // Destruction waits for the frame's end, which is after it is drawn.
    model_->set_active(false);
    model_->destroy();
  }
  model_ = engine::instantiate(skin_->prefab(), mount);
  return true;
}

}  // namespace reeflark
