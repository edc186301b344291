/*
 * Shows the enhance stats as a list of rows with an upgrade button. The page hands the data list
 * to the pool on refresh, and a cell reads its player state afresh through stat(). A click
 * upgrades the stat and then raises Refresher::UI, which brings the new level and price onto the
 * screen.
 */
#include "ui/bottom/pages/ui_bottom_page_dimension.h"

#include "data/data_enhance.h"
#include "player/player_enhance.h"
#include "player/shortcuts.h"
#include "ui/controls/ui_currency.h"
#include "ui/kit/kit.h"
#include "ui/progress_texts.h"

namespace reeflark {
namespace {

class ui_bottom_page_dimension_cell : public ui_cell<const data_enhance_element*> {
  player_enhance_element& stat() const { return *player::ins->enhance->Get_element(Data()); }

  void Build(kit::Ui root) override {
    // The icon stays empty here because Refresh_UI takes it from Data().
    row = {root, "", Tone::purple, "upgrade", [this] { OnClick_Upgrade(); }};
  }

  void Refresh_UI() override {
    const UpgradeManager& rules = Data()->upgrade_manager;
    node().name = Data()->name;
    row.icon->sprite = Data()->icon;
    row.name->set_code(Data()->name);
    row.level->set_text(level_text(stat().lv));
    // The factor is a fraction shown as a percentage, so 0.05 reads as 5.
    row.info->set_code("info_" + Data()->name, {rules.buff_stat_formular.factor * 100});

    const bool capped = stat().isLvMax();
    const CurNumPair price = stat().Upgrade_need();
    row.buy->button->interactable = !capped;
    // The button is disabled at the cap alone; with too little currency it only looks unaffordable
    // and can still be pressed.
    row.buy->show(capped ? capped_text(rules) : price.price_toStringFormat(true), !capped && wallet().Can_Use(price));
  }

  void OnClick_Upgrade() const {
    stat().Upgrade();
    Refresher::UI.raise();
  }

  kit::UpgradeRow row;
};

}  // namespace

void ui_bottom_page_dimension::Build(kit::Ui /*root*/) {
  const auto [header, body] = Page("page_dimension", "dimension");
  kit::counter(header, "cur_dimension", 80);
  pool = kit::list_of<ui_bottom_page_dimension_cell>(body.scroll().gap(3.5F));
}

void ui_bottom_page_dimension::Refresh_UI() { pool->Use_withList(data::ins->enhance->list); }

}  // namespace reeflark
