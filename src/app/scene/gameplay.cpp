/*
 * Builds the fishing node, with the game loop and the parts it points to. The loop is added first
 * and so wakes first, with its pointers already set. Input comes last, and touch sits on a child
 * node of its own.
 */
#include "app/scene/game_scene.h"
#include "engine/content/content_store.h"
#include "engine/scene/template.h"
#include "gameplay/game.h"
#include "gameplay/game_automove.h"
#include "gameplay/game_balloon.h"
#include "gameplay/game_character.h"
#include "gameplay/game_fish.h"
#include "gameplay/game_fish_tracker.h"
#include "gameplay/game_helper.h"
#include "gameplay/game_input_esc.h"
#include "gameplay/game_input_touch.h"
#include "gameplay/game_sonar.h"
#include "gameplay/game_turret.h"

namespace reeflark {

void build_gameplay(engine::Node& scene) {
  constexpr int kTurretSlots = 4;
  engine::Node& root = scene.add_child("fishing");
  game& loop = root.add<game>();
  loop.fish = &root.add<game_fish>();
  loop.fish_legend = &root.add<game_fish_legend>();
  loop.fish_infinite = &root.add<game_fish_infinite>();
  // Slots are numbered from 0 to 3 in the order they are pushed, so a turret's number is also its
  // index in the list.
  for (int no = 0; no < kTurretSlots; ++no) loop.turret.push_back(&root.add<game_turret>(no));
  loop.character = &root.add<game_character>();
  loop.sonar = &root.add<game_sonar>();
  loop.automove = &root.add<game_automove>();
  loop.helper = &root.add<game_helper>();

  loop.balloon = engine::instantiate_required("Prefab/balloon", root).get<game_balloon>();
  // Stops the build here, where the template can be named, and not at some later use of a null
  // balloon.
  if (!loop.balloon) throw engine::ContentError("Prefab/balloon", "its root needs a game_balloon");

  root.add<game_input_esc>();
  root.add_child("sea").add<game_input_touch>();
}

}  // namespace reeflark
