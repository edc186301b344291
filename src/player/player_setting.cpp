/*
 * Keeps the account flags and the account id that a save is bound to. The setters read the old
 * flag with std::exchange while setting it, so the follow-up runs only if the flag was still
 * false. Load writes the fields directly and sets off none of these follow-ups.
 */
#include "player/player_setting.h"

#include "core/refresher.h"
#include "online/addon.h"
#include "online/addon_url.h"
#include "platform/ads/addon_admob.h"
#include "platform/social/addon_social.h"
#include "player/feedback.h"

namespace reeflark {

void player_setting::wake() {
  player_model::wake();
  // Hooks Set_Admob to the Initiate refresh, besides the call from Set_RemoveAD.
  Refresher::Initiate.add(this, &player_setting::Set_Admob);
}

bool player_setting::Check_GPGS_id(std::string_view id) {
  if (gpgs_id.empty()) gpgs_id = addon::ins->social->id();
  return id == gpgs_id;
}

void player_setting::Set_RemoveAD() {
  if (!std::exchange(removeAd, true)) Set_Admob();
}

void player_setting::Set_Reviewed() {
  if (!std::exchange(reviewed, true)) addon::ins->url->Open_Market();
}

void player_setting::Set_Godmod() {
  if (!std::exchange(godmod, true)) refuse("alert_godmod");
}

void player_setting::Set_Admob() { addon::ins->admob->Hide(); }

void player_setting::Load(const engine::Json& save) {
  const engine::Json& section = save["setting"];
  gpgs_id = section["gpgs_id"].as_string();
  removeAd = section["removeAd"].as_bool();
  reviewed = section["reviewed"].as_bool();
  godmod = section["godmod"].as_bool();
  reward_facebook = section["reward_facebook"].as_bool();
  reward_twitter = section["reward_twitter"].as_bool();
}

void player_setting::Save(engine::Json& save) {
  engine::Json& section = new_section(save, "setting");
  // An unbound save gets no id written, so Check_GPGS_id can still bind it after a later load.
  if (!gpgs_id.empty()) section.set("gpgs_id", gpgs_id);
  section.set("removeAd", removeAd)
      .set("reviewed", reviewed)
      .set("godmod", godmod)
      .set("reward_facebook", reward_facebook)
      .set("reward_twitter", reward_twitter);
}

}  // namespace reeflark
