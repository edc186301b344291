/*
 * Queues popups as closures and shows them from the newest back to the oldest. The Add functions
 * wrap their arguments and append them to the list; Play then restarts the routine, which hides
 * everything, opens the last entry and waits. Next ends that wait by erasing the entry and
 * resetting shown_. An entry stays in the list until it is dismissed, which is why an interrupted
 * popup can open again.
 */
#include "ui/ui_popup.h"

#include "data/data_quest.h"
#include "ui/popups/ui_popup_fish.h"
#include "ui/popups/ui_popup_infinite.h"
#include "ui/popups/ui_popup_journal.h"
#include "ui/popups/ui_popup_legend.h"
#include "ui/popups/ui_popup_lv.h"
#include "ui/popups/ui_popup_parallel.h"
#include "ui/popups/ui_popup_preview.h"
#include "ui/popups/ui_popup_quest.h"
#include "ui/popups/ui_popup_rank.h"
#include "ui/popups/ui_popup_skin.h"
#include "ui/popups/ui_popup_tutorial.h"

namespace reeflark {
namespace {

template <class Popup>
Popup* make(engine::Node& layer, std::string name) {
  return &layer.add_child(std::move(name), false).add<Popup>();
}

}  // namespace

// The popups are built from the parameter because layer_ is declared after them and is not yet
// bound here.
ui_popup::ui_popup(engine::Node& layer)
    : fish(make<ui_popup_fish>(layer, "popup_fish")),
      skin(make<ui_popup_skin>(layer, "popup_skin")),
      lv(make<ui_popup_lv>(layer, "popup_lv")),
      rank(make<ui_popup_rank>(layer, "popup_rank")),
      tutorial(make<ui_popup_tutorial>(layer, "popup_tutorial")),
      quest(make<ui_popup_quest>(layer, "popup_quest")),
      journal(make<ui_popup_journal>(layer, "popup_journal")),
      preview(make<ui_popup_preview>(layer, "popup_preview")),
      legend(make<ui_popup_legend>(layer, "popup_legend")),
      parallel(make<ui_popup_parallel>(layer, "popup_parallel")),
      infinite(make<ui_popup_infinite>(layer, "popup_infinite")),
      layer_(layer) {}

// An empty function is refused, since calling it later would throw.
void ui_popup::Add(std::function<void()> action_open) {
  if (!action_open) return;
  list.push_back(std::move(action_open));
  Play();
}

void ui_popup::Add_lv(int level) {
  Add([=, this] { lv->Open(level); });
}

void ui_popup::Add_Rank(int target_rank) {
  Add([=, this] { rank->Open(target_rank); });
}

// The closure copies the pointer and not the element, which must therefore live until the entry
// has been shown for the last time.
void ui_popup::Add_Skin(const data_skin_element* shown, SkinState state) {
  Add([=, this] { skin->Open(shown, state); });
}

void ui_popup::Add_Previes(const data_skin_element* shown) {
  Add([=, this] { preview->Open(shown); });
}

void ui_popup::Add_Fish(const data_fish_element* shown, State isNew, int level) {
  Add([=, this] { fish->Open(shown, isNew, level); });
}

void ui_popup::Add_legend(double amber_num, engine::Vec3 effect_pos) {
  Add([=, this] { legend->Open(amber_num, effect_pos); });
}

void ui_popup::Add_parallel(int difficulty) {
  Add([=, this] { parallel->Open(difficulty); });
}

// A null quest goes to the quest popup; the check only protects the look at its type.
void ui_popup::Add_Quest(const data_quest_element* shown, State state) {
  if (shown && shown->info_type == data_quest::Type::journal) return Add([=, this] { journal->Open(shown, state); });
  Add([=, this] { quest->Open(shown, state); });
}

void ui_popup::Add_tutorial(std::string code) {
  if (!code.empty()) Add([=, this] { tutorial->Open(code); });
}

void ui_popup::Add_Rankup_Tutorial(int rank_reached) {
  Add([=, this] { tutorial->Open_Rank_Reached(rank_reached); });
}

void ui_popup::Add_infinite(int lv_origin, int lv_target) {
  Add([=, this] { infinite->Open(lv_origin, lv_target); });
}

// Adding A, B and C within one frame restarts the routine twice before it opens anything, so C
// opens first, then B, then A.
void ui_popup::Play() {
  routine_.stop();
  routine_ = start_routine(IE_Play());
}

// Without a running routine there is no entry to dismiss, so the popups are just hidden. Otherwise
// shown_ is set to the end before the erase, and a second call in the same frame finds nothing to
// remove.
void ui_popup::Next() {
  if (!routine_.running()) return CloseAll();
  if (shown_ != list.end()) list.erase(std::exchange(shown_, list.end()));
}

void ui_popup::CloseAll() {
  for (engine::Node* popup : layer_.children()) popup->set_active(false);
}

engine::Routine ui_popup::IE_Play() {
  while (!kit::player_loaded()) co_await engine::next_frame();
  // Gives further Adds in this frame the chance to restart the routine before a popup opens.
  co_await engine::next_frame();
  isPlaying_ = true;
  for (CloseAll(); !list.empty(); CloseAll()) {
    // A popup wakes, and so lays itself out, only on a layer that is showing.
    while (!layer_.active()) co_await engine::next_frame();
    shown_ = std::prev(list.end());
    // A copy, because a popup with nothing to show removes its own entry.
    const std::function<void()> open = *shown_;
    // If the popup calls Next while it opens, shown_ is already at the end afterwards and the wait
    // below is skipped.
    open();
    while (shown_ != list.end()) co_await engine::next_frame();
  }
  isPlaying_ = false;
}

}  // namespace reeflark
