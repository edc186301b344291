/*
 * Lays out three score rows once and fills their labels at each refresh from LocalProfile's best
 * scores, found by the leaderboard ids in the service settings. Scores are bare integers, so each
 * label has to be paired with the right id and formatter.
 */
#include "platform/local/views/ui_win_leaderboards.h"

#include <fmt/core.h>

#include "online/views/service_row.h"
#include "platform/local/local_profile.h"
#include "platform/stand_in.h"
#include "ui/kit/kit.h"

namespace reeflark {

void ui_win_leaderboards::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("profile_leaderboards", "podium", 0);
  body.child("banner").plate(Look::pastel, Tone::gold).height(92).icon("podium", 78);
  // Hands back only the score label, the one part of a row that changes later.
  const auto board = [&](std::string_view icon, Tone tone, const std::string& code) -> HyperText* {
    return service_row(body, icon, tone, code).label("score", kit::kTitle.in(kit::kLink).right()).width(96);
  };
  text_level = board("lv", Tone::teal, "leaderboard_level");
  text_playtime = board("time", Tone::blue, "leaderboard_playtime");
  text_best_fish = board("fish", Tone::purple, "leaderboard_best_fish");
}

void ui_win_leaderboards::Refresh_UI() {
  const auto show = [](HyperText* label, const std::string& board, auto as_text) {
    const std::optional<int64_t> score = stand_in<LocalProfile>().best_score(board);
    // A board with no score yet shows a dash, which keeps it apart from a real score of 0.
    label->set_text(score ? as_text(*score) : "-");
  };
  // A score of 12 reads "Lv.12".
  const auto as_level = [](int64_t level) { return fmt::format("Lv.{}", level); };
  const auto as_time = [](int64_t seconds) {
    return stringFormat::sec_toTime_short(static_cast<double>(seconds), false, 2, false);
  };
  const ServiceSettings::Ids& ids = service_settings().ids;
  show(text_level, ids.leaderboard_level, as_level);
  show(text_playtime, ids.leaderboard_playtime, as_time);
  // The best fish is shown as a level too, so it shares the first row's formatter.
  show(text_best_fish, ids.leaderboard_best_fish, as_level);
}

}  // namespace reeflark
