/*
 * Lists the farm's parts of one kind as cards and sums up that kind's effect below them. The
 * chosen kind lives in type: the option buttons change it and raise a refresh, which filters,
 * sorts and redraws the list. Clicking a card stores the part's craft in player::ins->farm->craft,
 * and the same refresh lets the parent view change panels.
 */
#include "ui/bottom/sub/ui_bottom_sub_craft_farm.h"

#include "data/data.h"
#include "data/data_craft.h"
#include "player/feedback.h"
#include "player/player.h"
#include "player/player_craft.h"
#include "player/player_farm.h"
#include "player/player_inven.h"
#include "ui/bottom/sub/craft_here.h"
#include "ui/kit/kit.h"
#include "ui/progress_texts.h"

namespace reeflark {
namespace {

class ui_bottom_sub_craft_farm_element : public ui_cell<const data_farm_element*> {
  void Build(kit::Ui root) override {
    root.as_card().width(98).pad(3, 4, 5, 4).gap(2).as_button([this] { Click(); });
    img_icon = root.icon("", 40);
    const kit::Ui lines = root.column("lines").grow().centered().gap(3);
    text_lv = lines.tag("level");
    img_rate = lines.bar("rate", Tone::green, 8);
    img_selected = root.child("selected").fill().plate(Look::frame, Tone::gold);
    img_arrow = hand_in_arrow(root);
  }

  void Refresh_UI() override {
    const player_craft_element& craft = *player::ins->craft->Get_element(Data()->craft());
    float rate = 0;
    // The arrow appears if at least one item is both short and in the bag. For example, 2 of 5
    // owned with one more in the bag is enough, even if other needs cannot be met. The call also
    // writes rate for the bar below.
    const bool can_give = std::ranges::any_of(craft.Get_NeedOwnPairs(rate), [](const ItemNeedOwnPair& pair) {
      return pair.own < pair.need && player::ins->inven->Get_Last(pair.item);
    });

    node().name = Data()->name;
    img_icon->sprite = Data()->icon();
    text_lv->set_text(level_text(craft.lv));
    img_rate->set_value(rate);
    kit::show(img_rate, !craft.isComplete());
    kit::show(img_arrow, can_give);
    // The farm keeps one selected part per kind, so the frame compares against the slot of this
    // part's own type.
    kit::show(img_selected, player::ins->farm->selected[Data()->type] == Data());
  }

  void Click() const {
    player::ins->farm->craft = Data()->craft();
    play_sfx("sfx_paper_pos");
    Refresher::UI.raise();
  }

  engine::Image* img_icon = nullptr;
  HyperText* text_lv = nullptr;
  kit::Bar* img_rate = nullptr;
  engine::Node* img_selected = nullptr;
  engine::Node* img_arrow = nullptr;
};

}  // namespace

void ui_bottom_sub_craft_farm::Build(kit::Ui root) {
  const kit::Ui panel = sub_panel(root).gap(2);
  const kit::Ui header = panel.row("header");
  // Keep these options in the order of data_farm::Type: Click_Type casts the index to the enum,
  // and Refresh_UI casts it back to mark the button.
  buttons = header
                .options("kind", {"farm_kind_main", "farm_kind_sub", "farm_kind_dock", "farm_kind_gold"},
                         [this](int no) { Click_Type(no); })
                .grow();
  header.help_button("tutorial_farm");
  pool = kit::list_of<ui_bottom_sub_craft_farm_element>(panel.column("shelf").height(55).scroll_sideways("parts"));
  text_stat = panel.label("stat", kit::kBody.in(kit::kGain).centered());
}

void ui_bottom_sub_craft_farm::Click_Type(int no) {
  type = static_cast<data_farm::Type>(no);
  play_sfx("sfx_paper_pos");
  Refresher::UI.raise();
}

void ui_bottom_sub_craft_farm::Refresh_UI() {
  // This is a copy, so filtering and sorting leave the shared data list as it was.
  std::vector<const data_farm_element*> parts = data::ins->farm->elements;
  std::erase_if(parts, [this](const data_farm_element* part) { return part->type != type; });
  // Parts with equal names keep the order they have in the data.
  std::ranges::stable_sort(parts, {}, &data_farm_element::name);

  buttons->select(static_cast<int>(type));
  pool->Use_withList(parts);
  text_stat->set_text(player::ins->farm->Get_status_sum_text(type));
}

}  // namespace reeflark
