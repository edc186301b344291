#include "core/store_watch.h"

#include "core/refresher.h"
#include "engine/store/preferences.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "ui/ui_warning.h"

namespace reeflark {

void store_watch::wake() {
  engine::preferences().on_flush_failed.add(this, &store_watch::Tell_Write_Failed);
  if (engine::preferences().set_aside()) Refresher::Initiate.add(this, &store_watch::Tell_Set_Aside);
}

void store_watch::Tell_Write_Failed() {
  constexpr float kTimeToRead = 6;
  if (ui::ins) ui::ins->alert->alert("alert_store_write_failed", kTimeToRead, true);
}

void store_watch::Tell_Set_Aside() {
  Refresher::Initiate.remove(*this);
  const std::string kept_as = engine::preferences().set_aside()->filename();
  ui::ins->warning->Add("warning_store_set_aside", "ok", ui_warning::Action(), {kept_as});
}

}  // namespace reeflark
