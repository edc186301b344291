/*
 * Shows the credits and two buttons that open a social page each. A click goes through follow,
 * which mails a diamond reward the first time, opens the page and raises a refresh. Refresh_UI
 * then reads the reward flags from the player's settings to choose between the price look and the
 * check mark.
 */
#include "ui/windows/ui_win_credit.h"

#include "data/data_currency.h"
#include "online/addon.h"
#include "online/addon_url.h"
#include "online/service_settings.h"
#include "player/player_setting.h"
#include "player/shortcuts.h"
#include "ui/kit/kit.h"
#include "ui/kit/stage.h"

namespace reeflark {
namespace {

constexpr double kFollowDiamonds = 20;

player_setting& account() { return *player::ins->setting; }

// rewarded is a reference into the player's settings, so the change outlives the window. exchange
// sets it and returns the old value in one step: the first click sees false and sends 20 diamonds,
// later ones see true and only open the page.
void follow(kit::PriceButton* button, bool& rewarded, const std::string& mail_text, const std::string& page) {
  if (!std::exchange(rewarded, true)) {
    wallet().diamond().Add_Mail(kFollowDiamonds, kit::point_of(button->node()), false, mail_text);
  }
  addon::ins->url->Open(page);
  Refresher::UI.raise();
}

void show_follow(kit::PriceButton* button, bool rewarded) {
  button->tone = rewarded ? Tone::gold : Tone::blue;
  // The last argument, which other windows fill with Can_Use, is a plain true: following costs
  // nothing, and the page can be opened again after the reward.
  button->show(rewarded ? stringFormat::get_quad("check")
                        : data::ins->currecny->diamond()->toStringFormat(kFollowDiamonds, true),
               true);
}

}  // namespace

void ui_win_credit::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("menu_credit", "heart", 0).gap(7);
  kit::showcase(body, "lark", Tone::gold);
  body.caption("credit_makers", kit::kName.centered().wrapped());
  body.caption("credit_farewell", kit::kParagraph);
  body.caption("credit_tools", kit::kNote.centered().wrapped());

  body.heading("credit_follow");
  const kit::Ui buttons = body.row("buttons").centered().gap(10);
  button_twitter = buttons.price_button("twitter", "network_twitter", [this] { OnClick_Twitter(); }).width(120);
  button_facebook = buttons.price_button("facebook", "network_facebook", [this] { OnClick_Facebook(); }).width(120);
}

void ui_win_credit::OnClick_Twitter() const {
  follow(button_twitter, account().reward_twitter, "Twitter Reward", service_settings().links.twitter_page);
}

void ui_win_credit::OnClick_Facebook() const {
  follow(button_facebook, account().reward_facebook, "Facebook Reward", service_settings().links.facebook_page);
}

void ui_win_credit::Refresh_UI() {
  show_follow(button_twitter, account().reward_twitter);
  show_follow(button_facebook, account().reward_facebook);
}

}  // namespace reeflark
