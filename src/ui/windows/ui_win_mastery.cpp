/*
 * Shows one mastery, either as a list of levels or as a single description, with a button for the
 * next level. Open stores the mastery and redraws; Refresh_UI compares the player's level with
 * lv_max to fill the rows and set the price. The player's level counts learned levels, while rows
 * and prices are indexed from 0, so the level number is also the index of the next one to buy.
 */
#include "ui/windows/ui_win_mastery.h"

#include <fmt/core.h>

#include "data/data_currency.h"
#include "data/data_mastery.h"
#include "data/data_tutorial.h"
#include "data/value_pairs.h"
#include "player/feedback.h"
#include "player/player_mastery.h"
#include "player/shortcuts.h"
#include "ui/controls/ui_currency.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark {
namespace {

constexpr float kLevelRow = 40;
constexpr float kLevelGap = 3;

int level_of(const data_mastery_element* mastery) { return player::ins->mastery->level(mastery->name); }

std::string big_level(int lv, int size) { return fmt::format("<style=green>LV</style> <size={}>{}</size>", size, lv); }

class ui_win_mastery_cell : public ui_cell<ui_win_mastery::MasteryLvPair> {
  const data_tutorial_element* tutorial() const { return Data().mastery->Get_tutorial(Data().lv); }

  void Build(kit::Ui root) override {
    text_lv = root.as_card().height(kLevelRow).label("level", kit::kSmall.centered()).width(34);
    text_info = root.label("info", kit::kBody.sized(10).wrapped()).grow();
    button_tutorial = root.icon_button(
                              "help", "help", Tone::blue, [this] { OnClick_tutorial(); }, 22)
                          .plate(Look::round, Tone::blue);
  }

  void Refresh_UI() override {
    // At player level 3 the rows with lv 0, 1 and 2 are reached and labelled 1 to 3; the row with
    // lv 3 is labelled 4 and drawn as locked.
    const bool reached = Data().lv < level_of(Data().mastery);
    kit::Ui(node()).plate(reached ? Look::card : Look::locked);
    text_lv->set_text(big_level(Data().lv + 1, 16));
    text_lv->color.a = reached ? 1 : 0.3F;
    text_info->set_code(ui_win_mastery::info_code(Data()));
    text_info->color = reached ? kit::kInk : kit::kMuted;
    // The lookup gives null for a level without a tutorial. Hiding the button then is what keeps
    // OnClick_tutorial from dereferencing that null.
    kit::show(button_tutorial, tutorial() != nullptr);
  }

  void OnClick_tutorial() const { ui::ins->popup->Add_tutorial(tutorial()->name); }

  HyperText* text_lv = nullptr;
  HyperText* text_info = nullptr;
  ui_button* button_tutorial = nullptr;
};

}  // namespace

// In a series the level is padded to three digits, so lv 2 ends in _002, counted from 0 unlike the
// label on the row. Outside a series lv is ignored.
std::string ui_win_mastery::info_code(MasteryLvPair level) {
  const std::string code = "info_" + level.mastery->name;
  return level.mastery->isSeriesLevel ? fmt::format("{}_{:03}", code, level.lv) : code;
}

void ui_win_mastery::Open(const data_mastery_element* shown) {
  // Set before activation, so a refresh that comes with it already sees the new mastery.
  mastery = shown;
  node().set_active(true);
  redraw();
}

void ui_win_mastery::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("page_mastery", "mastery", 0).gap(7);
  const kit::Ui header = body.row("header").height(50).gap(8).pad(3, 0);
  img_icon = header.tile("", Tone::blue, 48);
  text_name = header.label("name", kit::kTitle).grow();
  text_lv = header.label("level", kit::kName.right());

  text_info = body.label("info", kit::kParagraph).plate(Look::well).height(58);
  text_info->padding = {10, 4};
  const kit::Ui levels = body.column("levels").gap(kLevelGap);
  pool = kit::list_of<ui_win_mastery_cell>(levels);
  panel_ScrollList = levels;

  const kit::Ui footer = body.row("footer").height(38).pad(9, 0, 0, 0);
  kit::counter(footer, "cur_mastery", 80);
  footer.spacer();
  button_upgrade = footer.price_button("upgrade", "mastery_learn", [this] { OnClick_upgrade(); }).width(110);
}

void ui_win_mastery::Refresh_UI() {
  // A refresh may come before the first Open, while there is no mastery to show.
  if (!mastery) return;

  const int lv = level_of(mastery);
  img_icon->sprite = mastery->icon;
  text_name->set_code(mastery->name);
  text_lv->set_text(lv < 1 ? stringFormat::get_quad("locked") : big_level(lv, 20));

  std::vector<MasteryLvPair> levels;
  for (int i = 0; mastery->isSeriesLevel && i < mastery->lv_max(); ++i) levels.push_back({mastery, i});
  // Outside a series the list is empty, which also clears rows left from a mastery shown earlier.
  pool->Use_withList(levels);
  kit::show(panel_ScrollList, mastery->isSeriesLevel);
  kit::show(text_info, !mastery->isSeriesLevel);
  if (!mastery->isSeriesLevel) text_info->set_code(info_code({mastery}));

  kit::show(button_upgrade, lv < mastery->lv_max());
  // At the top level there is no next price, so this return must stay ahead of the index into
  // levels.
  if (lv >= mastery->lv_max()) return;
  const CurNumPair price{data::ins->currecny->mastery(), static_cast<double>(mastery->levels[lv].price)};
  button_upgrade->show(price.price_toStringFormat(true), wallet().Can_Use(price));
}

void ui_win_mastery::OnClick_upgrade() const {
  // Repeats the limit check of Refresh_UI, since the level is read again here and indexes the
  // price below.
  if (level_of(mastery) >= mastery->lv_max()) return;
  // The pointer is copied into the lambda, so the confirmed mastery is learned even if the window
  // has been opened for another one meanwhile.
  confirm("warning_mastery", [learned = mastery] { player::ins->mastery->Add(learned); },
          {mastery->levels[level_of(mastery)].price});
}

}  // namespace reeflark
