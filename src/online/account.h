#pragma once

#include <string>

// The checks before anything is sent in the player's name. With `alert`, a refusal is explained in a toast.
namespace reeflark::account {

// The base rank from which a save is worth keeping on a server.
inline constexpr int kRankToUpload = 2;

// Starts signing in when the player is not.
bool require_sign_in(bool alert);
// The save belongs to the account that is signed in. One that belongs to none becomes this one's.
bool require_own_save(bool alert);
// Always explains itself.
bool require_player_build();
bool has_rank_to_upload();

// Asks whether to replace the player's progress with this text, unless it is no save or one of a newer version.
// The question's text takes the time at which the save was made.
void offer_to_load(const std::string& save_text, std::string question_code);

}  // namespace reeflark::account
