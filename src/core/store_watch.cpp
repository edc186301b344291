/*
 * Turns trouble in the watched stores into messages for the player. A failed write shows a timed
 * alert as it happens. Files set aside earlier wait for the end of a load, and are then told in
 * notices that the player must confirm.
 */
#include "core/store_watch.h"

#include "core/refresher.h"
#include "engine/store/preferences.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "ui/ui_warning.h"

namespace reeflark {
namespace {

std::string_view write_failure_text(engine::StoreTrouble trouble) {
  switch (trouble) {
    case engine::StoreTrouble::in_use: return "alert_store_in_use";
    case engine::StoreTrouble::read_only: return "alert_store_read_only";
    case engine::StoreTrouble::full: return "alert_store_full";
    case engine::StoreTrouble::not_a_file: return "alert_store_not_a_file";
    default: return "alert_store_write_failed";
  }
}

// The profile's lies in a folder of the save's.
std::string where_in_data(const std::filesystem::path& file) {
  // With an error code the call reports failure instead of throwing, and the bare file name is
  // shown then. Otherwise a folder inside the save's directory stays visible, as in "folder/file".
  std::error_code unknown;
  const std::filesystem::path inside = std::filesystem::relative(file, engine::preferences().directory(), unknown);
  return unknown || inside.empty() ? file.filename() : inside;
}

}  // namespace

// The stores are not owned and must outlive this component. Without a profile only the save's
// store is watched.
store_watch::store_watch(engine::Preferences* profile) {
  watched_.push_back({&engine::preferences(), "warning_store_set_aside", "warning_store_set_aside_unread"});
  if (profile) watched_.push_back({profile, "warning_profile_set_aside", "warning_profile_set_aside_unread"});
}

void store_watch::wake() {
  bool untold = false;
  for (const Watched& watched : watched_) {
    watched.store->on_flush_failed.add(this, &store_watch::Tell_Write_Failed);
    untold = untold || !watched.store->untold().empty();
  }
  // Listens only when there is something to tell.
  if (untold) Refresher::Initiate.add(this, &store_watch::Tell_Set_Aside);
}

void store_watch::Tell_Write_Failed(engine::StoreTrouble trouble) {
  constexpr float kTimeToRead = 6;
  // A failure that comes while there is no interface shows nothing.
  if (ui::ins) ui::ins->alert->alert(write_failure_text(trouble), kTimeToRead, true);
}

// Each notice stays until its button is pressed; only then does the store forget the set-aside.
void store_watch::Tell_Set_Aside() {
  // Removed at once, so that later loads do not add the same notices again.
  Refresher::Initiate.remove(*this);
  for (const Watched& watched : watched_) {
    for (const engine::Preferences::SetAside& set_aside : watched.store->untold()) {
      const std::string kept_as = where_in_data(set_aside.file);
      engine::Preferences* store = watched.store;
      ui::ins->warning->Add(std::string(set_aside.restored ? watched.restored : watched.unread), "ok",
                            [store, file = set_aside.file] { store->told(file); }, {kept_as});
    }
  }
}

}  // namespace reeflark
