/*
 * Lists the owned skins whose rank can still go up, each with the price of its next rank.
 * Refresh_UI filters all skins, sorts them by that price and, unless the toggle is on, cuts the
 * list to one skin a slot. A cell asks for confirmation before it upgrades, and reads rank and
 * price from the player at each refresh.
 */
#include "ui/windows/shop/ui_win_skinrank.h"

#include <fmt/core.h>

#include "data/data_currency.h"
#include "engine/widgets/toggle.h"
#include "player/feedback.h"
#include "player/player_skin.h"
#include "player/shortcuts.h"
#include "ui/kit/kit.h"
#include "ui/skin_card.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark {
namespace {

using Skin = const data_skin_element*;

player_skin& wardrobe() { return *player::ins->skin; }

// The price depends on the current rank, so it changes after each upgrade and must be asked for
// again.
CurNumPair next_price(Skin skin) { return skin->price_upgrade(wardrobe().Get_Rank(skin)); }

// Skins at rank_max are left out, so next_price is not asked for a rank beyond the last one.
bool can_be_raised(Skin skin) {
  return wardrobe().owns(skin) && wardrobe().Get_Rank(skin) < skin->rank_max &&
         skin->price.currency == data::ins->currecny->gem();
}

class ui_win_skinrank_cell : public ui_cell<Skin> {
  void Build(kit::Ui root) override {
    row = {root, "", Tone::blue};
    kit::Ui(row.icon->node()).named("info").as_button([this] { Click_Info(); });
    kit::show(row.level, false);
    icon_rank = kit::Ui(*row.tags).add<rank_marks>("ranks");
    row.buy = kit::Ui(*row.controls).price_button("upgrade", "upgrade", [this] { Click_Upgrade(); });
  }

  void Refresh_UI() override {
    node().name = Data()->name;
    row.icon->sprite = Data()->icon();
    row.name->set_code(Data()->name);
    row.info->set_text(wardrobe().stats_toString(Data()));
    row.buy->show(next_price(Data()).price_toStringFormat(true), wallet().Can_Use(next_price(Data())));
    icon_rank->show(wardrobe().Get_Rank(Data()), Data()->rank_max);
  }

  void Click_Info() const { ui::ins->popup->Add_Skin(Data(), ui_popup::SkinState::none); }

  void Click_Upgrade() const {
    // The lambda holds the skin and not the cell, so the answer applies to the skin that was
    // clicked even if the cell shows another by then.
    confirm("warning_skinrank", [skin = Data()] { wardrobe().Upgrade(skin); },
            {next_price(Data()).price_toStringFormat(true)});
  }

  kit::UpgradeRow row;
  rank_marks* icon_rank = nullptr;
};

}  // namespace

void ui_win_skinrank::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("win_skinrank", "star");
  const kit::Ui header = body.row("header").height(26).pad(4, 0);
  text_gem = header.label("gems", kit::kName).grow();
  header.caption("show_all", kit::kNote);
  toggle_filter = header.toggle("show_all", [this](bool) { redraw(); });
  header.help_button("tutorial_skinrank");
  cells = kit::list_of<ui_win_skinrank_cell>(body.scroll().gap(4));
  obj_noSkin = body.empty_state("star", "win_skinrank_empty");
}

void ui_win_skinrank::Refresh_UI() {
  std::vector<Skin> skins;
  std::ranges::copy_if(data::ins->skin->list, std::back_inserter(skins), can_be_raised);
  std::ranges::stable_sort(skins, {}, [](Skin skin) { return next_price(skin).num; });
  if (!toggle_filter->on()) {
    // Only the cheapest of each slot.
    std::ranges::stable_sort(skins, {}, &data_skin_element::type);
    // unique drops only neighbours, hence the sort by type, and that sort must be stable to keep
    // the price order within a type. Hats at 30 and 20 and a rod at 10 become rod 10, hat 20, hat
    // 30 by price; grouped by type, hat 20 stays ahead of hat 30 and survives.
    skins.erase(std::unique(skins.begin(), skins.end(), [](Skin a, Skin b) { return a->type == b->type; }),
                skins.end());
  }

  text_gem->set_text(fmt::format("{} : {}", stringFormat::get_language("own"), wallet().gem().toStringFormat(true)));
  cells->Use_withList(skins);
  kit::show(obj_noSkin, skins.empty());
}

}  // namespace reeflark
