/*
 * Shows the skins of one slot in a grid, under a row of tabs that pick the slot. A tapped tab goes
 * to Set_Type, which stores the slot, starts the grid's fade and asks for a redraw. Refresh_UI
 * reads ownership, ranks and slot state from the player again, so nothing about the skins is
 * cached here.
 */
#include "ui/windows/shop/ui_win_skin.h"

#include <fmt/core.h>

#include "data/data.h"
#include "engine/scene/world.h"
#include "player/feedback.h"
#include "player/player.h"
#include "player/player_skin.h"
#include "ui/kit/kit.h"
#include "ui/skin_card.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark {
namespace {

player_skin& wardrobe() { return *player::ins->skin; }

class ui_win_skin_cell : public skin_card {
  void Build(kit::Ui root) override {
    skin_card::Build(root);
    img_selected = root.child("worn").plate(Look::frame, Tone::gold);
    kit::Ui(*img_selected).icon("check", 19).at(At::top_right, -2, -3);
  }

  void Refresh_UI() override {
    const bool owned = wardrobe().owns(Data());
    Show(Data()->display_name(), owned);
    // Get_Rank is asked only for an owned skin; the others pass -1.
    marks->show(owned ? wardrobe().Get_Rank(Data()) : -1, Data()->rank_max);
    kit::show(img_selected, wardrobe().selected(Data()->type) == Data());
  }

  void OnClick() override { ui::ins->popup->Add_Skin(Data(), ui_popup::SkinState::none); }

  engine::Node* img_selected = nullptr;
};

}  // namespace

void ui_win_skin::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("menu_skin", "skin_hat", 420);
  const kit::Ui slots = body.grid("slots", 6, 36).gap(4);
  for (const data_skin::Type slot : engine::enum_values<data_skin::Type>()) {
    const std::string_view name = engine::enum_name(slot);
    const auto button = slots.button(fmt::format("slot_{}", name), Tone::cream, [this, slot] { Set_Type(slot); });
    // Here a disabled button is the selected one.
    kit::Ui(*button.node().find(ui_button::NAME_DISABLED)).plate(Look::button, Tone::gold);
    // Refresh_UI finds a tab by the number of its slot, so enum_values must yield the types in
    // order from 0 without gaps.
    buttons.push_back({button, button.icon(fmt::format("skin_{}", name), 26)});
  }

  const kit::Ui header = body.row("header").height(20).pad(4, 0);
  text_slot = header.label("slot", kit::kName).grow();
  text_info = header.label("bonus", kit::kBody.in(kit::kGain));
  const kit::Ui grid = body.scroll().as_grid(4, skin_card::kHeight);
  cell_parent_canvas = &grid.node().add<engine::Group>();
  pool = kit::list_of<ui_win_skin_cell>(grid);
  body.caption("win_skin_hint", kit::kNote.centered().wrapped());
}

void ui_win_skin::Set_Type(data_skin::Type shown) {
  // A slot that cannot be used yet leaves type unchanged, so the grid stays on the slot shown
  // before.
  if (!wardrobe().Get_Stat(shown)->canUse()) return refuse("alert_skin_notyet");
  type = shown;
  play_sfx("sfx_paper_pos");
  // The fade starts before the redraw, because Refresh_UI sets alpha to 1 when no fade is running.
  Refresh_Parent();
  redraw();
}

void ui_win_skin::Refresh_UI() {
  for (const data_skin::Type slot : engine::enum_values<data_skin::Type>()) {
    const Tab& tab = buttons[static_cast<int>(slot)];
    const bool open = wardrobe().Get_Stat(slot)->canUse();
    tab.button->interactable = slot != type;
    tab.icon->color.a = open ? 1 : 0.2F;
    kit::Ui(tab.button->node()).plate(Look::button, open ? Tone::cream : Tone::grey);
  }

  std::vector<const data_skin_element*> skins = data::ins->skin->dic.at(type).values();
  // false sorts before true, so the negated owns puts owned skins first, then the name decides:
  // owned b, unowned a and owned c come out as b, c, a.
  std::ranges::sort(skins, {},
                    [](const data_skin_element* skin) { return std::pair(!wardrobe().owns(skin), skin->name); });
  pool->Use_withList(skins);
  text_slot->set_code(fmt::format("skin_slot_{}", engine::enum_name(type)));
  text_info->set_text(stringFormat::get_language("total") + " : " + wardrobe().Get_Stat(type)->multSum_toString());
  // Closing the window ends a fade wherever it stands.
  if (!cor.running()) cell_parent_canvas->alpha = 1;
}

void ui_win_skin::Refresh_Parent() {
  // Without this stop, quick taps would leave two fades writing the same alpha.
  cor.stop();
  cor = start_routine(IE_Fade_In());
}

engine::Routine ui_win_skin::IE_Fade_In() {
  float& alpha = cell_parent_canvas->alpha;
  alpha = 0;
  co_await engine::seconds(0.1F);
  while (alpha < 1) {
    // Alpha grows by 3 a second, so the fade lasts about a third of a second: at 60 frames a
    // second each step adds 0.05.
    alpha = engine::clamp01(alpha + 3 * engine::delta_time());
    co_await engine::next_frame();
  }
}

}  // namespace reeflark
