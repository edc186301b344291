/*
 * Builds the bar of seven tabs and keeps their captions, locks and badges current. A bottom_tab
 * makes the faces and click handler of one tab, and its show() locks it by currency. Gold and
 * skill are views of their own with extra badges, while ui_bottom handles the other five directly.
 * Clicks go to ui::ins->tab_bottom with a page number. Build also registers tabs as positions in
 * the shared ui::ins->effect, so that object must exist first.
 */
#include "ui/bottom/ui_bottom.h"

#include <algorithm>

#include "data/data_currency.h"
#include "player/feedback.h"
#include "player/player_inven.h"
#include "player/player_place.h"
#include "player/player_ship.h"
#include "player/player_turret.h"
#include "player/shortcuts.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_effect.h"
#include "ui/ui_global_tab.h"

namespace reeflark {
namespace {

constexpr float kSelectedRise = 9;

std::string text_of(std::string_view code) { return stringFormat::get_language(code); }

}  // namespace

// The faces are children bearing the names that the button classes define for the normal, disabled
// and selected states. The last two start hidden.
bottom_tab::bottom_tab(kit::Ui place, std::string_view sprite, int page) {
  place.child(ui_button::NAME_NORMAL).plate(Look::button, Tone::blue).icon(sprite, 27).at(At::top, 0, 1.5F);
  place.child(ui_button::NAME_DISABLED).plate(Look::tile, Tone::navy).hidden().icon("locked", 18).at(At::top, 0, 7);
  // The negative top inset lets the gold face stand 9 units above its neighbours.
  const kit::Ui raised = place.child(ui_button_selectable::NAME_SELECTED).fill(-1, -kSelectedRise, -1, 0);
  raised.plate(Look::button, Tone::gold).hidden().icon(sprite, 36).at(At::top, 0, 0.5F);
  text = place.label("text", kit::kSmall.sized(9).light().centered()).bottom(13, 1.5F, 1.5F);

  button = &place.node().add<ui_button_selectable>();
  // The handler captures the page number and not the bottom_tab, so the struct can be assigned or
  // copied after construction.
  button->OnClick.add(*button, [page] {
    play_sfx("sfx_paper_pos");
    ui::ins->tab_bottom->Open_Page(page);
  });
}

void bottom_tab::show(const std::string& caption, std::string_view currency) const {
  const data_currency_element& needed = *data::ins->currecny->dic.at(currency);
  button->interactable = needed.check_currency_unlocked();
  // A locked tab replaces its caption with the rank that the currency needs, and its text fades to
  // 0.6.
  text->set_text(button->interactable ? caption : stringFormat::get_language("tab_locked", {needed.rank}));
  text->color.a = button->interactable ? 1 : 0.6F;
}

void ui_bottom_button_gold::Build(kit::Ui root) {
  tab_ = {root, "rod", ui_bottom::gold};
  img_noice = root.badge();
}

void ui_bottom_button_gold::Refresh_UI() {
  tab_.show(text_of("page_gold"), "cur_gold");
  // One upgrade within reach, of the rod or of a single turret, is enough for the badge.
  kit::show(img_noice, player::ins->character->rod_canUpgrade() ||
                           std::ranges::any_of(player::ins->turret, &player_turret::canUpgrade));
}

void ui_bottom_button_skill::Build(kit::Ui root) {
  tab_ = {root, "bolt", ui_bottom::skill};
  text_skill_mana = root.pill("mana", Tone::purple).at(At::top_left, 2, -4);
  img_noice = root.badge();
  ui::ins->effect->pos_mana = root.node();
}

void ui_bottom_button_skill::Refresh_UI() {
  const player_currency_element& mana = wallet().mana();
  tab_.show(text_of("page_skill"), "cur_mana");
  // Rounded down, so 7.9 mana reads as 7 and the pill does not promise a point that is not there
  // yet.
  text_skill_mana->set_text(std::to_string(engine::floor_to_int(mana.num)));
  // Depends on tab_.show() above, which has just set interactable.
  kit::show(text_skill_mana, tab_.button->interactable);
  kit::show(img_noice, mana.isFull());
}

void ui_bottom::Build(kit::Ui root) {
  // The bar's colour runs on below the safe area.
  root.child("back").fill(0, 0, 0, -kit::kTabBarHeight).plate(Look::bar).blocks();
  const kit::Ui row = root.row("tabs").fill(4, 5.5F, 4, 4.5F).gap(2.5F);
  row.add<ui_bottom_button_gold>("tab_gold").grow();
  row.add<ui_bottom_button_skill>("tab_skill").grow();
  // The number given to a tab is its Page value, so the order of the tabs here should stay that of
  // the enum.
  button_inven = {row.child("tab_inven").grow(), "bag", inven};
  button_mastery = {row.child("tab_mastery").grow(), "mastery", mastery};
  button_gem = {row.child("tab_gem").grow(), "shell", gem};
  button_amber = {row.child("tab_amber").grow(), "amber", amber};
  button_dimension = {row.child("tab_dimension").grow(), "dimension", dimension};

  const kit::Ui bag(button_inven.button->node());
  icon_harbor = bag.icon("map_harbor", 18).at(At::top_left, -4, -7);
  icon_harbor->add<kit::Sway>().bob = 1.5F;
  icon_invenFull = bag.badge();

  ui::ins->effect->pos_item = ui::ins->effect->pos_junk = bag.node();
  ui::ins->effect->pos_dimension = button_dimension.button->node();
}

void ui_bottom::Refresh_UI() {
  const player_inven& bag = *player::ins->inven;
  const player_ship& ship = *player::ins->ship;
  // The bag's tab shows its item count against its limit. It does not go through show(), so no
  // currency locks it.
  button_inven.text->set_text(stringFormat::compare_now_max(std::ssize(bag.item_list), bag.size_max(), true));
  kit::show(icon_invenFull, bag.isFull());
  // The icon marks two kinds of stop: a harbor, and the place held by special_002().
  kit::show(icon_harbor, ship.isHarbor() || ship.isPlace(player::ins->place->special_002().place));

  button_mastery.show(text_of("page_mastery"), "cur_mastery");
  button_gem.show(text_of("page_gem"), "cur_gem");
  button_amber.show(text_of("page_amber"), "cur_amber");
  button_dimension.show(text_of("page_dimension"), "cur_dimension");
}

void ui_bottom_sub::late_update() {
  // Page numbers start at 0 with gold, so the test must include 0. The state is polled here, which
  // spares the pages from having to report their opening.
  for (engine::Node* panel : panels) panel->set_active(ui::ins->tab_bottom->page_opened() >= 0);
}

}  // namespace reeflark
