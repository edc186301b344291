#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/handle.h"

namespace reeflark {

struct SavedGame {
  std::string name;  // empty for a slot that holds nothing yet
  std::string description;
  double played_seconds = 0;

  bool operator==(const SavedGame&) const = default;
};

// The platform's player account, with its achievements, leaderboards and saved games, and its own views of them.
// Every answer comes on a later frame, and only while `owner` lives.
class GameServices {
 public:
  enum class Status { success, cancelled, not_signed_in, not_found, internal_error };

  struct Picker {
    std::string title;
    int most_entries = 0;
    bool allow_create = false;
    bool allow_delete = false;
  };

  using Done = std::function<void(Status)>;
  using GameDone = std::function<void(Status, const SavedGame&)>;
  using DataDone = std::function<void(Status, const std::string& data)>;

  virtual ~GameServices() = default;

  virtual void activate(bool debug_log) = 0;
  virtual void authenticate(const engine::Object& owner, Done done) = 0;
  virtual bool signed_in() const = 0;
  // Both are empty while signed out.
  virtual std::string user_id() const = 0;
  virtual std::string user_name() const = 0;

  virtual void report_progress(const std::string& achievement, double percent) = 0;
  virtual void report_score(const std::string& leaderboard, int64_t score) = 0;
  virtual void show_achievements() = 0;
  virtual void show_leaderboards() = 0;

  virtual void pick_saved_game(const Picker& picker, const engine::Object& owner, GameDone done) = 0;
  // Of two versions in conflict, the one played longer is kept.
  virtual void open_saved_game(const std::string& name, const engine::Object& owner, GameDone done) = 0;
  virtual void read_saved_game(const SavedGame& game, const engine::Object& owner, DataDone done) = 0;
  virtual void commit_saved_game(const SavedGame& game, const std::string& data, const engine::Object& owner,
                                 GameDone done) = 0;
};

}  // namespace reeflark
