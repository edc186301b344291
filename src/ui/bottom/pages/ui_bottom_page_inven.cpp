/*
 * Shows the bag as a grid of cells and tells a tap from a long press. Build makes cells for the
 * largest bag there can be, and Refresh_UI hands them their slots and hides the ones the present
 * bag lacks. In a cell, pointer events set isPressing and tapped_, while update() watches the
 * time: a short press ends in Sell, a long one toggles the lock and raises Refresher::UI. The
 * footer holds a hint that depends on where the ship is, and a button to sell everything.
 */
#include "ui/bottom/pages/ui_bottom_page_inven.h"

#include <fmt/core.h>

#include "data/data_item.h"
#include "data/data_mastery.h"
#include "engine/scene/world.h"
#include "engine/widgets/toggle.h"
#include "player/feedback.h"
#include "player/player_craft.h"
#include "player/player_inven.h"
#include "player/player_place.h"
#include "player/player_ship.h"
#include "player/shortcuts.h"
#include "ui/bottom/sub/craft_here.h"
#include "ui/kit/kit.h"

namespace reeflark {

class ui_bottom_page_inven_cell : public ui_view, public engine::PointerHandler {
 public:
  static constexpr float durationThreshold = 0.5F;

  void Refresh(player_inven::Slot shown) {
    item = std::move(shown);
    // An emptied slot ends the press, since update() would otherwise use a null item.
    if (!item) isPressing = false;
    redraw();
  }

  void on_pointer_down(const engine::Pointer& /*pointer*/) override {
    // An empty slot does not start a press, so neither a sale nor a lock can follow from it.
    isPressing = item != nullptr;
    timePressStarted = engine::world().time.elapsed;
  }

  void on_pointer_exit(const engine::Pointer& /*pointer*/) override { isPressing = false; }
  // The press counts as a tap if it is still open on release. After a long press or after leaving
  // the cell isPressing is already false, so the click sells nothing.
  void on_pointer_up(const engine::Pointer& /*pointer*/) override { tapped_ = std::exchange(isPressing, false); }

  // Not on the release itself, which also comes when the list starts to scroll.
  void on_pointer_click(const engine::Pointer& /*pointer*/) override {
    if (tapped_) player::ins->inven->Sell(item, kit::point_of(node()), false);
  }

  void update() override {
    // A press of 0.3 seconds is left to the click; one of 0.6 seconds goes on to the lock.
    if (!isPressing || engine::world().time.elapsed - timePressStarted <= durationThreshold) return;
    // Ends the press before the toggle, or the lock would flip again on the next frame.
    isPressing = false;
    item->Set_Locked();
    // Has to follow Set_Locked, as the message names the new state.
    announce(item->locked ? "alert_inven_locked" : "alert_inven_unlocked");
    Refresher::UI.raise();
  }

 private:
  bool ready() const override { return live(); }

  void Build(kit::Ui root) override {
    // The cell does not listen for refreshes itself; the page redraws it through Refresh, which
    // brings the slot along.
    listen = kit::Listen::never;
    root.blocks();
    img_icon = root.icon("", 32).at(At::center, 0, 1);
    img_locked = root.icon("locked", 14).at(At::top_left, -1, -1);
    img_arrow = hand_in_arrow(root);
    text_num = root.label("num", kit::kBody.light().right()).bottom(13, 2, 4);
  }

  void Refresh_UI() override {
    const player_craft_element* craft = craft_here();
    kit::Ui(node()).plate(item ? Look::card : Look::well);
    img_icon->sprite = item ? item->element->icon : "";
    kit::show(img_locked, item && item->locked);
    kit::show(img_arrow, item && craft && craft->Need_item(item->element));
    text_num->set_text(item && item->stack > 0 ? std::to_string(item->Get_num()) : "");
  }

  player_inven::Slot item;
  bool isPressing = false;
  bool tapped_ = false;
  double timePressStarted = 0;
  engine::Image* img_icon = nullptr;
  engine::Node* img_locked = nullptr;
  engine::Node* img_arrow = nullptr;
  HyperText* text_num = nullptr;
};

namespace {

void On_Toogle_autolock(bool on) {
  // Stores the value and compares it with the old one, so being set to the same state makes no
  // sound.
  if (std::exchange(player::ins->inven->autolock, on) != on) play_sfx("sfx_pop_neg");
}

std::string_view hint_code() {
  const player_ship& ship = *player::ins->ship;
  // The order decides: harbor comes before the exchange place, and a recipe counts only while the
  // sonar is enabled.
  if (ship.isHarbor()) return "inven_hint_harbor";
  if (ship.isPlace(player::ins->place->special_002().place)) return "inven_hint_exchange";
  return craft_here() && player::ins->status.sonar_enabled() ? "inven_hint_craft" : "inven_hint_sea";
}

}  // namespace

void ui_bottom_page_inven::Build(kit::Ui /*root*/) {
  const auto [header, body] = Page("page_inven", "bag");
  const kit::Ui autolock = header.row("lock");
  autolock.caption("inven_autolock", kit::kNote);
  toggle_autolock = autolock.toggle("autolock", On_Toogle_autolock);
  panel_autolock = autolock;
  header.help_button("tutorial_inven");

  const kit::Ui grid = body.scroll().as_grid(7, 44).gap(4);
  // Base size plus the top level of the mastery, so the grid does not have to grow when the bag
  // does.
  const int largest_bag = player_inven::SIZE_BASE + data::ins->mastery->dic.at("mastery_inven")->lv_max();
  for (int i = 0; i < largest_bag; ++i) cells.push_back(grid.add<ui_bottom_page_inven_cell>(fmt::format("slot_{}", i)));

  const kit::Ui footer = body.row("footer").height(46).pad(5, 2, 4, 8);
  text_hint = footer.label("hint", kit::kNote.wrapped()).grow();
  pos_sellAll = footer.text_button("sell_all", "inven_sell_all", Tone::green, [this] { button_SellAll(); }).width(100);
}

void ui_bottom_page_inven::Refresh_UI() {
  const player_inven& bag = *player::ins->inven;
  for (int i = 0; i < std::ssize(cells); ++i) {
    const bool filled = i < std::ssize(bag.item_list);
    cells[i]->Refresh(filled ? bag.item_list[i] : nullptr);
    // Filled slots stay visible beyond the bag size: 22 items in a bag of 20 show 22 cells.
    kit::show(cells[i], filled || i < bag.size_max());
  }
  kit::show(panel_autolock, player::ins->status.sonar_enabled());
  toggle_autolock->set_on(bag.autolock);
  text_hint->set_code(hint_code());
  // The color alone changes away from the harbor; the button can still be pressed.
  kit::Ui(*pos_sellAll).plate(Look::button, player::ins->ship->isHarbor() ? Tone::green : Tone::grey);
}

void ui_bottom_page_inven::button_SellAll() const {
  player::ins->inven->Sell_All_Button_Clicked(kit::point_of(*pos_sellAll), false);
}

}  // namespace reeflark
