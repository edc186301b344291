/*
 * Lights a hidden spot's icon when the sonar's pulse reaches it, then lets it fade. Refresh_Sonar
 * starts IE_Glow, which waits by distance and sets the icon's alpha to 1, while late_update draws
 * that alpha down frame by frame.
 */
#include "world/map/prefab_map_hidden.h"

#include "data/data_hidden.h"
#include "engine/scene/world.h"
#include "gameplay/game_sonar.h"
#include "player/player.h"
#include "player/player_hidden.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

constexpr float kIconSize = 20;
constexpr float kFadeRate = 0.5F;
constexpr float kFaintest = 0.001F;

}  // namespace

void prefab_map_hidden::Build(kit::Ui root) {
  img_icon = root.icon("Icon/map/hidden_spot", kIconSize).at(At::center);
  img_icon->color.a = 0;
  game_sonar::Refresh_Sonar.add(this, &prefab_map_hidden::Refresh_Sonar);
}

void prefab_map_hidden::Instantiate() {
  node().name = Data()->name;
  node().position = {Data()->position, 0};
  if (img_icon) img_icon->color.a = 0;
}

void prefab_map_hidden::Refresh_Sonar() {
  if (ready()) start_routine(IE_Glow());
}

engine::Routine prefab_map_hidden::IE_Glow() {
  const float distance = player::ins->hidden->Get_Distance(Data());
  const float range = player::ins->status.sonar_distance();
  // A spot out of range stays dark. Past this test a distance above 0 means a range above 0, so
  // the division is sound: 30 of 60 waits half a second.
  if (distance > range) co_return;
  // The pulse takes a second to reach its full range.
  if (distance > 0) co_await engine::seconds(distance / range);
  img_icon->color.a = 1;
}

void prefab_map_hidden::late_update() {
  // The lerp nears 0 without landing on it, so what falls to kFaintest or below is cut to 0.
  const float alpha = engine::lerp(img_icon->color.a, 0.0F, engine::delta_time() * kFadeRate);
  img_icon->color.a = alpha > kFaintest ? alpha : 0;
}

}  // namespace reeflark
