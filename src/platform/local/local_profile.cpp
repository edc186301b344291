/*
 * Keeps a player's identity, achievement progress, best scores and saved games in one Preferences
 * store, with a key prefix for each kind. A saved game has two parts: an entry in the shared index
 * with its description and play time, and its data under a key of its own, so committing and
 * deleting must touch both. Operations with a callback answer through answer_later; picking first
 * waits until end_picking() is called. Saved games are flushed at once, while progress and scores
 * stay unflushed until a later flush or the destructor.
 */
#include "platform/local/local_profile.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "online/wire/game_form.h"
#include "platform/stand_in.h"

namespace reeflark {
namespace {

using engine::Json;

constexpr std::string_view kIndexKey = "saved_games";

std::string achievement_key(std::string_view achievement) { return fmt::format("achievement/{}", achievement); }
std::string score_key(std::string_view leaderboard) { return fmt::format("score/{}", leaderboard); }
std::string data_key(std::string_view name) { return fmt::format("saved_game/{}", name); }

SavedGame described(const std::string& name, const Json& entry) {
  return {name, entry["description"].as_string(), entry["played"].as_double()};
}

}  // namespace

LocalProfile::LocalProfile(const std::filesystem::path& folder, ServiceSettings::Player player, uint64_t seed)
    : store_(folder), player_(std::move(player)) {
  // An id and a nickname are stored even if the settings supply their own. The settings win in
  // player_ but are never written to the store, so clearing them later brings the stored identity
  // back.
  if (!store_.has("id")) {
    engine::Random random(seed);
    store_.set_string("id", fmt::format("local-{:016x}", random.bits()));
    store_.set_string("nickname", fmt::format("Angler {}", random.range(1000, 10000)));
    store_.flush();
  }
  if (player_.id.empty()) player_.id = store_.get_string("id");
  if (player_.nickname.empty()) player_.nickname = store_.get_string("nickname");
}

// Scores come with every level, and the game reports them afresh for each viewing, so they can wait until now.
LocalProfile::~LocalProfile() { store_.flush(); }

void LocalProfile::authenticate(const engine::Object& owner, Done done) {
  answer_later(owner, [this, done = std::move(done)] {
    // Both flags are read when the answer is due. Without an earlier activate() the answer is
    // not_signed_in, whatever signs_in says.
    signed_in_ = active_ && signs_in;
    done(signed_in_ ? Status::success : Status::not_signed_in);
  });
}

bool LocalProfile::has_achieved(std::string_view achievement) const {
  // Progress is kept in whole percent, and only 100 or more counts as achieved.
  return store_.get_int(achievement_key(achievement)) >= 100;
}

void LocalProfile::report_progress(const std::string& achievement, double percent) {
  const std::string key = achievement_key(achievement);
  // Progress never goes down: with 40 stored, a report of 25 is ignored and one of 60 replaces it.
  if (engine::to_int(percent) > store_.get_int(key)) store_.set_int(key, engine::to_int(percent));
}

std::optional<int64_t> LocalProfile::best_score(std::string_view leaderboard) const {
  if (!store_.has(score_key(leaderboard))) return std::nullopt;
  // Scores are stored as decimal text, unlike progress, and parsed back to 64 bits here.
  return Json(store_.get_string(score_key(leaderboard))).as_int64();
}

void LocalProfile::report_score(const std::string& leaderboard, int64_t score) {
  // A first score is compared with itself and so is stored as it is. After that the higher one
  // stays: with 120 stored, a report of 90 writes 120 again.
  store_.set_string(score_key(leaderboard), std::to_string(std::max(score, best_score(leaderboard).value_or(score))));
}

Json LocalProfile::index() const { return json_object(store_.get_string(kIndexKey)); }

std::vector<SavedGame> LocalProfile::saved_games() const {
  std::vector<SavedGame> games;
  const Json entries = index();
  // Each entry goes in front of those before it, so the result is the index in reverse order.
  for (const auto& [name, entry] : entries.members()) games.insert(games.begin(), described(name, entry));
  return games;
}

void LocalProfile::pick_saved_game(const Picker& picker, const engine::Object& owner, GameDone done) {
  picker_ = picker;
  picking_for_ = &owner;
  picked_ = std::move(done);
  // Raised last, because a view opened by it reads picker() and may end the picking.
  on_show.raise(View::saved_games);
}

void LocalProfile::end_picking(const std::optional<SavedGame>& choice) {
  // Taking the callback out makes the answer come once: the picker window reports its choice and
  // may report again on being disabled, and the second call finds nothing to do.
  const GameDone done = std::exchange(picked_, {});
  if (!done || !picking_for_) return;
  // The status is what tells a closed picker from the empty slot, since both hand over a default
  // SavedGame.
  answer_later(*picking_for_,
               std::bind_front(done, choice ? Status::success : Status::cancelled, choice.value_or(SavedGame())));
}

void LocalProfile::delete_saved_game(const std::string& name) {
  Json entries = index();
  entries.remove(name);
  store_.set_string(kIndexKey, entries.compact_text());
  store_.remove(data_key(name));
  store_.flush();
}

void LocalProfile::open_saved_game(const std::string& name, const engine::Object& owner, GameDone done) {
  // The name isn't checked against the index, so opening one that was never committed also answers
  // with storage.
  answer_later(owner, std::bind_front(std::move(done), storage, described(name, index()[name])));
}

void LocalProfile::read_saved_game(const SavedGame& game, const engine::Object& owner, DataDone done) {
  // Missing data gives not_found even when storage is set to another failure.
  const Status status = store_.has(data_key(game.name)) ? storage : Status::not_found;
  answer_later(owner, std::bind_front(std::move(done), status, store_.get_string(data_key(game.name))));
}

void LocalProfile::commit_saved_game(const SavedGame& game, const std::string& data, const engine::Object& owner,
                                     GameDone done) {
  Status status = storage;
  // Any other storage value skips the writing and is passed on as the answer.
  if (status == Status::success) {
    const Json entry = Json().set("description", game.description).set("played", game.played_seconds);
    store_.set_string(kIndexKey, index().set(game.name, entry).compact_text());
    store_.set_string(data_key(game.name), data);
    // Index and data are both set before this one flush, so success is answered only if it worked
    // for the pair.
    if (!store_.flush()) status = Status::internal_error;
  }
  answer_later(owner, std::bind_front(std::move(done), status, game));
}

}  // namespace reeflark
