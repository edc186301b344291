/*
 * Shows the template of today's event, or a quiet panel when there is none. Refresh_UI rebuilds
 * the content only when the event has changed, so other refreshes leave it as it stands.
 */
#include "ui/windows/shop/ui_win_events.h"

#include "data/data_events.h"
#include "engine/scene/template.h"
#include "online/addon.h"
#include "online/addon_www.h"
#include "ui/controls/opening_effects.h"
#include "ui/kit/kit.h"

namespace reeflark {

void ui_win_events::Build(kit::Ui /*root*/) {
  event_parent = Frame("menu_events", "calendar", 0);
  panel_empty = kit::Ui(*event_parent).child("quiet").height(170);
  kit::Ui(*panel_empty).empty_state("calendar", "events_none");
}

void ui_win_events::Refresh_UI() {
  const data_events_element* today = addon::ins->www->events_skin();
  kit::show(panel_empty, !today);
  // Stores today's event and compares the former one in a single step. When both are null there is
  // no content to replace either.
  if (std::exchange(events, today) == today) return;

  if (content_) content_->destroy();
  content_ = today ? engine::instantiate(today->prefab_ui(), *event_parent) : nullptr;
  if (!content_) return;
  auto* group = content_->get<engine::Group>();
  // Uses the template's own group if it has one, and adds one otherwise, since the animation needs
  // a group to work on.
  LazyLoadAlphaAnimation::Attatch_Script(group ? *group : content_->add<engine::Group>(), 1);
}

}  // namespace reeflark
