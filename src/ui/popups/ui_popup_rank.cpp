/*
 * Announces a rank with a sound, the range of fish levels it brings and a grid of what it unlocks.
 * Build makes the grid once, and Open refills it from the catalogue in the data, one
 * ui_popup_rank_cell for each unlock. The whole unlock panel is hidden when there is nothing to
 * show in it.
 */
#include "ui/popups/ui_popup_rank.h"

#include "data/data.h"
#include "data/data_rank_unlock_info_holder.h"
#include "data/data_setting.h"
#include "player/feedback.h"
#include "player/player.h"
#include "player/player_dimension.h"
#include "presentation/sound.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

// What opens, under its icon. A tap on it says so again, for a name too long to read whole.
class ui_popup_rank_cell : public ui_cell<RankUnlockObject> {
 public:
  // The height is also given to the grid in Build, so a row there is as tall as its cells.
  static constexpr float kCellWidth = 52, kCellHeight = 66;

 private:
  void Build(kit::Ui root) override {
    const kit::Ui column = root.size(kCellWidth, kCellHeight).column("unlock").gap(1);
    column.as_button([this] { notify("popup_rank_unlocked", {Data().display_name()}); });
    img_icon = column.tile("", Tone::blue, 42);
    text_name = column.label("name", kit::kSmall.wrapped().centered()).size(kCellWidth, 22);
  }

  void Refresh_UI() override {
    img_icon->sprite = Data().icon;
    text_name->set_text(Data().display_name());
  }

  engine::Image* img_icon = nullptr;
  HyperText* text_name = nullptr;
};

}  // namespace

void ui_popup_rank::Build(kit::Ui /*root*/) {
  const kit::Ui body = Card("popup_rank_title", "crown");
  text_rank = Emblem(body, Tone::gold, "rank", 0);
  text_fish_stat = body.label("fish", kit::kParagraph);
  const kit::Ui contents = body.column("unlocks").plate(Look::well).pad(6, 5, 6, 8);
  // Kept as the whole panel, so that hiding it takes the caption away with the icons.
  panel_contents = contents;
  contents.caption("popup_rank_unlocks", kit::kBody.in(kit::kMuted).centered());
  pool = kit::list_of<ui_popup_rank_cell>(contents.grid("icons", 5, ui_popup_rank_cell::kCellHeight).centered());
  Ok_Button(body);
}

void ui_popup_rank::Open(int target_rank) {
  Show();
  sound::ins->Play_Sfx("sfx_fx_success");
  text_rank->set_text(std::to_string(target_rank));
  // Both ends of the range come from the rank, the lowest level first.
  text_fish_stat->set_code("popup_rank_fish_stat",
                           {data_setting::Get_lvMin(target_rank), data_setting::Get_lvMax(target_rank)});

  const auto& catalogue = data::ins->rank_unlock_info->rank_contents_pair;
  // Not every rank has to have an entry; one without simply hides the panel.
  const auto unlocks = catalogue.find(target_rank);
  // Unlocks are shown in the base dimension only, even if the catalogue has some for this rank.
  const bool shown = unlocks != catalogue.end() && player::ins->dimension->is_base_dimension(false);
  panel_contents->set_active(shown);
  // Comes before the early return, so cells of the rank shown before do not linger in the hidden
  // panel.
  pool->Destroy_All();
  if (!shown) return;
  for (const RankUnlockObject& unlock : unlocks->second) pool->Add_Use(unlock);
}

}  // namespace reeflark
