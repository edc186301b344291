/*
 * Turns potions, or a charge of the place, into one of two currencies. Play_all remembers the
 * target and either starts a charge brew at once or opens the alchemy window, whose callbacks lead
 * back to Play and calculate_reward. Play lets one brew run at a time; its routine waits out the
 * animation and hands over to finish_brew, which checks, takes the cost, pays and saves. Nothing
 * is spent before that last step, so a brew stopped during the wait costs nothing and pays
 * nothing.
 */
#include "world/places/special/prefab_place_special_alchemy.h"

#include "core/my_debug.h"
#include "data/data.h"
#include "data/data_currency.h"
#include "data/data_place.h"
#include "data/data_setting.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "online/addon.h"
#include "platform/ads/addon_admob_interstitial.h"
#include "player/feedback.h"
#include "player/player.h"
#include "player/player_currency.h"
#include "player/player_place.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "ui/ui_win.h"
#include "ui/windows/ui_win_alchemy.h"

namespace reeflark {
namespace {

constexpr float kBrewTime = 5;

}  // namespace

ENGINE_COMPONENT(prefab_place_special_alchemy) {
  using Alchemy = prefab_place_special_alchemy;
  type.field("place", &Alchemy::place)
      .field("button_play", &Alchemy::button_play)
      .field("text_time", &Alchemy::text_time)
      .field("myAnim", &Alchemy::myAnim)
      .field("pos_effect", &Alchemy::pos_effect)
      .field("reward_mastery", &Alchemy::reward_mastery)
      .field("reward_gem", &Alchemy::reward_gem)
      .field("potion_num_charge", &Alchemy::potion_num_charge)
      .method("Play_all", &Alchemy::Play_all)
      .method("Help", &Alchemy::Help);
}

void prefab_place_special_alchemy::Refresh_Sec() {
  const std::string wait = countdown();
  text_time->set_text(wait.empty() ? stringFormat::get_language("freeuse") : wait);
}

void prefab_place_special_alchemy::Play_all(const data_currency_element* target) {
  cur_target = target;
  if (player::ins->currency->get_currency(target).isFull()) return refuse("alert_mail_currency_full");
  if (myPlace().charge_isReady()) return Play(false, potion_num_charge);

  // The window may stay open after the ship has left and this object is gone.
  const engine::Handle self(this);
  ui::ins->window->alchemy->Open(
      [self](int count) {
        if (self) self->Play(true, count);
      },
      [self](int count) { return self ? self->calculate_reward(count) : std::vector<CurNumPair>(); });
}

void prefab_place_special_alchemy::Play(bool use_potion, int potion_count) {
  if (cor.running()) return refuse("pleasewait");
  cor = start_routine(IE_Play(use_potion, potion_count));
}

engine::Routine prefab_place_special_alchemy::IE_Play(bool use_potion, int potion_count) {
  set_buttons(false);
  myAnim->set_trigger("play");
  // The routine is suspended here, so the wallet, the charge and the place can change before
  // finish_brew runs.
  co_await engine::seconds(kBrewTime);
  finish_brew(use_potion, potion_count);
  set_buttons(true);
}

void prefab_place_special_alchemy::finish_brew(bool use_potion, int potion_count) {
  player_currency& wallet = *player::ins->currency;
  const std::vector<CurNumPair> rewards = calculate_reward(potion_count);
  // Asked after the wait and not before it, because what was there at the press may have been used
  // since.
  const bool allowed = use_potion ? wallet.potion().Can_Use(potion_count) : myPlace().charge_isReady();
  // An unknown target gives no rewards, and leaving here keeps the potions or the charge unspent.
  if (!allowed || rewards.empty()) return refuse("alert_special_alchemy_fail");

  use_potion ? wallet.potion().Use(potion_count) : myPlace().Use_charge();
  wallet.Adds_Mail(rewards, pos_effect->world_position(), true, stringFormat::get_language("mail_alchemy"));
  ui::ins->alert->alert("alert_currency_get", true, {rewards.front().toStringFormat(true)});
  // Counted before the save, so that the save can include it.
  count_record();
  player::ins->Save();
  Refresher::UI.raise();
  addon::ins->admob_interstitial->ShowInterstitial();
}

std::vector<CurNumPair> prefab_place_special_alchemy::calculate_reward(int potion_count) const {
  const data_currency& currencies = *data::ins->currecny;
  if (cur_target != currencies.mastery() && cur_target != currencies.gem()) {
    MyDebug::Log("Wrong Currency");
    return {};
  }
  const double per_potion = cur_target == currencies.mastery() ? reward_mastery : reward_gem;
  // With 3 potions, 10 for each and a correction of 0.5 this gives 1.5 * 30 = 45. The product is
  // taken in double, so a large count does not overflow an int.
  return {{cur_target, (1 + data::ins->setting->skill_potion_correction()) * (potion_count * per_potion)}};
}

void prefab_place_special_alchemy::Refresh_Initiate() {
  cor.stop();
  // A routine stopped in its wait does not reach its own call that turns the buttons on again, so
  // they would stay off without this.
  set_buttons(true);
}

void prefab_place_special_alchemy::set_buttons(bool interactable) {
  for (const auto& button : button_play) button->interactable = interactable;
}

}  // namespace reeflark
