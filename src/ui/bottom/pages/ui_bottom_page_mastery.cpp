/*
 * Lists the masteries, either those open and not yet finished or, with the toggle on, the whole
 * set. Refresh_UI builds the list anew from the data, filters or sorts it and gives it to the
 * pool; the toggle just raises a refresh and is read there. A cell's button does not learn
 * anything itself but opens the mastery window for its entry.
 */
#include "ui/bottom/pages/ui_bottom_page_mastery.h"

#include <fmt/core.h>

#include "data/data_currency.h"
#include "data/data_mastery.h"
#include "data/value_pairs.h"
#include "engine/widgets/toggle.h"
#include "player/player_mastery.h"
#include "player/shortcuts.h"
#include "ui/kit/kit.h"
#include "ui/progress_texts.h"
#include "ui/ui.h"
#include "ui/ui_win.h"
#include "ui/windows/ui_win_mastery.h"

namespace reeflark {
namespace {

using Mastery = const data_mastery_element*;

int level_of(Mastery mastery) { return player::ins->mastery->level(mastery->name); }

class ui_bottom_page_mastery_cell : public ui_cell<Mastery> {
  void Build(kit::Ui root) override {
    row = {root, "", Tone::blue};
    row.info->set_type(kit::kNote.sized(8.5F).wrapped());
    row.buy = kit::Ui(*row.controls).price_button("learn", "mastery_learn", [this] {
      ui::ins->window->mastery->Open(Data());
    });
  }

  void Refresh_UI() override {
    const int lv = level_of(Data());
    const bool mastered = lv >= Data()->lv_max();
    node().name = Data()->name;
    row.icon->sprite = Data()->icon;
    row.name->set_code(Data()->name);
    row.set_locked(base_rank() < Data()->need_rank ? opens_at_text(Data()->need_rank) : "");
    row.level->set_text(lv < 1 ? stringFormat::get_quad("locked") : fmt::format("Lv.{}", lv));
    // Held to the last step for a finished mastery: with lv_max 5, level 5 still describes index
    // 4.
    row.info->set_code(ui_win_mastery::info_code({Data(), std::min(lv, Data()->lv_max() - 1)}));

    row.buy->button->interactable = !mastered;
    if (mastered) return row.buy->show(kMaxText, false);
    // Reached below the top level alone, which keeps the index in range: with lv_max 5, levels 0
    // to 4 pick the price of the next step.
    const CurNumPair price{data::ins->currecny->mastery(), static_cast<double>(Data()->levels[lv].price)};
    row.buy->show(price.price_toStringFormat(true), wallet().Can_Use(price));
  }

  kit::UpgradeRow row;
};

}  // namespace

void ui_bottom_page_mastery::Build(kit::Ui /*root*/) {
  const auto [header, body] = Page("page_mastery", "mastery");
  header.caption("show_all", kit::kNote);
  toggle_showAll = header.toggle("show_all", [](bool) { Refresher::UI.raise(); });
  header.help_button("tutorial_mastery");
  pool = kit::list_of<ui_bottom_page_mastery_cell>(body.scroll().gap(3.5F));
  panel_empty = body.empty_state("mastery", "page_mastery_empty");
}

void ui_bottom_page_mastery::Refresh_UI() {
  std::vector<Mastery> shown = data::ins->mastery->dic.values();
  const auto is_open = [](Mastery mastery) { return base_rank() >= mastery->need_rank; };
  if (toggle_showAll->on()) {
    // Open masteries share the key 0 and keep their order, and the closed ones follow by rank. At
    // base rank 5, needs of 7, 3, 6, 5 come out as 3, 5, 6, 7.
    std::ranges::stable_sort(shown, {}, [&](Mastery mastery) { return is_open(mastery) ? 0 : mastery->need_rank; });
  } else {
    // Drops what is closed or finished, from the local list and not from the data.
    std::erase_if(shown, [&](Mastery mastery) { return !is_open(mastery) || level_of(mastery) >= mastery->lv_max(); });
  }
  pool->Use_withList(shown);
  kit::show(panel_empty, shown.empty());
}

}  // namespace reeflark
