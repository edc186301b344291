/*
 * Collects the settings for automatic travel: which targets to hunt, in which order, and whether
 * to sell when the bag is full. Build makes the switches and records each target and order in
 * choices_ with the level it needs. Refresh_UI opens or locks them by the player's mastery level,
 * and OnClick_Start reads their state and passes it to the automove. The window also sells
 * autosell tickets for potions, through a confirmed button and a quick one.
 */
#include "ui/windows/ui_win_auto_move.h"

#include <fmt/core.h>

#include "data/data_currency.h"
#include "data/value_pairs.h"
#include "engine/widgets/toggle.h"
#include "gameplay/game.h"
#include "gameplay/game_automove.h"
#include "player/feedback.h"
#include "player/player_mastery.h"
#include "player/shortcuts.h"
#include "ui/controls/ui_button_pressing.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

CurNumPair ticket_price() { return {data::ins->currecny->potion(), ui_win_autoMove::POTION_TO_AUTOSELL_NEEDNUM}; }
CurNumPair one_ticket() { return {data::ins->currecny->autosell(), 1}; }

}  // namespace

void ui_win_autoMove::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("win_autoMove", "wheel", 0).gap(4);
  body.heading("automove_targets");
  toggle_gem = add_choice(body, "hunt_gem", "map_charge_fish", 1);
  toggle_mastery = add_choice(body, "hunt_mastery", "map_special", 3);
  toggle_amber = add_choice(body, "hunt_amber", "map_legend", 4);
  toggle_boss = add_choice(body, "hunt_boss", "map_boss", 5);
  toggle_gem->set_on(true);

  body.heading("automove_order");
  toggle_rare = add_choice(body, "rare", "rank", 0);
  toggle_near = add_choice(body, "near", "pin", 2);
  toggle_rare->set_on(true);
  // One of the two orders is always chosen: tapping the chosen one keeps it.
  const auto choose = [](engine::Toggle* tapped, engine::Toggle* other) {
    // Tapping near on switches rare off; tapping near again, while it is on, switches it straight
    // back on. This needs a set_on that does not raise on_change, or the two handlers would keep
    // calling each other.
    return [tapped, other](bool on) {
      if (on)
        other->set_on(false);
      else
        tapped->set_on(true);
    };
  };
  toggle_near->on_change.add(*this, choose(toggle_near, toggle_rare));
  toggle_rare->on_change.add(*this, choose(toggle_rare, toggle_near));

  Build_Autosell(body);
  body.text_button("start_travel", "automove_start", Tone::green, [this] { OnClick_Start(); }).size(170, 38);
}

engine::Toggle* ui_win_autoMove::add_choice(kit::Ui parent, std::string_view name, std::string_view sprite,
                                            int need_lv) {
  const kit::Ui row = parent.card("choice").height(33).pad(8, 0);
  row.icon(sprite, 23);
  row.caption(fmt::format("automove_{}", name)).grow();
  HyperText* lock = row.label("lock", kit::kNote);
  lock->set_text(fmt::format("{} Lv.{}", stringFormat::get_quad("locked"), need_lv));
  // The toggle gets an empty callback because its state is read only at the start of travel; the
  // two order toggles get their handlers later, in Build.
  choices_.push_back({row, row.toggle(name, {}), &lock->node(), need_lv});
  // The returned pointer is to the widget, not to the Choice, so it stays good when choices_
  // grows.
  return choices_.back().toggle;
}

