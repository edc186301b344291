/*
 * Builds the sound node with two looping ambient sources and a plain one for effects, each on a
 * child node, and gives the hub pointers to all three.
 */
#include "presentation/sound.h"

#include "app/scene/game_scene.h"
#include "engine/content/read.h"

namespace reeflark {
namespace {

engine::AudioSource& add_ambience(engine::Node& parent, std::string name, std::string_view clip) {
  auto& source = parent.add_child(std::move(name)).add<engine::AudioSource>();
  source.clip = engine::read_as<engine::AudioClipRef>(clip);
  source.group = engine::AudioGroup::ambient;
  source.loop = true;
  // Both ambient loops begin silent, and are heard only once their volume is raised.
  source.volume = 0;
  return source;
}

}  // namespace

void build_sound(engine::Node& scene) {
  engine::Node& node = scene.add_child("sound");
  engine::AudioSource& sea = add_ambience(node, "ambient", "ambient_sea");
  engine::AudioSource& sailing = add_ambience(node, "ambient_move", "ambient_move");
  // Gets no clip or loop here, unlike the ambient sources.
  auto& effects = node.add_child("sfx").add<engine::AudioSource>();

  auto& hub = node.add<sound>();
  hub.ambient = &sea;
  hub.ambient_move = &sailing;
  hub.sfx = &effects;
}

}  // namespace reeflark
