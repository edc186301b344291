/*
 * Lays out the account window once and keeps what changes with the sign-in apart from it. Build
 * creates the name, the id, the sign-in button and the rows that open account services, and stores
 * pointers to the first three. Refresh_UI writes through those pointers without a check, so Build
 * has to run before it.
 */
#include "online/views/ui_win_profile.h"

#include "devtools/block_on_click_in_tester_mode.h"
#include "online/addon.h"
#include "online/views/service_row.h"
#include "online/views/ui_button_savedata.h"
#include "platform/social/addon_social.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

addon_social& social() { return *addon::ins->social; }

// Returns the row rather than nothing so that a caller can add to its node, as the coupon row
// does.
kit::Ui entry(const kit::Ui& body, const std::string& code, std::string_view icon, Tone tone, kit::Action open) {
  const kit::Ui row = service_row(body, icon, tone, code).as_button(std::move(open));
  row.child("arrow").plate(Look::button, Tone::blue).size(34).icon("arrow_right", 23).at(At::center, 0, 1.3F);
  return row;
}

}  // namespace

void ui_win_profile::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("win_profile", "angler", 0);
  const kit::Ui account = body.row("account").plate(Look::pastel, Tone::blue).height(62).pad(8, 0).gap(8);
  account.tile("angler", Tone::gold, 48).plate(Look::disc, Tone::gold);
  const kit::Ui words = account.column("words").grow().centered().gap(0);
  text_name = words.label("nickname", kit::kTitle);
  text_id = words.label("id", kit::kNote.in(kit::kLink));
  // Names and ids are shown literally: with rich text on, a nickname containing tags would be read
  // as markup.
  text_name->rich = text_id->rich = false;
  // The result is ignored, so a failed sign-in raises the refresh as well.
  const auto sign_in = [] { social().SignInWithAction([](bool) { Refresher::UI.raise(); }); };
  button_sign_in = account.text_button("sign_in", "profile_sign_in", Tone::green, sign_in).width(76);

  entry(body, "profile_cloud", "cloud", Tone::blue, ui_button_savedata::OnClick);
  entry(body, "profile_saved_games", "logbook", Tone::teal, [] { social().Savedgames_ui(); });
  entry(body, "profile_achievements", "medal", Tone::purple, [] { social().Achievement_ui(); });
  entry(body, "profile_leaderboards", "podium", Tone::green, [] { social().Leaderboard_ui(); });
  entry(body, "profile_coupon", "coupon", Tone::red, [this] { Open_Child("win_coupon"); })
      .node()
      .add<BlockOnClickInTesterMode>();
}

void ui_win_profile::Refresh_UI() {
  const bool signed_in = social().isConnected();
  // The signed-out text replaces the name alone; the id is written in both states.
  text_name->set_text(signed_in ? social().nickname() : stringFormat::get_language("profile_signed_out"));
  text_id->set_text(social().id());
  button_sign_in->set_active(!signed_in);
}

}  // namespace reeflark
