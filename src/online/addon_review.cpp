/*
 * Asks for a review when Show is called, provided the timer has run out and the count is below
 * num_max. The count is kept in preferences between runs; the timer is not, and wake starts it
 * afresh.
 */
#include "online/addon_review.h"

#include "core/refresher.h"
#include "engine/scene/world.h"
#include "engine/store/preferences.h"
#include "player/player.h"
#include "player/player_setting.h"
#include "ui/ui.h"
#include "ui/ui_warning.h"

namespace reeflark {
namespace {

constexpr std::string_view kCountKey = "addon_review_num";

}  // namespace

void addon_review::wake() {
  time_left = time_term;
  num = engine::preferences().get_int(kCountKey);
  isloaded = true;
  Refresher::Initiate.add(this, &addon_review::Refresh_init);
}

void addon_review::Refresh_init() {
  // A full count closes Show for good.
  if (player::ins->setting->reviewed) num = num_max;
}

void addon_review::update() {
  if (player::isLoaded() && !player::ins->setting->reviewed && time_left > 0) time_left -= engine::delta_time();
}

void addon_review::Show() {
  if (time_left > 0 || num >= num_max || player::ins->setting->reviewed) return;
  time_left = time_term;
  ++num;
  ui::ins->warning->Add("warning_reviewApp", "sure", "later", [] { player::ins->setting->Set_Reviewed(); });
}

void addon_review::Save() const {
  // Before wake has read the stored count, num is still 0, and saving it would wipe out the
  // prompts already counted.
  if (!isloaded) return;
  engine::preferences().set_int(kCountKey, num);
  engine::preferences().flush();
}

}  // namespace reeflark
