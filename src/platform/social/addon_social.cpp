/*
 * Puts sign-in, score and achievement reports and cloud saves on top of GameServices. Reports pass
 * through may_report and are dropped when it says no, while the views need only a signed-in
 * player. A cloud save runs as a chain of callbacks: Savedgames_ui picks a slot, SavedGameSelected
 * opens it, and SavedGameOpened either writes the current progress or reads the stored one.
 * `isSaving` carries that choice from one step to the next.
 */
#include "platform/social/addon_social.h"

#include "core/main_hub.h"
#include "core/my_debug.h"
#include "devtools/godmod.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/scene/world.h"
#include "online/account.h"
#include "online/prompts.h"
#include "online/service_settings.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_fish.h"
#include "player/player_setting.h"
#include "player/player_time.h"

namespace reeflark {
namespace {

// report_progress takes a percentage, so this value reports an achievement as complete.
constexpr double kUnlocked = 100;
constexpr int kMostSavedGames = 10;

GameServices& services() { return engine::service<GameServices>(); }
const ServiceSettings::Ids& ids() { return service_settings().ids; }

// True when the step has succeeded.
bool check(GameServices::Status status, std::string_view warning) {
  // Every other status ends the caller's flow, and that includes a pick the player cancelled.
  if (status == GameServices::Status::success) return true;
  engine::log_warning(fmt::format("{}{}", warning, engine::enum_name(status)));
  return false;
}

// The pattern is always fed month, day, year, hour, minute and second in that order, so its fields
// must follow it.
std::string local_time(fmt::format_string<int, int, int, int, int, int> pattern) {
  engine::DateTime now = engine::device().local_now();
  return fmt::vformat(pattern, fmt::make_format_args(now.month, now.day, now.year, now.hour, now.minute, now.second));
}

}  // namespace

void addon_social::Initialize() { services().activate(true); }
bool addon_social::isConnected() const { return services().signed_in(); }
std::string addon_social::id() const { return services().user_id(); }
std::string addon_social::nickname() const { return services().user_name(); }
std::string addon_social::iOSTeamPlayerId() const { throw std::logic_error("Only iOS supports teamPlayerId!"); }

void addon_social::SignInWithAction(std::function<void(bool)> action) {
  // When already signed in, the action runs before this method returns; otherwise it runs on a
  // later frame. Callers must cope with both.
  if (isConnected()) {
    if (action) action(true);
    return;
  }
  // Naming this component as the owner is what permits capturing `this`: no answer comes once the
  // component is gone.
  services().authenticate(*this, [this, action = std::move(action)](Status status) {
    if (action) action(status == Status::success);
    MyDebug::Log(fmt::format("Login : {}", engine::enum_name(status)));
    if (status == Status::success) MyDebug::Log(fmt::format("{} / {}", id(), nickname()));
  });
}

bool addon_social::may_report() const {
  // A report that fails this test is not kept for later. The view methods make up for it by
  // sending current values again before they open.
  return !godmod::isGodmod() && !Main::ins->BuildOptions.TesterMod && isConnected();
}

void addon_social::Achievement_progress(const std::string& code, double progress) {
  if (may_report()) services().report_progress(code, progress);
}

void addon_social::Achievement_progress(const std::string& code_gpgs, const std::string& /*code_gc*/, double progress) {
  Achievement_progress(code_gpgs, progress);
}

void addon_social::Achievement_progress_fishes() {
  // Every code in the list is reported on each call, including those already reported, so progress
  // made while signed out still arrives.
  for (const std::string& code : player::ins->fish->Achievement_Fishes()) Achievement_progress(code, kUnlocked);
}

void addon_social::Achievement_ui() {
  if (!isConnected()) return;
  Achievement_progress_fishes();
  services().show_achievements();
}

void addon_social::Leaderboard_score(const std::string& code, int64_t score) {
  if (may_report()) services().report_score(code, score);
}

void addon_social::Leaderboard_score(const std::string& code_gpgs, const std::string& /*code_gc*/, int64_t score) {
  Leaderboard_score(code_gpgs, score);
}

void addon_social::Leaderboard_score_Lv() { Leaderboard_score(ids().leaderboard_level, player::ins->character->lv()); }

void addon_social::Leaderboard_score_Playtime() {
  Leaderboard_score(ids().leaderboard_playtime, engine::to_int64(player::ins->time->passed));
}

void addon_social::Leaderboard_score_bestFish() {
  Leaderboard_score(ids().leaderboard_best_fish, player::ins->fish->bestRecord_base);
}

void addon_social::Leaderboard_ui() {
  if (!isConnected()) return;
  // The scores are sent ahead of the view, so that it is asked for after the latest values have
  // gone out.
  Leaderboard_score_Lv();
  Leaderboard_score_Playtime();
  Leaderboard_score_bestFish();
  services().show_leaderboards();
}

void addon_social::Savedgames_ui() {
  // SignIn gets no follow-up action, so after signing in the player has to ask for the saved games
  // again.
  if (!isConnected()) return SignIn();
  prompts::confirm("warning_saveCloud", [this] {
    services().pick_saved_game({.title = "Saved Games", .most_entries = kMostSavedGames, .allow_delete = true}, *this,
                               std::bind_front(&addon_social::SavedGameSelected, this));
  });
}

// From here on, each step holds the loading overlay up until the next is told.
void addon_social::SavedGameSelected(Status _status, const SavedGame& _game) {
  if (!check(_status, "Error selecting save game: ")) return;
  // An empty name marks a slot that holds nothing yet, so picking it means saving; picking a named
  // one means loading.
  isSaving = _game.name.empty();
  // The hour has no padding: 7 March 2024 at 9:05:02 gives "0307202490502", and at 10:05:02
  // "03072024100502".
  const std::string name = isSaving ? local_time("{:02}{:02}{:04}{}{:02}{:02}") : _game.name;
  if (isSaving) MyDebug::Log(name);
  prompts::begin_waiting();
  services().open_saved_game(name, *this, std::bind_front(&addon_social::SavedGameOpened, this));
}

void addon_social::SavedGameOpened(Status _status, const SavedGame& _game) {
  // The overlay goes down before the status is checked, so a failed step cannot leave it up. The
  // next step raises it again for itself.
  prompts::end_waiting();
  if (!check(_status, "Error opening game: ")) return;
  if (isSaving) return Write_Saved_Game(_game);
  prompts::begin_waiting();
  services().read_saved_game(_game, *this, std::bind_front(&addon_social::SavedGameLoaded, this));
}

void addon_social::Write_Saved_Game(SavedGame game) {
  // Both refusals come before any wait begins, so returning here leaves no overlay behind.
  if (!account::require_own_save(true)) return;
  if (player::ins->setting->godmod) return prompts::complain("alert_godmod");
  // Save rebuilds `json` from the models; without it the text below would hold the progress of the
  // last save or load.
  player::ins->Save();
  const std::string text = player::ins->json.save_text();
  MyDebug::Log(text.size());
  // open_saved_game settles conflicts by the longer play time, so the commit has to carry the
  // current one.
  game.played_seconds = player::ins->time->passed;
  game.description =
      fmt::format("Lv:{} / Date:{}", player::ins->character->lv(), local_time("{:02}/{:02}/{:04} {}:{:02}:{:02}"));
  prompts::begin_waiting();
  services().commit_saved_game(game, text, *this, std::bind_front(&addon_social::SavedGameWritten, this));
}

void addon_social::SavedGameLoaded(Status _status, const std::string& _data) {
  prompts::end_waiting();
  if (!check(_status, "Error reading game: ")) return;
  MyDebug::Log(_data);
  // Nothing is replaced at this point; the text is only handed on to be offered to the player.
  account::offer_to_load(_data, "warning_loadCloud");
}

void addon_social::SavedGameWritten(Status _status, const SavedGame& /*_game*/) {
  prompts::end_waiting();
  // A failed write is told to the player, whereas a failed pick, open or read only leaves a
  // warning in the log.
  if (!check(_status, "Error saving game: ")) return prompts::tell("alert_addon_gpgs_save_fail");
  prompts::tell("alert_addon_gpgs_save_success");
  MyDebug::Log("SAVED!!");
}

}  // namespace reeflark
