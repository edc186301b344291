/*
 * Lists the player's currencies with their balance and a line on their use. Each refresh filters
 * the whole currency table through worth_listing and hands the result to the cells, so a currency
 * can appear or vanish as balances change.
 */
#include "ui/windows/ui_win_junk.h"

#include "data/data_currency.h"
#include "player/shortcuts.h"
#include "ui/kit/kit.h"
#include "ui/progress_texts.h"

namespace reeflark {
namespace {

class ui_win_junk_cell : public ui_cell<const data_currency_element*> {
  void Build(kit::Ui root) override {
    img_icon = root.as_card().pad(7, 0, 9, 0).height(44).icon("", 30);
    const kit::Ui lines = root.column("lines").grow().centered().gap(0);
    const kit::Ui title = lines.row("title");
    text_name = title.label("name", kit::kName).grow();
    text_num = title.label("amount", kit::kName.sized(14).right());
    text_use = lines.label("use", kit::kNote);
  }

  void Refresh_UI() override {
    node().name = Data()->name;
    img_icon->sprite = Data()->icon;
    text_name->set_code(Data()->name);
    text_num->set_text(balance_text(Data()));
    // Event currencies share one text, while the others have their own: a currency named gem looks
    // up use_of_gem.
    text_use->set_code(Data()->event_need ? "use_of_event_currency" : "use_of_" + Data()->name);
  }

  engine::Image* img_icon = nullptr;
  HyperText* text_name = nullptr;
  HyperText* text_num = nullptr;
  HyperText* text_use = nullptr;
};

bool worth_listing(const data_currency_element* currency) {
  if (currency == data::ins->currecny->buff()) return false;
  const player_currency_element& held = wallet().get_currency(currency);
  // The starting amount does not count as a find, hence the strict comparison. With init 0, an
  // event currency shows at 1 but not at 0, while an unlocked ordinary one shows even at 0.
  return held.num > held.element->init || (!currency->event_need && currency->check_currency_unlocked());
}

}  // namespace

void ui_win_junk::Build(kit::Ui /*root*/) {
  cells = kit::list_of<ui_win_junk_cell>(Frame("menu_currency", "gem").scroll().gap(4));
}

void ui_win_junk::Refresh_UI() {
  std::vector<const data_currency_element*> listed;
  std::ranges::copy_if(data::ins->currecny->dic, std::back_inserter(listed), worth_listing);
  cells->Use_withList(listed);
}

}  // namespace reeflark
