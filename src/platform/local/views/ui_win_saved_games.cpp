/*
 * Shows LocalProfile's saved games and hands the player's choice back through end_picking().
 * Loading a listed game and taking the empty slot both go through Pick(), which also closes the
 * window; closing it without a choice is reported from on_disable(). The limit on entries and the
 * right to delete come from the picker that pick_saved_game() stored, so that must be set before
 * the window refreshes.
 */
#include "platform/local/views/ui_win_saved_games.h"

#include <fmt/core.h>

#include "online/prompts.h"
#include "online/views/service_row.h"
#include "platform/local/local_profile.h"
#include "platform/stand_in.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

LocalProfile& profile() { return stand_in<LocalProfile>(); }

class saved_game_cell : public ui_cell<SavedGame> {
  void Build(kit::Ui root) override {
    root.as_card();
    root.tile("logbook", Tone::blue);
    const kit::Ui words = root.column("words").grow().centered().gap(0);
    description_ = words.label("description", kit::kBody);
    played_ = words.label("played", kit::kNote);
    delete_ = root.icon_button("delete", "close", Tone::red, [this] { Ask_To_Delete(); });
    // The window and the game are looked up at the press, so the button picks what the cell holds
    // at that moment.
    const auto pick = [this] { node().get_in_parents<ui_win_saved_games>()->Pick(Data()); };
    root.text_button("load", "cloud_load_button", Tone::blue, pick).width(60);
  }

  void Refresh_UI() override {
    description_->set_text(Data().description);
    played_->set_text(stringFormat::sec_toTime_short(Data().played_seconds, true, 2, false));
    delete_->set_active(profile().picker().allow_delete);
  }

  void Ask_To_Delete() const {
    // The name is copied, as the cell may hold another game by the time the player confirms.
    prompts::confirm("warning_saved_game_delete", [name = Data().name] {
      profile().delete_saved_game(name);
      // The list and the count are read only in a refresh, so one is raised once the game is gone.
      Refresher::UI.raise();
    });
  }

  HyperText* description_ = nullptr;
  HyperText* played_ = nullptr;
  engine::Node* delete_ = nullptr;
};

}  // namespace

void ui_win_saved_games::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("profile_saved_games", "logbook", 380);
  const kit::Ui slot = service_row(body, "logbook", Tone::green, "saved_game_new");
  // A default SavedGame stands for the new slot.
  slot.text_button("save", "cloud_save_button", Tone::green, [this] { Pick({}); }).width(60);
  empty_slot_ = slot;
  list_ = kit::list_of<saved_game_cell>(body.scroll());
  text_count_ = body.label("count", kit::kNote.centered());
}

void ui_win_saved_games::Refresh_UI() {
  const std::vector<SavedGame> games = profile().saved_games();
  list_->Use_withList(games);
  // With most_entries at 5, the slot is offered at 4 games and hidden at 5.
  empty_slot_->set_active(std::ssize(games) < profile().picker().most_entries);
  text_count_->set_text(fmt::format("{} / {}", games.size(), profile().picker().most_entries));
}

void ui_win_saved_games::Pick(const SavedGame& game) {
  // Must come before Close(): disabling the window can report that nothing was chosen, and only
  // the first report is answered.
  profile().end_picking(game);
  Close();
}

void ui_win_saved_games::on_disable() {
  ui_win_base::on_disable();
  // Counts as closing only if this node itself was switched off. When it is disabled with its own
  // flag still on, the pick stays open.
  if (!node().active_self()) profile().end_picking(std::nullopt);
}

}  // namespace reeflark
