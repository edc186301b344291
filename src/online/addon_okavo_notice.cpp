#include "online/addon_okavo_notice.h"

#include <algorithm>
#include <utility>
#include <vector>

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
  std::vector<std::pair<int, const engine::Json*>> fresh;
  for (const auto& [key, gift] : notice["gift"].members()) {
    const std::optional<int> number = engine::parse_int(key);
    if (number && *number > player::ins->www->last_gift_received) fresh.emplace_back(*number, &gift);
  }
  // Beyond the most that one answer may bring, the lowest are taken, whatever order the server lists them in: the gift
  // index then stays below every gift that waits for the next poll, and none is skipped.
  constexpr auto most = static_cast<size_t>(kMostGiftsInOneAnswer);
  if (fresh.size() > most) {
    std::vector<int> numbers;
    for (const auto& [number, gift] : fresh) numbers.push_back(number);
    std::ranges::nth_element(numbers, numbers.begin() + most - 1);
    std::erase_if(fresh, [highest = numbers[most - 1]](const auto& gift) { return gift.first > highest; });
    fresh.resize(std::min(fresh.size(), most));
  }
  for (const auto& [number, gift] : fresh) {
    mail_rewards((*gift)["reward"], (*gift)["info"][addon_setting::lang_type_string()].as_string());
    // The highest rather than the latest, or gifts listed out of order would be paid again.
    player::ins->www->last_gift_received = std::max(player::ins->www->last_gift_received, number);
  }
  if (!fresh.empty()) Refresher::UI.raise();
}

}  // namespace reeflark
