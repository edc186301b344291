/*
 * Keeps two fish books, one per dimension, and picks the one in use through away_from_base.
 * Add_fish takes in a catch: it raises the fish's level and the best record of the current
 * dimension, may show a popup and passes the catch to the quests. The best records are not saved;
 * Load works them out again from the books. Auto_Success and the achievement lists read the levels
 * stored there.
 */
#include "player/player_fish.h"

#include <set>

#include "core/addon_setting.h"
#include "data/data_fish.h"
#include "devtools/godmod.h"
#include "online/addon.h"
#include "player/entry_lists.h"
#include "player/player_mastery.h"
#include "player/player_quest.h"
#include "player/shortcuts.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark {
namespace {

using engine::enum_name;
using engine::Json;
using Book = player_fish::Book;

// Gives the level of mastery_auto from which a type can succeed unaided. Types not named here need
// 0, so for them the fish's own record decides.
int auto_mastery_needed(data_fish::Type type) {
  switch (type) {
    case data_fish::Type::nor: return 1;
    case data_fish::Type::rare: return 4;
    case data_fish::Type::boss: return 5;
    default: return 0;
  }
}

void announce_record(const data_fish_element* fish, int lv, bool is_new) {
  using PopupType = addon_setting::PopupType;
  const PopupType popups = addon::ins->setting->popup();
  // With all, a new fish and a raised level both pass; with half, only a new fish does; another
  // setting shows nothing.
  if (popups != PopupType::all && (!is_new || popups != PopupType::half)) return;
  ui::ins->popup->Add_Fish(fish, is_new ? ui_popup::State::isNew : ui_popup::State::isUp, lv);
}

Book load_book(const Json& stored, Dimension_Type elsewhere) {
  Book book;
  for (const data_fish_element* fish : data::ins->fish->list) {
    // Leaves out only fish of the other dimension, so a fish that belongs to neither Base nor
    // Parallel lands in both books.
    if (fish->appear_dimension == elsewhere) continue;
    book.add(fish, stored[enum_name(fish->type)][fish->name_noPrefix()].as_int());
  }
  return book;
}

Json stored_book(const Book& book) {
  Json stored = Json::object();
  for (const auto& [fish, lv] : book) stored.edit(enum_name(fish->type)).set(fish->name_noPrefix(), lv);
  return stored;
}

int best_of(const Book& book) {
  int best = 0;
  for (const auto& [fish, lv] : book) best = std::max(best, lv);
  return best;
}

}  // namespace

const Book& player_fish::dic() const { return away_from_base() ? dic_parallel : dic_base; }

// Must choose as dic() does, or Add_fish would compare with one book and write to the other.
Book& player_fish::book() { return away_from_base() ? dic_parallel : dic_base; }

int player_fish::bestRecord() const { return away_from_base() ? bestRecord_parallel : bestRecord_base; }

void player_fish::set_bestRecord(int value) { (away_from_base() ? bestRecord_parallel : bestRecord_base) = value; }

int player_fish::get_fish_bestrecord(std::string_view fish_name) const {
  return get_fish_bestrecord(data::ins->fish->dic.find(fish_name));
}

void player_fish::Add_fish(const data_fish_element* fish, int lv, bool show_popup) {
  if (!fish || lv == 0) return;

  // A fish that the book does not list yet, as in a new run of the parallel dimension, enters without a fuss.
  book().add(fish, lv);
  // A fish just entered above already holds lv, so the test fails for it. One listed at 12 and
  // caught at 15 is announced as isUp and stored as 15; one listed at 0 counts as new.
  if (const int known = get_fish_bestrecord(fish); known < lv) {
    if (show_popup) announce_record(fish, lv, known <= 0);
    book()[fish] = lv;
  }
  set_bestRecord(std::max(bestRecord(), lv));
  // Runs for catches that beat no record too.
  player::ins->quest->Add_Task(fish->name, 1);
}

bool player_fish::Auto_Success(const data_fish_element* fish, int lv) const {
  return player::ins->mastery->level("mastery_auto") >= auto_mastery_needed(fish->type) &&
         get_fish_bestrecord(fish) >= lv;
}

std::vector<std::string> player_fish::get_achievement_fishes(const Book& dict_to_check) {
  std::vector<std::string> ids;
  for (const auto& [fish, lv] : dict_to_check) {
    if (lv > 0 && !fish->gpgs_acheivement.empty()) ids.push_back(fish->gpgs_acheivement);
  }
  return ids;
}

std::vector<std::string> player_fish::Achievement_Fishes() const {
  // The same fish can stand in both books, so the set drops repeated ids.
  std::set<std::string> ids;
  for (const Book* caught : {&dic_base, &dic_parallel}) {
    std::ranges::move(get_achievement_fishes(*caught), std::inserter(ids, ids.end()));
  }
  return {ids.begin(), ids.end()};
}

void player_fish::reset_parallel_fish() {
  dic_parallel.clear();
  bestRecord_parallel = 0;
}

void player_fish::Godmod_AllFish() {
  if (!godmod::isGodmod()) return;
  const int rank = player::ins->character->rank();
  for (const data_fish_element* fish : data::ins->fish->list) {
    if (fish->type == data_fish::Type::legend || fish->type == data_fish::Type::infinite) continue;
    if (fish->rank_min >= rank) {
      book().erase(fish);
    } else {
      book()[fish] = data_setting::Get_lvMax(rank);
    }
  }
  set_bestRecord(player::ins->character->lv());
}

void player_fish::Load(const Json& save) {
  dic_base = load_book(save["fish"][DIMENSION_BASE], Dimension_Type::Parallel);
  dic_parallel = load_book(save["fish"][DIMENSION_PARALLEL], Dimension_Type::Base);
  bestRecord_base = best_of(dic_base);
  bestRecord_parallel = best_of(dic_parallel);
}

void player_fish::Save(Json& save) {
  new_section(save, "fish")
      .set(DIMENSION_BASE, stored_book(dic_base))
      .set(DIMENSION_PARALLEL, stored_book(dic_parallel));
}

}  // namespace reeflark
