/*
 * Carries out the errands between bites by touching named controls, after checking in the player's
 * models that each is wanted and affordable. Most chores open a tab page, touch a button there and
 * confirm the warning that follows. They return false when nothing was done, so that the caller
 * can try the next one. Frames pass during every touch, so prices, pages and interruptions are
 * read again as a chore goes on.
 */
#include "playtest/autoplay/chores.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data_mastery.h"
#include "data/data_place.h"
#include "data/data_quest.h"
#include "data/data_skill.h"
#include "gameplay/game.h"
#include "gameplay/game_balloon.h"
#include "player/player_inven.h"
#include "player/player_mastery.h"
#include "player/player_place.h"
#include "player/player_quest.h"
#include "player/player_skill.h"
#include "player/player_turret.h"
#include "player/shortcuts.h"
#include "presentation/cam.h"
#include "ui/ui.h"
#include "ui/ui_global_tab.h"
#include "ui/ui_popup.h"
#include "ui/ui_warning.h"
#include "ui/ui_win.h"

namespace reeflark::playtest {
namespace {

// Indexed by page_opened(), so the order has to match the tabs. The names also form the node
// names, as "gold" gives "tab_gold".
constexpr std::string_view kPages[] = {"gold", "skill", "inven", "mastery", "gem", "amber", "dimension"};

std::string_view open_page_name() {
  const int page = ui::ins->tab_bottom->page_opened();
  return page < 0 ? "" : kPages[page];
}

bool open_page(Finger& finger, std::string_view page) {
  // The same tab closes its page in close_page(), so touching it while the page is open would shut
  // it.
  if (open_page_name() != page) finger.touch(fmt::format("tab_{}", page));
  finger.wait(0.2);
  return open_page_name() == page;
}

bool touch_any(Finger& finger, std::initializer_list<std::string_view> names) {
  return std::ranges::any_of(names, [&](std::string_view name) { return finger.touch(name); });
}

// Waits for the button but not for the warning itself: false at once if none is open yet.
bool agree(Finger& finger) { return ui::ins->warning->isOpened() && finger.touch_when_shown("agree"); }

// Ends a round of purchases early, so that a bite or a popup does not wait until the gold runs
// out.
bool interrupted() { return game::ins->state_now() == game::state::found || !ui::ins->popup->list.empty(); }

bool a_quest_wants(std::string_view code) {
  bool all_done = true;
  return player::ins->quest->Has_Task(code, all_done) && !all_done;
}

struct Purchase {
  std::string button;
  double price;
  double gain;
};

// The level that adds the most damage for its price.
std::optional<Purchase> best_gear() {
  const player_character& angler = *player::ins->character;
  std::optional<Purchase> best;
  const auto weigh = [&](int lv, Purchase offer) {
    // Compares gain per unit of price: 5 damage for 100 (0.05) beats 12 for 300 (0.04). On a tie
    // the earlier offer stays, so the rod wins over turrets. With everything at the level cap
    // there is no offer.
    if (lv < level_cap() && (!best || offer.gain / offer.price > best->gain / best->price)) best = std::move(offer);
  };
  const int rod = angler.rod_lv();
  weigh(rod, {"upgrade_rod", data_setting::rod_gold_need(rod), angler.dps_rod(rod + 1) - angler.dps_rod(rod)});
  for (const player_turret* turret : player::ins->turret) {
    if (!turret->canUse()) continue;
    const int lv = turret->lv();
    weigh(lv, {fmt::format("upgrade_turret_{}", turret->no), balance().turret[turret->no].gold_need(lv),
               turret->dps(lv + 1) - turret->dps(lv)});
  }
  return best;
}

double next_level_price(const data_place_element& monument) {
  return player::ins->place->Get_dic(&monument)->Upgrade_need().num;
}

bool can_raise(const data_place_element& monument) {
  return player::ins->place->Get_dic(&monument)->lv < monument.upgrade_manager.lv_max_now() &&
         wallet().amber().Can_Use(next_level_price(monument));
}

// While it is not much dearer than the others, to save on trips.
void raise_monument(Finger& finger, const data_place_element& monument) {
  constexpr double kDearer = 1.3;
  // The cheapest price is looked up again after each purchase. If it is 100, this monument is
  // raised as long as its own next level costs at most 130.
  while (can_raise(monument) && next_level_price(monument) <= kDearer * next_level_price(*monument_to_raise())) {
    // Stopping here matters: without a purchase the price would not move, and the loop would try
    // the same level again.
    if (!finger.touch_when_shown("place_upgrade") || !agree(finger)) return;
  }
}

void play_moles(Finger& finger) {
  constexpr int kHoles = 9;
  if (!finger.touch_when_shown("mole_start")) return;
  agree(finger);
  // Holes are tried in turn, 0 to 8 and then 0 again, until the balloon's pause is lifted. A hole
  // that cannot be touched costs 0.1 seconds, which keeps the frames running.
  for (int hole = 0; game::ins->balloon->pause; ++hole) {
    if (clear_the_screen(finger) || !finger.touch(fmt::format("hole_{}", hole % kHoles))) finger.wait(0.1);
  }
}

}  // namespace

bool clear_the_screen(Finger& finger) {
  const ui& screen = *ui::ins;
  // Only one layer is handled per call, and the warning goes first. The result is true even if no
  // button could be touched, because a frame was waited out instead; callers can therefore loop on
  // this without stalling the game.
  if (screen.warning->isOpened()) {
    if (!touch_any(finger, {"cancel", "next"})) finger.wait(0);
  } else if (!screen.popup->list.empty()) {
    if (!touch_any(finger, {"ok", "close", "next"})) finger.wait(0);
  } else if (screen.window->isOpening()) {
    if (!finger.touch("close")) finger.wait(0);
  } else if (cam::ins->mode_now == cam::mode::map) {
    if (!finger.touch("map_close")) finger.wait(0);
  } else {
    return false;
  }
  return true;
}

void close_page(Finger& finger) {
  if (!open_page_name().empty()) finger.touch(fmt::format("tab_{}", open_page_name()));
}

bool pop_balloon(Finger& finger) {
  const game_balloon& balloon = *game::ins->balloon;
  if (balloon.state_now() == game_balloon::State::disabled) return false;

  const auto point = reach_middle(*balloon.myCollider);
  if (point) finger.tap(*point);
  return point.has_value();
}

bool claim_quest(Finger& finger) {
  const player_quest& quests = *player::ins->quest;
  for (const data_quest_element* quest : quests.doing.keys()) {
    // Only the first quest with a reward is tried; the others are left for a later look.
    if (quests.Get_Can_Reward(quest)) return finger.touch(quest->name) && finger.touch_when_shown("finish");
  }
  return false;
}

bool upgrade_gear(Finger& finger) {
  // The higher the level, the less one more matters, so they are bought several at a time.
  constexpr int kLevelsPerExtraPurchase = 40;
  // Rod level 90 gives 1 + 90 / 40 = 3.
  const int batch = 1 + player::ins->character->rod_lv() / kLevelsPerExtraPurchase;
  std::optional<Purchase> offer = best_gear();
  // Gold for the whole batch is required before the page is opened, but once there, buying goes on
  // until the best offer is out of reach.
  if (!offer || !wallet().gold().Can_Use(offer->price * batch) || !open_page(finger, "gold")) return false;

  for (; offer && wallet().gold().Can_Use(offer->price) && !interrupted(); offer = best_gear()) {
    const auto button = finger.find(offer->button);
    if (!button) break;
    // Taps batch / 4 + 1 times before the offers are weighed again: once for a batch of 3, three
    // times for a batch of 8.
    for (int bought = 0; bought <= batch / 4 && !interrupted(); ++bought) {
      finger.tap(*button);
    }
  }
  close_page(finger);
  return true;
}

bool charge_skill(Finger& finger) {
  const player_skill& skills = *player::ins->skill;
  for (const data_skill_element* skill : data::ins->skill->list) {
    // The fish skill is kept running at all times; any other is charged only for an unfinished
    // quest task.
    const bool wanted = (skill == data::ins->skill->fish() && !skills.isOn(skill)) || a_quest_wants(skill->name);
    if (!wanted || base_rank() < skill->need_rank || !wallet().mana().Can_Use(skills.Get_mana_need(skill))) continue;

    // The skill's name before the slash picks the button inside its own row.
    const bool charged = open_page(finger, "skill") && finger.touch(skill->name + "/charge_fast");
    close_page(finger);
    return charged;
  }
  return false;
}

bool learn_mastery(Finger& finger) {
  // The others serve a player who leaves the game to itself.
  for (const std::string_view name : {"mastery_rampage_max", "mastery_skill_fish", "mastery_inven"}) {
    const data_mastery_element& mastery = *data::ins->mastery->dic.at(name);
    const int lv = player::ins->mastery->level(name);
    // The test against lv_max() has to come before levels[lv], which it keeps from being read at
    // the top level. A mastery that is locked, finished or too dear gives way to the next name.
    if (base_rank() < mastery.need_rank || lv >= mastery.lv_max() ||
        !wallet().mastery().Can_Use(mastery.levels[lv].price)) {
      continue;
    }
    // The page is left open here; fish() closes it before it reaches for the sea.
    return open_page(finger, "mastery") && finger.touch(mastery.name + "/learn") &&
           finger.touch_when_shown("win_mastery/upgrade") && agree(finger);
  }
  return false;
}

const data_place_element* monument_to_raise() {
  const data_place_element* cheapest = nullptr;
  for (const data_place_element* place : data::ins->place->list) {
    // Monuments that the wallet cannot pay for are passed over, so the result is null when none is
    // affordable.
    if (place->type != data_place::Type::monument || !place->isInteractable() || !can_raise(*place)) continue;
    if (!cheapest || next_level_price(*place) < next_level_price(*cheapest)) cheapest = place;
  }
  return cheapest;
}

void visit(Finger& finger, const data_place_element& place) {
  constexpr double kWheelSeconds = 10;
  // Monuments and moles return early because they open no tab page; the other branches share the
  // close_page() at the end.
  if (place.type == data_place::Type::monument) return raise_monument(finger, place);
  if (place.name == "place_special_001") return play_moles(finger);

  if (place.type == data_place::Type::harbor && player::ins->inven->Can_SellAnyItems()) {
    if (open_page(finger, "inven") && finger.touch("sell_all")) agree(finger);
  } else if (place.name == "place_special_000" && finger.touch_when_shown("spin")) {
    agree(finger);
    finger.wait(kWheelSeconds);
  } else if (place.name == "place_special_002" && !player::ins->inven->item_list.empty()) {
    if (open_page(finger, "inven") && finger.touch("slot_0")) agree(finger);
  } else if (place.name == "place_special_portal" && base_rank() == data_setting::MAX_RANK) {
    // The first touch opens the door, and the second goes through it.
    while (!away_from_base() && finger.touch_when_shown("door") && agree(finger)) finger.wait(1);
  }
  close_page(finger);
}

}  // namespace reeflark::playtest
