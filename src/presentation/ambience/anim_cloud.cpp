/*
 * Drifts clouds along x from pos_start to pos_end and uses them again once they have left the
 * lane. On start the lane is filled backwards from its far end; after that a countdown launches
 * the next cloud at the near end. A new node is made only when no parked cloud has the wanted
 * type, so the pool stops growing once it covers the busiest moment.
 */
#include "presentation/ambience/anim_cloud.h"

#include <algorithm>

#include "data/data.h"
#include "data/data_skill.h"
#include "engine/render/model.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "player/player.h"
#include "player/player_skill.h"

namespace reeflark {
namespace {

engine::Random& chance() { return engine::world().visual_random; }

void tint(const engine::Node& clouds, engine::Color color) {
  for (engine::Model* model : clouds.all_in_children<engine::Model>(engine::Inactive::include)) model->tint = color;
}

}  // namespace

ENGINE_COMPONENT(anim_cloud) {
  type.field("prefabs", &anim_cloud::prefabs)
      .field("pos_start", &anim_cloud::pos_start)
      .field("pos_end", &anim_cloud::pos_end)
      .field("term_min", &anim_cloud::term_min)
      .field("term_max", &anim_cloud::term_max)
      .field("speed", &anim_cloud::speed)
      .field("color", &anim_cloud::color);
}

void anim_cloud::start() {
  for (float x = pos_end.x; x > pos_start.x;) {
    // The gap is the way a cloud drifts in one term, so the opening row is spaced like the later
    // launches. From 100, with speed 2 and terms of 5, clouds land at 90, 80 and so on.
    const float next = x - speed * random_term();
    // A step of zero or less would never reach pos_start, and the loop would not end.
    if (!(next < x)) break;
    launch(x = next);
  }
  time = random_term();
}

void anim_cloud::update() {
  if (!player::isLoaded()) return;
  if (time <= 0) {
    launch(pos_start.x);
    time = random_term();
  }
  // Countdown and drift use the same scaled seconds, so haste speeds the clouds up without
  // changing the gaps between them.
  const float seconds = engine::delta_time() * player::ins->skill->Get_mult_now(data::ins->skill->haste());
  time -= seconds;
  for (const Cloud& cloud : clouds_) {
    if (!cloud.node->active_self()) continue;
    cloud.node->position.x += speed * seconds;
    if (cloud.node->position.x >= pos_end.x) cloud.node->set_active(false);
  }
  // Repaints parked clouds too, but only when the colour changes; clouds made in between get their
  // tint in launch.
  if (std::exchange(tinted_, color) != color) tint(node(), color);
}

float anim_cloud::random_term() const { return chance().range(term_min, term_max); }

// Any but the last, where there is a choice.
int anim_cloud::next_type() {
  // After the first pick the step runs from 1 to count - 1, so it cannot come back to the same
  // type: with 4 prefabs, type 3 and a step of 2 give 1. With one prefab the remainder is 0
  // whatever the step. The list must not be empty here, which launch checks.
  const int count = int(prefabs.size());
  return type_last = type_last < 0 ? chance().range(0, count) : (type_last + chance().range(1, count)) % count;
}

void anim_cloud::launch(float x) {
  if (prefabs.empty()) return;
  const int type = next_type();
  auto cloud =
      std::ranges::find_if(clouds_, [&](const Cloud& one) { return one.type == type && !one.node->active_self(); });
  if (cloud == clouds_.end()) {
    engine::Node* made = engine::instantiate(prefabs[type], node());
    if (!made) return;
    made->name = std::to_string(type);
    tint(*made, color);
    cloud = clouds_.insert(cloud, {made, type});
  }
  cloud->node->position = {x, chance().range(pos_start.y, pos_end.y), chance().range(pos_start.z, pos_end.z)};
  cloud->node->set_active(true);
}

}  // namespace reeflark
