/*
 * Shows the fish of one kind as a grid of cards, with a bar for how many have been caught.
 * Choosing a kind stores it and redraws; Refresh_UI then filters the fish, hands them to the cells
 * and updates the bar. A best level above zero counts as caught, both on the cards and in the
 * total.
 */
#include "ui/windows/rewards/ui_win_rewards_fish.h"

#include <fmt/core.h>

#include "data/data.h"
#include "engine/widgets/scroll_view.h"
#include "player/feedback.h"
#include "player/player.h"
#include "player/player_fish.h"
#include "ui/kit/fish_tone.h"
#include "ui/kit/kit.h"
#include "ui/progress_texts.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark {
namespace {

int best_level(const data_fish_element* fish) { return player::ins->fish->get_fish_bestrecord(fish); }

class ui_win_rewards_fish_cell : public ui_cell<const data_fish_element*> {
  void Build(kit::Ui root) override {
    // Reads Data() at the click, so the button opens the fish that the cell holds at that moment.
    button = root.as_button([this] { ui::ins->popup->Add_Fish(Data(), ui_popup::State::none, best_level(Data())); });
    backdrop = root.child("backdrop").top(52, 3.5F, 3.5F);
    img_icon = root.icon("", 0).top(54, 3, 5);
    img_locked = root.label("unknown", kit::kTitle.in(kit::kCream).centered()).top(54, 3);
    text_name = root.label("name", kit::kSmall.sized(9).centered()).bottom(13, 15.5F, 3);
    text_lv = root.label("level", kit::kNote.centered()).bottom(13, 3.5F, 3);
  }

  // Sets every property for both cases, because a cell may have shown another fish before.
  void Refresh_UI() override {
    const int lv = best_level(Data());
    const bool caught = lv > 0;
    node().name = Data()->name;
    // An uncaught fish cannot be clicked, so its card does not open with a level of 0.
    button->interactable = caught;
    kit::Ui(node()).plate(caught ? Look::card : Look::locked);
    kit::Ui(*backdrop).plate(Look::pastel, kit::tone_of(Data()->type));
    kit::show(backdrop, caught);

    img_icon->sprite = Data()->icon();
    // The real icon is set even for an uncaught fish and drawn as a silhouette beneath the
    // question mark.
    img_icon->silhouette = !caught;
    img_icon->color = caught ? kit::kWhite : kit::kSilhouette;
    img_locked->set_text(caught ? "" : "?");
    text_name->set_text(caught ? Data()->display_name() : stringFormat::get_quad("locked"));
    text_lv->set_text(caught ? level_text(lv) : "");
  }

  ui_button* button = nullptr;
  engine::Node* backdrop = nullptr;
  engine::Image* img_icon = nullptr;
  HyperText* img_locked = nullptr;
  HyperText* text_name = nullptr;
  HyperText* text_lv = nullptr;
};

}  // namespace

void ui_win_rewards_fish::Build(kit::Ui root) {
  std::vector<std::string> kinds;
  for (const std::string_view kind : engine::enum_names<data_fish::Type>) kinds.push_back(fmt::format("book_{}", kind));
  // The option's position is cast straight to the type, and Refresh_UI casts it back. This needs
  // enum values that count up from 0 in the order of their names.
  buttons = root.options("kind", kinds, [this](int no) { Set_Type(static_cast<data_fish::Type>(no)); }).height(21);

  const kit::Ui grid = root.scroll().as_grid(4, 86).gap(4);
  cells = kit::list_of<ui_win_rewards_fish_cell>(grid);
  cell_parent = grid;
  panel_empty = root.empty_state("fish", "book_empty");

  const kit::Ui footer = root.row("footer").height(18).pad(4, 0).gap(8);
  footer.caption("book_found", kit::kBody.in(kit::kMuted));
  bar_found = footer.bar("found", Tone::gold).grow();
}

void ui_win_rewards_fish::Set_Type(data_fish::Type shown) {
  type = shown;
  play_sfx("sfx_paper_pos");
  // All kinds share one scroll view, which would otherwise keep the position of the kind shown
  // before.
  cell_parent->get_in_parents<engine::ScrollView>()->set_position(1);
  redraw();
}

void ui_win_rewards_fish::Refresh_UI() {
  // A copy, so that the filter below leaves the game's own list untouched.
  std::vector<const data_fish_element*> shown = data::ins->fish->list;
  // Fish outside the right dimension are dropped before counting, so they add to neither number on
  // the bar.
  std::erase_if(shown, [this](const auto* fish) { return fish->type != type || !fish->resides_in_right_dimension(); });
  const auto found = std::ranges::count_if(shown, [](const auto* fish) { return best_level(fish) > 0; });

  buttons->select(static_cast<int>(type));
  cells->Use_withList(shown);
  kit::show(panel_empty, shown.empty());
  // With 3 of 8 caught the bar stands at 0.375 and reads "3 / 8". An empty kind gives 0, which
  // avoids dividing by zero.
  bar_found->set_value(shown.empty() ? 0 : static_cast<float>(found) / static_cast<float>(shown.size()));
  bar_found->text->set_text(fmt::format("{} / {}", found, shown.size()));
}

}  // namespace reeflark
