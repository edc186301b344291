#pragma once

#include "app/application.h"

namespace reeflark {

// Builds the game scene and wires its hubs together. Nothing wakes until all of it stands; then everything wakes in
// the order in which it was added.
void build_game_scene(engine::Node& scene, const Launch& launch);

// Its pieces, in that order.
void build_data(engine::Node& scene);
void build_devtools(engine::Node& scene);
void build_addons(engine::Node& scene, const Launch& launch);
void build_player(engine::Node& scene);
void build_gameplay(engine::Node& scene);
void build_sound(engine::Node& scene);
void build_presentation(engine::Node& scene);
void build_ambience(engine::Node& scene);
void build_map(engine::Node& scene);
void build_interface(engine::Node& scene, const Launch& launch);
void build_cameras(engine::Node& scene, const Launch& launch);

}  // namespace reeflark
