/*
 * Makes a character speak in a loop for as long as its routine runs: silence, a random line for
 * the player's rank, a pause for reading, and silence again. IE_Talk picks the line and waits on
 * IE_Scale to grow and shrink the bubble.
 */
#include "world/places/prefab_place_npc.h"

#include <cmath>

#include "data/data_npc.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "player/player.h"
#include "player/player_character.h"
#include "ui/controls/hyper_text.h"

namespace reeflark {
namespace {

constexpr float kSilence = 3;
constexpr float kReadingTime = 6;
constexpr float kScaleRate = 10;
constexpr float kCloseEnough = 0.001F;

}  // namespace

ENGINE_COMPONENT(prefab_place_npc) {
  type.field("npc", &prefab_place_npc::npc)
      .field("parent_dialogue", &prefab_place_npc::parent_dialogue)
      .field("text_dialogue", &prefab_place_npc::text_dialogue);
}

const std::vector<std::string>& prefab_place_npc::dialogues() {
  const int rank = player::ins->character->rank();
  // An empty rank_now equals no rank, so the first call fetches the lines; later calls fetch only
  // after a rank change.
  if (rank_now != rank) _dialogues = npc->get_dialogues_by_rank(rank);
  rank_now = rank;
  return _dialogues;
}

engine::Routine prefab_place_npc::IE_Talk() {
  // An earlier run may have been cut off with the bubble half grown.
  parent_dialogue->scale = engine::Vec3(0);
  while (true) {
    parent_dialogue->set_active(false);
    co_await engine::seconds(kSilence);
    // Going round again passes through the silence, so a player without lines is checked every
    // three seconds, not in a tight loop.
    if (!player::isLoaded() || dialogues().empty()) continue;

    parent_dialogue->set_active(true);
    // Reads the cache that dialogues() has just brought up to date in the check above.
    text_dialogue->set_code(_dialogues[engine::world().visual_random.range(0, int(_dialogues.size()))]);
    co_await IE_Scale(1);
    co_await engine::seconds(kReadingTime);
    co_await IE_Scale(0);
  }
}

engine::Routine prefab_place_npc::IE_Scale(float target) {
  for (float scale = parent_dialogue->scale.x; scale != target;) {
    // At 60 frames a second each frame closes a sixth of the gap: 0, 0.17, 0.31 and so on towards
    // 1.
    scale = engine::lerp(scale, target, engine::delta_time() * kScaleRate);
    // The easing alone only creeps closer, so the last bit is snapped to let the loop end on an
    // exact match.
    if (std::abs(target - scale) < kCloseEnough) scale = target;
    parent_dialogue->scale = engine::Vec3(scale);
    co_await engine::next_frame();
  }
}

}  // namespace reeflark
