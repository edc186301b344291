/*
 * Passes start-up calls and rank milestones on to the Analytics service. The rank events carry the
 * play time with a level or ranks, read from the player at that moment, so a player must be
 * loaded. Both start-ups finish in a callback, which goes on to switch things on only after
 * success.
 */
#include "online/addon_analytics.h"

#include "core/my_debug.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "platform/analytics.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_time.h"

namespace reeflark {
namespace {

Analytics& analytics() { return engine::service<Analytics>(); }

engine::Json with_play_time() { return engine::Json().set("play_time", player::ins->time->passed); }
std::string rank_event(int rank) { return fmt::format("Rank_{}_reached", rank); }
engine::Json rank_parameters() { return with_play_time().set("level", player::ins->character->base_lv()); }

}  // namespace

void addon_facebook::Initialize() {
  // The flag goes up before the start has succeeded, so a second call does nothing, even after a
  // failure.
  if (std::exchange(mIsFaceBookActivation, true)) return;
  MyDebug::Log("Facebook:Start");
  analytics().start_app_events(
      *this, [this] { InitCallback(); }, [this](bool shown) { OnHideGame(shown); });
}

void addon_facebook::InitCallback() {
  if (!analytics().app_events_started()) return MyDebug::Log("Facebook:Fail");
  MyDebug::Log("Facebook:Success");
  analytics().activate_app();
}

// Stops the world's time while the game is hidden. Showing it again sets the scale to 1, whatever
// it was before.
void addon_facebook::OnHideGame(bool isGameShown) { engine::world().time.scale = isGameShown ? 1 : 0; }

void addon_facebook::LogRank() {
  const player_character& character = *player::ins->character;
  analytics().app_event(
      "fb_mobile_rank_achieved",
      with_play_time().set("base_rank", character.base_rank()).set("parallel_rank", character.parallel_rank()));
}

// Rank 5 is sent as Rank_5_reached, with the level that the character has now.
void addon_facebook::LogRank(int rank_achieved) { analytics().app_event(rank_event(rank_achieved), rank_parameters()); }

void addon_firebase::Initialize() {
  analytics().check_dependencies(*this, [](Analytics::Dependencies status) {
    if (status == Analytics::Dependencies::available) return analytics().set_collecting(true);
    engine::log_error(fmt::format("Analytics are not available: {}", engine::enum_name(status)));
  });
}

void addon_rank_analytics::LogRank(int rank_achieved) {
  analytics().custom_event(rank_event(rank_achieved), rank_parameters());
}

}  // namespace reeflark
