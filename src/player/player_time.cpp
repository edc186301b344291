/*
 * Advances the play clock each frame once the player is loaded, scaled by the haste skill and the
 * godmod speed, and raises a tick for each gathered second. Wall time is only read for the save
 * stamp.
 */
#include "player/player_time.h"

#include <limits>

#include "core/refresher.h"
#include "data/data.h"
#include "data/data_skill.h"
#include "devtools/godmod.h"
#include "engine/host/device.h"
#include "engine/scene/world.h"
#include "player/player.h"
#include "player/player_skill.h"

namespace reeflark {

double player_time::dateTime_now() {
  const engine::Device& device = engine::device();
  // A device clock set before the starting date gives 0, never a negative time.
  return std::max(0.0, device.unix_time + device.utc_offset - engine::DateTime{2016, 7, 1}.to_unix());
}

void player_time::update() {
  if (player::isLoaded()) Update_time();
}

void player_time::Update_time() {
  const float haste = player::ins->skill->Get_mult_now(data::ins->skill->haste());
  const float step = engine::delta_time() * godmod::ins->time_mult() * haste;
  passed = std::min(passed + step, std::numeric_limits<double>::max());

  sec += step;
  if (sec < 1) return;
  // Only one second is taken per call. After a step that brings sec to 2.5, one tick is raised and
  // 1.5 stays, so the following frames catch up.
  sec -= 1;
  Refresher::Sec.raise();
}

void player_time::Load(const engine::Json& save) {
  passed = save["time"]["passed"].as_double();
  saved = save["time"]["saved"].as_double(dateTime_now());
}

void player_time::Save(engine::Json& save) {
  // If the device clock was set back, the stamp still grows, by the running time of the game.
  saved = dateTime_now() > saved ? dateTime_now() : saved + engine::world().time.unscaled_elapsed;
  new_section(save, "time").set("passed", passed).set("saved", saved);
}

}  // namespace reeflark
