#include "app/scene/game_scene.h"
#include "devtools/godmod.h"

namespace reeflark {

void build_devtools(engine::Node& scene) { scene.add_child("godmod").add<godmod>(); }

}  // namespace reeflark
