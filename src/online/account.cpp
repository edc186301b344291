/*
 * Guards the online calls: each check returns true when the caller may go on, and some tell the
 * player why not. offer_to_load() examines a downloaded save and replaces the progress only once
 * the player has agreed.
 */
#include "online/account.h"

#include "core/main_hub.h"
#include "online/addon.h"
#include "online/prompts.h"
#include "online/wire/game_form.h"
#include "platform/social/addon_social.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_setting.h"

namespace reeflark::account {

bool require_sign_in(bool alert) {
  if (addon::ins->social->isConnected()) return true;
  if (alert) prompts::complain("alert_addon_gpgs_needConnect");
  // Signing in is only started here, so the caller is refused this time even if it succeeds.
  addon::ins->social->SignIn();
  return false;
}

bool require_own_save(bool alert) {
  if (player::ins->setting->Check_GPGS_id(addon::ins->social->id())) return true;
  if (alert) prompts::complain("alert_addon_gpgs_wrongId");
  return false;
}

bool require_player_build() {
  if (!Main::ins->BuildOptions.TesterMod) return true;
  prompts::complain("alert_unavaliable_in_tester_mode");
  return false;
}

bool has_rank_to_upload() { return player::ins->character->base_rank() >= kRankToUpload; }

void offer_to_load(const std::string& save_text, std::string question_code) {
  const engine::Json save = json_object(save_text);
  if (!save.exists()) return prompts::complain("alert_okavo_load_fail");
  const float version = save["version"].as_float();
  const float own_version = Main::ins->BuildOptions.Version;
  // Only a strictly newer save is refused: one of 1.3 in a build of 1.2, but not the reverse.
  if (version > own_version) return prompts::complain("alert_okavo_load_version", {version, own_version});

  // The closure owns a copy of the text, as the player may answer after save_text is gone.
  const auto load = [text = std::string(without_padding(save_text))] {
    if (!player::ins->LoadCloud(text)) prompts::complain("alert_okavo_load_fail");
  };
  prompts::confirm(std::move(question_code), load, {save["savetime"].as_string()});
}

}  // namespace reeflark::account
