/*
 * Offers a reward for opening one of two sharing links. A click starts give_reward and opens the
 * link at once; the routine pays a second later and raises a refresh, on which Refresh_UI closes
 * the window. The player's sharestate ties these steps together and keeps the reward from being
 * paid twice.
 */
#include "ui/windows/ui_win_share.h"

#include "core/addon_setting.h"
#include "data/data_currency.h"
#include "data/value_pairs.h"
#include "online/addon.h"
#include "online/addon_url.h"
#include "player/shortcuts.h"
#include "ui/kit/kit.h"
#include "ui/kit/stage.h"
#include "ui/ui.h"

namespace reeflark {
namespace {

using State = player::share_state;
using Language = stringFormat::lang_type;

constexpr const char* twitter_jp = "https://reeflark.example/share/post/jp";
constexpr const char* facebook_hanja = "https://reeflark.example/share/friends/asia";
constexpr const char* facebook_eng = "https://reeflark.example/share/friends";

CurNumPair reward() { return {data::ins->currecny->diamond(), 200}; }

engine::Routine give_reward() {
  co_await engine::seconds(1);
  // Marks the share and tests the old state in one step. Two quick clicks start two routines: the
  // first finds another state and pays, the second finds shared and ends without paying.
  if (std::exchange(player::ins->sharestate, State::shared) == State::shared) co_return;
  wallet().Add(reward(), kWorldOrigin, true);
  Refresher::UI.raise();
}

void share(const std::string& link) {
  // On the interface's root, so that closing the window in the meantime does not forfeit it.
  ui::ins->start_routine(give_reward());
  addon::ins->url->Open(link);
}

void Onclick_Twitter() { share(addon_setting::language() == Language::jp ? twitter_jp : ""); }

void Onclick_Facebook() {
  const Language language = addon_setting::language();
  share(language == Language::en || language == Language::kr ? facebook_eng : facebook_hanja);
}

}  // namespace

void ui_win_share::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("menu_share", "share", 0).gap(8);
  kit::showcase(body, "lark", Tone::blue);
  body.caption("win_share_info", kit::kParagraph);
  text_reward = body.label("reward", kit::kTitle.centered());
  const kit::Ui buttons = body.row("buttons");
  buttons.text_button("twitter", "network_twitter", Tone::teal, Onclick_Twitter).grow();
  buttons.text_button("facebook", "network_facebook", Tone::blue, Onclick_Facebook).grow();
}

void ui_win_share::on_enable() {
  // Only before_share is changed, so opening the window again cannot undo a share that was already
  // paid.
  if (player::ins->sharestate == State::before_share) player::ins->sharestate = State::share_cancelled;
  ui_win_base::on_enable();
}

void ui_win_share::Refresh_UI() {
  // Closes before writing the text, as there is no reward left to offer.
  if (player::ins->sharestate == State::shared) return Close();
  text_reward->set_text(stringFormat::get_language("reward") + " : " + reward().toStringFormat(true));
}

}  // namespace reeflark
