/*
 * Raises Refresh_Sonar every five seconds or so while the sonar is active; otherwise the countdown
 * stands still.
 */
#include "gameplay/game_sonar.h"

#include "core/addon_setting.h"
#include "engine/scene/world.h"
#include "online/addon.h"
#include "player/player.h"
#include "presentation/sound.h"

namespace reeflark {

bool game_sonar::isActive() const { return switched_on_ && player::ins->status.sonar_enabled(); }

void game_sonar::update() {
  constexpr float kBetweenPulses = 5;
  if (!player::isLoaded() || !isActive()) return;

  if (time_sonar_now <= 0) {
    if (addon::ins->setting->sound_sonar()) sound::ins->Play_Sfx("sfx_sonar");
    Refresh_Sonar.raise();
    // Restarts from 5 whatever the overshoot was, and this frame's time already counts against it.
    time_sonar_now = kBetweenPulses;
  }
  time_sonar_now -= engine::delta_time();
}

}  // namespace reeflark
