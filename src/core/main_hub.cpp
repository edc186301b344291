/*
 * Runs start-up as a routine that takes its steps in order: cloud services, the GDPR check in the
 * EU region, the add-ons, the interface, and the player's load last.
 */
#include "core/main_hub.h"

#include "core/addon_setting.h"
#include "core/refresher.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "online/addon.h"
#include "online/addon_eu_gdpr.h"
#include "online/addon_www.h"
#include "platform/cloud_services.h"
#include "platform/social/addon_social.h"
#include "player/player.h"
#include "ui/ui.h"
#include "ui/ui_warning.h"

namespace reeflark {

void Main::start() { start_routine(IE_Start()); }

engine::Routine Main::IE_Start() {
  auto& cloud = engine::service<CloudServices>();
  co_await cloud.initialize("production");
  if (cloud.error) engine::log_error(*cloud.error);
  // A cloud error is only logged, but without these three nothing below can be dereferenced, so
  // start-up ends here.
  if (!addon::ins || !player::ins || !ui::ins) co_return;

  if (addon::ins->eu_gdpr->IsEURegion()) co_await addon::ins->eu_gdpr->IE_Check();
  addon::ins->Initialize();
  addon::ins->www->Connect(false, false);
  addon::ins->social->SignIn();
  ui::ins->Initialized();
  player::ins->Load();
}

// The flag is cleared first, so that an earlier agreement cannot end this wait; the button sets
// it, and the loop looks once a frame.
engine::Routine Main::CH_Check() {
  ch_check_done = false;
  ui::ins->warning->Add("warning_china_not_supported", "agree", [] {
    ins->ch_check_done = true;
    addon_setting::set_language(stringFormat::lang_type::en);
    Refresher::UI.raise();
  });
  while (!ch_check_done) co_await engine::next_frame();
}

}  // namespace reeflark
