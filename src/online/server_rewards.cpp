/*
 * Turns a server's object of amounts by currency name into player mail, with one Add for each
 * known currency and the same text on all.
 */
#include "online/server_rewards.h"

#include "data/data.h"
#include "data/data_currency.h"
#include "player/player.h"
#include "player/player_mail.h"

namespace reeflark {

std::vector<CurNumPair> rewards_from(const engine::Json& items) {
  std::vector<CurNumPair> rewards;
  for (const auto& [name, amount] : items.members()) {
    const data_currency_element* currency = data::ins->currecny->Get_Dic(name);
    // An unknown name drops only its own entry; the others still arrive.
    if (currency) rewards.push_back({currency, static_cast<double>(amount.as_int())});
  }
  return rewards;
}

void mail_rewards(const engine::Json& items, const std::string& text) {
  for (const CurNumPair& reward : rewards_from(items)) player::ins->mail->Add(reward, text);
}

}  // namespace reeflark
