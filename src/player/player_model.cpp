/*
 * Ties each model's Save and Load to the refresher's signals, both on the player's document.
 */
#include "player/player_model.h"

#include "core/refresher.h"
#include "player/player.h"

namespace reeflark {

void player_model::wake() {
  Refresher::Save.add(*this, [this] { Save(player::ins->json); });
  Refresher::Load.add(*this, [this] { Load(player::ins->json); });
}

}  // namespace reeflark
