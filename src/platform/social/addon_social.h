/*
 * Declares the component through which the game reaches the platform's account services. As an
 * engine component it also serves as the owner of its requests, which ties their answers to its
 * lifetime.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "platform/social/game_services.h"

namespace reeflark {

// Sign-in, achievements, leaderboards and the platform's saved games. Its id is the player to every online service.
class addon_social : public engine::Component {
 public:
  using Status = GameServices::Status;

  // Set when a slot is picked and read once that slot is open: true writes to it, false reads from
  // it.
  bool isSaving = false;

  void Initialize();
  bool isConnected() const;
  // Both are empty while signed out.
  std::string id() const;
  std::string nickname() const;
  // Throws std::logic_error in this implementation instead of returning an empty id.
  std::string iOSTeamPlayerId() const;

  void SignIn() { SignInWithAction({}); }
  void SignInWithAction(std::function<void(bool)> action);

  void Achievement_progress(const std::string& code, double progress);
  // Only the first code is used here; the call then goes on to the overload with one code.
  void Achievement_progress(const std::string& code_gpgs, const std::string& code_gc, double progress);
  void Achievement_progress_fishes();
  void Achievement_ui();

  void Leaderboard_score(const std::string& code, int64_t score);
  void Leaderboard_score(const std::string& code_gpgs, const std::string& code_gc, int64_t score);
  void Leaderboard_score_Lv();
  void Leaderboard_score_Playtime();
  void Leaderboard_score_bestFish();
  void Leaderboard_ui();

  void Savedgames_ui();
  // These four are callbacks for GameServices, each run when the request before it is answered,
  // and not meant to be called out of that order.
  void SavedGameSelected(Status _status, const SavedGame& _game);
  void SavedGameOpened(Status _status, const SavedGame& _game);
  void SavedGameLoaded(Status _status, const std::string& _data);
  void SavedGameWritten(Status _status, const SavedGame& _game);

 private:
  // Guards reports only; views and saved games test isConnected alone.
  bool may_report() const;
  void Write_Saved_Game(SavedGame game);
};

}  // namespace reeflark
