/*
 * Shows the relics as rows with a progress bar where other pages have a buy button, so nothing is
 * bought here. The page passes the relic list to the pool on refresh, and a cell joins the fixed
 * data with the player's level and piece count.
 */
#include "ui/bottom/pages/ui_bottom_page_gem.h"

#include "data/data_relic.h"
#include "player/player_relic.h"
#include "player/shortcuts.h"
#include "ui/kit/kit.h"
#include "ui/progress_texts.h"

namespace reeflark {
namespace {

class ui_bottom_page_gem_cell : public ui_cell<const data_relic_element*> {
  void Build(kit::Ui root) override {
    row = {root, "", Tone::gold};
    img_bar = kit::Ui(*row.controls).bar("pieces", Tone::gold).width(kit::kPriceWidth);
  }

  void Refresh_UI() override {
    const player_relic_element& relic = *player::ins->relic->Get_element(Data());
    node().name = Data()->name;
    row.icon->sprite = Data()->icon;
    row.name->set_code(Data()->name);
    // An empty text unlocks the row. With a base rank of 3 and a need_rank of 5 it shows when the
    // relic opens.
    row.set_locked(base_rank() < Data()->need_rank ? opens_at_text(Data()->need_rank) : "");
    row.level->set_text(level_text(relic.lv));
    row.info->set_code("info_" + Data()->name, {Data()->stat_mult * 100});

    const int need = Data()->Get_needNum(relic.lv);
    // At the top level the bar is simply full. Below it, 3 pieces of 12 give 0.25; the casts come
    // before the division to keep the fraction.
    img_bar->set_value(relic.isLvMax() ? 1 : static_cast<float>(relic.num) / static_cast<float>(need));
    img_bar->text->set_text(relic.isLvMax()
                                ? std::string(kMaxText)
                                : stringFormat::bigNum_toString(relic.num) + '/' + stringFormat::bigNum_toString(need));
  }

  kit::UpgradeRow row;
  kit::Bar* img_bar = nullptr;
};

}  // namespace

void ui_bottom_page_gem::Build(kit::Ui /*root*/) {
  const auto [header, body] = Page("page_gem", "shell");
  header.help_button("tutorial_special_003");
  pool = kit::list_of<ui_bottom_page_gem_cell>(body.scroll().gap(3.5F));
}

void ui_bottom_page_gem::Refresh_UI() { pool->Use_withList(data::ins->relic->list); }

}  // namespace reeflark
