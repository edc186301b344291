/*
 * Runs the window for cloud saves and for the transfer to the new edition. Build lays out both
 * states of the transfer, the offer and the issued code, and Refresh shows the one that fits the
 * stored code. A click on the offer goes through checks, a save and one or two questions before
 * ServerManager sends the record. When that succeeds, Refresh swaps the offer for the code.
 */
#include "online/views/ui_win_okavosave.h"

#include "core/build_markers.h"
#include "core/main_hub.h"
#include "engine/host/device.h"
#include "online/account.h"
#include "online/addon.h"
#include "online/addon_okavo.h"
#include "online/addon_url.h"
#include "online/prompts.h"
#include "online/service_settings.h"
#include "online/transfer/server_manager.h"
#include "online/views/service_row.h"
#include "platform/installed_apps.h"
#include "platform/social/addon_social.h"
#include "player/player.h"
#include "player/player_mail.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

constexpr float kButtonWidth = 76;

}  // namespace

void ui_win_okavosave::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("win_okavoSave", "cloud", 0);
  service_row(body, "cloud_up", Tone::teal, "cloud_save")
      .text_button("save", "cloud_save_button", Tone::green, [this] { cloud_save_clicked(); })
      .width(kButtonWidth);
  service_row(body, "cloud_down", Tone::blue, "cloud_load")
      .text_button("load", "cloud_load_button", Tone::blue, [this] { cloud_load_clicked(); })
      .width(kButtonWidth);
  if (service_settings().servers.in_this_process) body.caption("cloud_no_server", kit::kNote.centered().wrapped());
  Build_Transfer(body);
}

void ui_win_okavosave::Build_Transfer(const kit::Ui& body) {
  body.heading("transfer_heading");
  const kit::Ui offer = service_row(body, "bottle", Tone::purple, "transfer");
  offer.text_button("get_code", "transfer_button", Tone::purple, [this] { original_save_clicked(); })
      .width(kButtonWidth);
  // Holds the whole card, so Refresh hides the icon and the words along with the button.
  obj_save_button = offer;

  const kit::Ui issued = body.card("transfer_code").height(54);
  issued.tile("bottle", Tone::gold, 40);
  const kit::Ui words = issued.column("words").grow().centered().gap(0);
  words.caption("transfer_code", kit::kNote);
  Text_code = words.label("code", kit::kTitle.in(kit::kLink));
  // The code is to appear character for character, not be read as markup.
  Text_code->rich = false;
  issued.text_button("copy", "transfer_copy", Tone::gold, [this] { original_save_code_copy(); }).width(kButtonWidth);
  obj_save_code = issued;

  const kit::Ui links = body.row("new_edition");
  links.text_button("launch", "transfer_launch", Tone::blue, [this] { ClickAppLuncher(); }).grow();
  links.text_button("store", "transfer_store", Tone::cream, [this] { ClickAppLuncherToNew(); }).grow();
  links.node().add<DeActivateOnChinaBuild>();
  // Refresh shows either this list or the one below, depending on the build.
  obj_notTaptap = {links};
  obj_taptap = {body.caption("transfer_china", kit::kNote.centered().wrapped())};
}

void ui_win_okavosave::Refresh() {
  const bool china = Main::ins->BuildOptions.China_Build;
  for (engine::Node* object : obj_taptap) object->set_active(china);
  for (engine::Node* object : obj_notTaptap) object->set_active(!china);

  // The stored code alone decides the state: with none the offer shows, and with one the code card
  // takes its place. It is read anew each time, so a code that has just arrived appears without a
  // rebuild.
  const std::string code = ServerManager::GetOriginalCode();
  obj_save_button->set_active(code.empty());
  obj_save_code->set_active(!code.empty());
  Text_code->set_text(code);
}

void ui_win_okavosave::cloud_save_clicked() { addon::ins->okavo->Cloud_Save_Warn(); }

// Loads the player's own save; the tester's window passes a typed id to the same method.
void ui_win_okavosave::cloud_load_clicked() { addon::ins->okavo->Cloud_Load_Warn(addon::ins->social->id()); }

void ui_win_okavosave::original_save_clicked() {
  // The first check that fails ends the click, before anything is saved or asked.
  if (!account::require_sign_in(true) || !account::require_own_save(true)) return;
  if (!account::has_rank_to_upload()) return prompts::complain("alert_addon_gpgs_need_rank");
  // Saved before the question, because OriginalSave takes its record from the save text later.
  player::ins->Save();
  prompts::confirm("ov_original_code_get", [this] { noti(); });
}

void ui_win_okavosave::noti() {
  // MakeRecord leaves mail out of the transfer, so a player who still has letters is asked once
  // more.
  if (player::ins->mail->list.empty()) return originalSave();
  prompts::confirm("ov_mail_full", [this] { originalSave(); });
}

void ui_win_okavosave::originalSave() {
  // Has to come before the call, since a mapping failure runs the callback at once. The callback
  // ends the waiting first, whatever the result.
  prompts::begin_waiting();
  ServerManager::Instance().OriginalSave([this](bool result, const std::string& /*content*/, bool explained) {
    prompts::end_waiting();
    if (result) return Refresh();
    // With `explained` set, ErrorCode has already opened a dialog, and a second message would only
    // cover the same failure.
    if (!explained) prompts::complain("alert_okavo_save_fail");
  });
}

void ui_win_okavosave::original_save_code_copy() {
  if (!ServerManager::GetOriginalCode().empty()) ClipCopy();
}

void ui_win_okavosave::ClipCopy() {
  prompts::tell("ov_original_copy_noti");
  engine::device().on_copy_text.raise(ServerManager::GetOriginalCode());
}

void ui_win_okavosave::LaunchAndroid() {
  const ServiceSettings::Links& links = service_settings().links;
  try {
    // Returns only if the app was launched. A false result and an exception both go on to the
    // store page below.
    if (engine::service<InstalledApps>().launch(links.new_edition_package_id)) return;
  } catch (const std::exception& failure) {
    engine::log_error(fmt::format("Android Launch Error: {}", failure.what()));
  }
  addon::ins->url->Open(links.new_edition_store_page);
}

void ui_win_okavosave::ClickAppLuncherToNew() {
  // Builds the address from the package id, while LaunchAndroid falls back to the page given in
  // the settings.
  addon::ins->url->Open(addon_url::Market_Url(service_settings().links.new_edition_package_id));
}

}  // namespace reeflark
