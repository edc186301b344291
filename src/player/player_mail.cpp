/*
 * Keeps a list of rewards that wait to be claimed. Add queues one, Use pays it into the wallet and
 * removes it, and Load and Save carry the list through the save data. Mails are shared pointers,
 * so a holder can keep one after it has left the list.
 */
#include "player/player_mail.h"

#include "core/refresher.h"
#include "core/string_format.h"
#include "data/data_currency.h"
#include "engine/host/device.h"
#include "player/entry_lists.h"
#include "player/feedback.h"
#include "player/ole_date.h"
#include "player/shortcuts.h"

namespace reeflark {

using engine::Json;

void player_mail::Add(const CurNumPair& reward, std::optional<std::string> text) {
  if (!reward.currency) return;
  const engine::DateTime now = engine::device().local_now();
  // Keeps the day alone: a mail added at 15:40 is stamped 00:00 of that day.
  const double midnight = engine::DateTime{now.year, now.month, now.day}.to_unix();
  list.push_back(std::make_shared<player_mail_element>(player_mail_element{reward, std::move(text), midnight}));
}

void player_mail::Use(Mail element, EffectPos effect_pos, bool isWorldPos) {
  // A claimed mail has left the list, so it cannot pay twice.
  if (!contains(list, element)) return;
  const player_currency_element& held = wallet().get_currency(element->reward.currency);
  // A refused mail stays in the list and can be claimed later.
  if (held.isFull()) return refuse("alert_mail_currency_full");
  if (held.isLocked()) return refuse("alert_mail_currency_locked");

  wallet().Add_Mail(element->reward, effect_pos, isWorldPos, stringFormat::get_language("mail_overflow"));
  std::erase(list, element);
  Refresher::UI.raise();
}

void player_mail::Load(const Json& save) {
  list.clear();
  for (const Json& stored : save["mail"].elements()) {
    player_mail_element mail;
    mail.reward = {data::ins->currecny->Get_Dic(stored["reward"]["cur"].as_string()),
                   stored["reward"]["num"].as_double()};
    // Save reads the currency's name through this pointer, so an entry without a currency must not
    // enter the list.
    if (!mail.reward.currency) continue;
    if (stored.has("text")) mail.text = stored["text"].as_string();
    mail.time = stored.has("time") ? from_ole_date(stored["time"].as_double()) : engine::device().local_now().to_unix();
    list.push_back(std::make_shared<player_mail_element>(std::move(mail)));
  }
}

void player_mail::Save(Json& save) {
  Json mails = Json::array();
  for (const Mail& mail : list) {
    Json& stored = mails.append(Json::object());
    if (mail->text) stored.set("text", *mail->text);
    stored.set("time", to_ole_date(mail->time));
    stored.edit("reward").set("cur", mail->reward.currency->name).set("num", mail->reward.num);
  }
  save.set("mail", std::move(mails));
}

}  // namespace reeflark
