/*
 * Lists the ranks from 1 to the one below MAX_RANK, each with its field and the icons of what it
 * unlocks. Refresh_UI only appends rows, so those that exist are left as they are. When a rank is
 * reached, its row has to be updated through Refresh_Target_UI.
 */
#include "ui/windows/rewards/ui_win_rewards_rank.h"

#include <fmt/core.h>

#include "data/data_rank_unlock_info_holder.h"
#include "player/shortcuts.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

constexpr float kNotReached = 0.3F;

class ui_win_rewards_rank_cell_icon : public ui_cell<std::string> {
  void Build(kit::Ui root) override { img_icon = root.size(26).icon("", 26); }
  void Refresh_UI() override { img_icon->sprite = Data(); }

  engine::Image* img_icon = nullptr;
};

class ui_win_rewards_rank_cell : public ui_cell<int> {
  void Build(kit::Ui root) override {
    const kit::Ui content = root.row("content").pad(6, 0).gap(7);
    // The group sits on the content and not on the row, so an unreached rank fades its texts and
    // icons but not the plate behind them.
    canvasGroup = &content.node().add<engine::Group>();
    root.height(36);
    text_rank = content.icon("rank", 28).label("rank", kit::kName.light().centered()).fill(3, 0, 3, 1);
    text_field = content.label("field", kit::kName.sized(11.5F)).grow();
    pool_icons = kit::list_of<ui_win_rewards_rank_cell_icon>(content.row("unlocks").gap(2));
  }

  void Refresh_UI() override {
    const bool reached = base_rank() >= Data();
    kit::Ui(node()).plate(reached ? Look::card : Look::locked);
    canvasGroup->alpha = reached ? 1 : kNotReached;
    text_rank->set_text(std::to_string(Data()));
    // The number is padded to three digits, so rank 7 looks up place_field_007.
    text_field->set_text(reached ? stringFormat::get_language(fmt::format("place_field_{:03}", Data())) : "???");

    std::vector<std::string> icons;
    const auto& catalogue = data::ins->rank_unlock_info->rank_contents_pair;
    // A rank that unlocks nothing may have no entry. The list of icons then stays empty and the
    // row shows none.
    if (const auto unlocks = catalogue.find(Data()); unlocks != catalogue.end()) {
      for (const RankUnlockObject& unlock : unlocks->second) icons.push_back(unlock.icon);
    }
    pool_icons->Use_withList(icons);
  }

  engine::Group* canvasGroup = nullptr;
  HyperText* text_rank = nullptr;
  HyperText* text_field = nullptr;
  kit::List<std::string> pool_icons;
};

}  // namespace

void ui_win_rewards_rank::Build(kit::Ui root) {
  ins = this;
  pool = kit::list_of<ui_win_rewards_rank_cell>(root.scroll().gap(3.5F));
}

void ui_win_rewards_rank::Refresh_UI() {
  // The top rank opens nothing: it is the voyage's end.
  for (int rank = pool->element_using_count() + 1; rank < data_setting::MAX_RANK; ++rank) pool->Add_Use(rank);
}

void ui_win_rewards_rank::Refresh_Target_UI(int current_rank) {
  // The top rank has no row, so reaching it finds nothing to update.
  if (auto* row = pool->Get_Element(current_rank)) row->Instantiate();
}

}  // namespace reeflark
