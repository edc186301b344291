#include "online/addon_okavo_notice.h"

#include <algorithm>

#include "core/addon_setting.h"
#include "core/main_hub.h"
#include "core/refresher.h"
#include "devtools/godmod.h"
#include "engine/base/strings.h"
#include "online/addon.h"
#include "online/addon_okavo.h"
#include "online/server_rewards.h"
#include "player/player.h"
#include "player/player_www.h"

namespace reeflark {

void addon_okavo_notice::Connect() { addon::ins->okavo->Get_Notice(parse_notice); }

void addon_okavo_notice::parse_notice(const engine::Json& notice_root) {
  receive_gift(get_platform_notice(notice_root));
}

const engine::Json& addon_okavo_notice::get_platform_notice(const engine::Json& notice_root) {
  if (Main::ins->BuildOptions.TesterMod) return notice_root["testermod"];
  return notice_root[godmod::isGodmod() ? "godmod" : "live"];
}

void addon_okavo_notice::receive_gift(const engine::Json& notice) {
  const int last = player::ins->www->last_gift_received;
  int taken = 0;
  for (const auto& [key, gift] : notice["gift"].members()) {
    const std::optional<int> number = engine::parse_int(key);
    if (!number || *number <= last) continue;
    // The gifts are in ascending order, so the rest come at the next poll, above the last one taken.
    if (taken == kMostGiftsInOneAnswer) break;
    ++taken;
    mail_rewards(gift["reward"], gift["info"][addon_setting::lang_type_string()].as_string());
    // The highest rather than the latest, or gifts listed out of order would be paid again.
    player::ins->www->last_gift_received = std::max(player::ins->www->last_gift_received, *number);
  }
  if (taken > 0) Refresher::UI.raise();
}

}  // namespace reeflark
