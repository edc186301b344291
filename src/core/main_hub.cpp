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

namespace reeflark {

void Main::start() { start_routine(IE_Start()); }

engine::Routine Main::IE_Start() {
  auto& cloud = engine::service<CloudServices>();
  co_await cloud.initialize("production");
  if (cloud.error) engine::log_error(*cloud.error);
  if (!addon::ins || !player::ins) co_return;

  if (addon::ins->eu_gdpr->IsEURegion()) co_await addon::ins->eu_gdpr->IE_Check();
  addon::ins->Initialize();
  addon::ins->www->Connect(false, false);
  addon::ins->social->SignIn();
  player::ins->Load();
}

}  // namespace reeflark
