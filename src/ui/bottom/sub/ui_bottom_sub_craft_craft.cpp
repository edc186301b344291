/*
 * Draws the open recipe: its level, progress, effect and needed items, plus a header for a farm
 * part. Refresh_UI takes the craft from craft_here() and fills the widgets that Build stored. The
 * click handlers change the player's craft, farm or bag rather than the widgets. Those for
 * finishing, placing and closing then raise Refresher::UI so that the views catch up.
 */
#include "ui/bottom/sub/ui_bottom_sub_craft_craft.h"

#include <fmt/core.h>

#include "data/data_craft.h"
#include "data/data_item.h"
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

// Null unless the recipe builds a farm part.
const data_farm_element* part_of(const player_craft_element* craft) {
  const auto* recipe = craft ? craft->element->as<data_craft_element_farm>() : nullptr;
  return recipe ? recipe->farm_element() : nullptr;
}

void Click_Done() {
  // The craft is fetched at the click, not remembered from the last refresh, and may be null by
  // then.
  if (player_craft_element* craft = craft_here()) craft->Done();
  play_sfx("sfx_fx_upgrade");
  Refresher::UI.raise();
}

void Click_Farm_Close() {
  // Undoes the choice that a click on a part's card stored in farm->craft.
  player::ins->farm->craft = nullptr;
  play_sfx("sfx_paper_pos");
  Refresher::UI.raise();
}

void Click_Farm_Select() {
  // Read the part from the open recipe before the next line clears farm->craft.
  if (const data_farm_element* part = part_of(craft_here())) player::ins->farm->Set_selected(part);
  player::ins->farm->craft = nullptr;
  Refresher::UI.raise();
}

class ui_bottom_sub_craft_craft_element : public ui_cell<ItemNeedOwnPair> {
  void Build(kit::Ui root) override {
    button = root.as_row().plate(Look::card).size(58, 36).pad(2, 0).gap(0).as_button([this] { Click(); });
    img_icon = root.icon("", 28);
    text_needOwn = root.label("count", kit::kBody.centered()).grow();
    img_full = root.icon("check", 16).at(At::top_right, -3, -4);
    img_arrow = hand_in_arrow(root);
    canvas = &node().add<engine::Group>();
  }

  void Refresh_UI() override {
    const auto [item, need, own] = Data();
    // With need 5 and own 3 the cell reads "3/5" at full strength, and can be clicked if the bag
    // yields such an item. At own 5 it dims to 0.8, shows the tick and stops taking clicks.
    const bool hasItemAndNeed = own < need && player::ins->inven->Get_Last(item);
    node().name = item->name;
    img_icon->sprite = item->icon;
    text_needOwn->set_text(fmt::format("{}/{}", own, need));
    canvas->alpha = own < need ? 1 : 0.8F;
    button->interactable = hasItemAndNeed;
    kit::show(img_full, own >= need);
    kit::show(img_arrow, hasItemAndNeed);
  }

  // The item is looked up again at the click. Refresh_UI enables the button only after the same
  // lookup has found one.
  void Click() const { player::ins->inven->Sell(player::ins->inven->Get_Last(Data().item), {}, false); }

  ui_button* button = nullptr;
  engine::Group* canvas = nullptr;
  engine::Image* img_icon = nullptr;
  engine::Node* img_full = nullptr;
  engine::Node* img_arrow = nullptr;
  HyperText* text_needOwn = nullptr;
};

}  // namespace

void ui_bottom_sub_craft_craft::Build(kit::Ui root) {
  const kit::Ui panel = sub_panel(root);
  Build_Farm_Header(panel.row("part").height(38));

  const kit::Ui progress = panel.row("progress").height(22);
  text_lv = progress.tag("level");
  text_stat = progress.label("stat", kit::kBody.in(kit::kGain)).grow();
  img_rate = progress.bar("rate", Tone::green).width(84);
  progress.help_button("tutorial_craft");

  const kit::Ui needs = panel.row("needs").height(36);
  pool = kit::list_of<ui_bottom_sub_craft_craft_element>(needs.row("items").gap(4).grow());
  button_done = needs.text_button("done", "craft_done", Tone::green, Click_Done).width(72);
}

// The whole row is kept as panel_farm, so one switch in Refresh_UI hides the icon, texts and both
// buttons for recipes that build no farm part.
void ui_bottom_sub_craft_craft::Build_Farm_Header(kit::Ui row) {
  panel_farm = row;
  img_icon = row.tile("", Tone::green);
  const kit::Ui lines = row.column("lines").grow().centered().gap(0);
  text_name = lines.label("name", kit::kName);
  text_info = lines.label("info", kit::kNote.sized(8.5F).wrapped());
  button_farm_select = row.text_button("place_part", "craft_place", Tone::blue, Click_Farm_Select).size(58, 28);
  row.icon_button("back", "close", Tone::red, Click_Farm_Close);
}

void ui_bottom_sub_craft_craft::Refresh_UI() {
  const player_craft_element* craft = craft_here();
  // Without a craft the old contents stay, unseen, because ui_bottom_sub_craft hides this panel.
  if (!craft) return;

  float rate = 0;
  // This call also writes rate, so it has to come before the bar is set.
  pool->Use_withList(craft->Get_NeedOwnPairs(rate));
  text_lv->set_text(level_text(craft->lv));
  // A complete craft shows a full bar and the max text whatever its rate. Otherwise a rate of 0.4
  // fills 40 percent of the bar and is printed as 40%.
  img_rate->set_value(craft->isComplete() ? 1 : rate);
  img_rate->text->set_text(craft->isComplete() ? std::string(kMaxText) : format_text("{0:0}%", {rate * 100}));
  // Done needs a full set of items and a level still to gain.
  button_done->interactable = !craft->isComplete() && craft->isFull();

  const data_farm_element* part = part_of(craft);
  kit::show(panel_farm, part != nullptr);
  if (const auto* special = craft->element->as<data_craft_element_special>()) {
    text_stat->set_text(special->Get_Status_text(craft->lv));
  }
  // What follows is for farm parts, whose effect text comes from the player's farm instead of the
  // recipe.
  if (!part) return;
  text_stat->set_text(player::ins->farm->Get_status_text(part));
  img_icon->sprite = craft->element->icon();
  text_name->set_code(craft->element->name);
  text_info->set_code("info_" + craft->element->name);
  // A part still at level 0 has not been built, so it cannot be placed.
  button_farm_select->interactable = craft->lv > 0;
}

}  // namespace reeflark
