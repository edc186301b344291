#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/json/json.h"
#include "engine/store/preferences.h"
#include "online/service_settings.h"
#include "platform/social/game_services.h"

namespace reeflark {

// A player account that lives in a folder of its own, apart from the save, as a platform's would.
class LocalProfile : public GameServices {
 public:
  using Interface = GameServices;
  enum class View { achievements, leaderboards, saved_games };

  // What the settings leave open is drawn from the seed at the first run.
  LocalProfile(const std::filesystem::path& folder, ServiceSettings::Player player, uint64_t seed);
  ~LocalProfile() override;

  // For tests: whether signing in works, and how the operations on saved games end.
  bool signs_in = true;
  Status storage = Status::success;
  void sign_out() { signed_in_ = false; }
  void switch_account(std::string id) { player_.id = std::move(id); }

  // For its views.
  engine::Event<View> on_show;
  bool has_achieved(std::string_view achievement) const;
  std::optional<int64_t> best_score(std::string_view leaderboard) const;
  std::vector<SavedGame> saved_games() const;  // the newest first
  const Picker& picker() const { return picker_; }
  // None when the player has closed the picker.
  void end_picking(const std::optional<SavedGame>& choice);
  void delete_saved_game(const std::string& name);
  engine::Preferences& store() { return store_; }

  void activate(bool /*debug_log*/) override { active_ = true; }
  void authenticate(const engine::Object& owner, Done done) override;
  bool signed_in() const override { return signed_in_; }
  std::string user_id() const override { return signed_in_ ? player_.id : ""; }
  std::string user_name() const override { return signed_in_ ? player_.nickname : ""; }

  void report_progress(const std::string& achievement, double percent) override;
  void report_score(const std::string& leaderboard, int64_t score) override;
  void show_achievements() override { on_show.raise(View::achievements); }
  void show_leaderboards() override { on_show.raise(View::leaderboards); }

  void pick_saved_game(const Picker& picker, const engine::Object& owner, GameDone done) override;
  void open_saved_game(const std::string& name, const engine::Object& owner, GameDone done) override;
  void read_saved_game(const SavedGame& game, const engine::Object& owner, DataDone done) override;
  void commit_saved_game(const SavedGame& game, const std::string& data, const engine::Object& owner,
                         GameDone done) override;

 private:
  engine::Json index() const;

  engine::Preferences store_;
  ServiceSettings::Player player_;
  bool active_ = false;
  bool signed_in_ = false;
  Picker picker_;
  engine::Handle<const engine::Object> picking_for_;
  GameDone picked_;
};

}  // namespace reeflark