void ui_win_autoMove::Build_Autosell(kit::Ui body) {
  body.heading("automove_full_bag");
  const kit::Ui row = body.card("selling").pad(8, 0);
  row.icon("autosell", 23);
  const kit::Ui lines = row.column("lines").grow().centered().gap(0);
  lines.caption("automove_autosell");
  text_autosell_num = lines.label("tickets", kit::kNote);
  button_autosell_add = row.icon_button("buy_ticket", "plus", Tone::green, [this] { OnClick_Add_Autosell(); });
  // Tickets go in handfuls: holding the quick button keeps buying.
  auto& quick = row.icon_button("buy_ticket_fast", "bolt", Tone::blue, {}).node().add<ui_button_hold_manager>();
  // The button's own click action is empty, since the hold manager runs the purchase for a tap as
  // well as for a hold. Filling both could buy twice on one tap.
  quick.onPointerClick.add(quick, [this] { OnClick_Add_Autosell_fast(); });
  quick.onPointerHold.add(quick, [this] { OnClick_Add_Autosell_fast(); });
  toggle_autoSell = row.toggle("autosell", {});
  obj_autoSell = row;

  const kit::Ui locked = body.card("selling_locked").plate(Look::locked).height(33).pad(8, 0);
  locked.icon("locked", 18);
  text_autosell_need = locked.label("need", kit::kNote).grow();
  obj_autoSell_Disabled = locked;
}

void ui_win_autoMove::Refresh_UI() {
  for (const Choice& choice : choices_) {
    const bool open = player::ins->mastery->level("mastery_move") >= choice.need_lv;
    choice.toggle->interactable = open;
    // A locked choice is also switched off, because OnClick_Start looks at on() alone and would
    // otherwise send a target the player has not opened. At level 3 the gem and mastery targets
    // are open, while amber, at 4, and boss, at 5, are forced off.
    if (!open) choice.toggle->set_on(false);
    kit::Ui(*choice.row).plate(open ? Look::card : Look::locked);
    kit::show(choice.toggle, open);
    kit::show(choice.lock, !open);
  }
  // The loop may just have switched near off, so rare takes over and one order stays chosen.
  if (!toggle_near->on()) toggle_rare->set_on(true);
  const bool can_sell = game::ins->automove->canUse_autoSell();
  kit::show(obj_autoSell, can_sell);
  kit::show(obj_autoSell_Disabled, !can_sell);
  text_autosell_need->set_code("automove_autosell_locked", {stringFormat::get_language("mastery_chargepin")});
  text_autosell_num->set_code("automove_autosell_num", {wallet().autosell().toStringFormat(true)});
}

void ui_win_autoMove::OnClick_Start() {
  // Checked here because locking can switch off even the gem target that Build turns on, leaving
  // nothing to hunt.
  if (!toggle_gem->on() && !toggle_mastery->on() && !toggle_amber->on() && !toggle_boss->on()) {
    return refuse("alert_automove_cant");
  }
  // The four targets are passed by position as plain bools, so their order must match the
  // parameters of Play.
  game::ins->automove->Play(toggle_gem->on(), toggle_mastery->on(), toggle_amber->on(), toggle_boss->on(),
                            toggle_autoSell->on(),
                            toggle_rare->on() ? game_automove::State::rare : game_automove::State::near);
  Close();
}

void ui_win_autoMove::OnClick_Add_Autosell() {
  // The purchase runs through the quick path, so funds and room are checked when the player
  // agrees, not when the question appears.
  confirm("warning_buy_simple", [this] { OnClick_Add_Autosell_fast(); },
          {ticket_price().price_toStringFormat(true), one_ticket().toStringFormat(true)});
}

void ui_win_autoMove::OnClick_Add_Autosell_fast() {
  if (!wallet().Can_Use(ticket_price())) return refuse("alert_no_currency");
  // Both checks come before Use, so no potions are spent on a ticket that has no room. At 2
  // potions a ticket, 5 potions pay for two tickets and the third purchase is refused.
  if (!wallet().Can_Add(one_ticket())) return refuse("alert_max_currency");

  wallet().Use(ticket_price());
  wallet().Add(one_ticket(), kit::point_of(*button_autosell_add), false);
  // Raised after both changes, so that listeners read the new potion and ticket balances together.
  Refresher::UI.raise();
}

}  // namespace reeflark
