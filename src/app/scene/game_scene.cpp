/*
 * Calls the builders in the order in which their parts must wake and find one another; the
 * cameras, for one, look up the interface and so come last.
 */
#include "app/scene/game_scene.h"

#include "core/main_hub.h"
#include "core/store_watch.h"
#include "platform/local/local_profile.h"

namespace reeflark {

void build_game_scene(engine::Node& scene, const Launch& launch) {
  scene.name = "game";
  // Null when the game services are of another kind or absent; the watch then gets no store.
  auto* profile = dynamic_cast<LocalProfile*>(engine::world().find_service<GameServices>());
  scene.add_child("Main").add<Main>(launch.build).node().add<store_watch>(profile ? &profile->store() : nullptr);
  build_data(scene);
  build_devtools(scene);
  build_addons(scene, launch);
  build_player(scene);
  build_gameplay(scene);
  build_sound(scene);
  build_presentation(scene);
  build_ambience(scene);
  build_map(scene);
  build_interface(scene, launch);
  build_cameras(scene, launch);
}

}  // namespace reeflark
