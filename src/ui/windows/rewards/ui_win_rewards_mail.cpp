/*
 * Shows the player's mail as a long list of rows, each with a reward, a date, a text and a claim
 * button. The list reads the mailbox through a function and keeps no copy of its own, so a redraw
 * works from the mails as they are then. A claim goes to the mailbox with the row's place on
 * screen; the row changes nothing itself.
 */
#include "ui/windows/rewards/ui_win_rewards_mail.h"

#include <fmt/core.h>

#include "data/data_currency.h"
#include "engine/host/device.h"
#include "player/player.h"
#include "ui/kit/cell.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

// Shared by the card and the list that lays the cards out, so that the two heights can't drift
// apart.
constexpr float kRowHeight = 54;

class ui_win_rewards_mail_cell : public ui_cell<player_mail::Mail> {
  void Build(kit::Ui root) override {
    img_icon = root.as_card().height(kRowHeight).tile("", Tone::cream, 40);
    const kit::Ui lines = root.column("lines").grow().centered().gap(0);
    const kit::Ui title = lines.row("title");
    text_num = title.label("amount", kit::kName).grow();
    text_date = title.label("date", kit::kNote.sized(8.5F));
    text_info = lines.label("text", kit::kNote.wrapped()).height(25);
    root.text_button("claim", "claim", Tone::green, [this] { Click(); }).width(66);
  }

  void Refresh_UI() override {
    const auto& [currency, num] = Data()->reward;
    const auto date = engine::DateTime::from_unix(Data()->time);
    img_icon->sprite = currency->icon;
    text_num->set_text(currency->display_name() + ' ' + currency->toStringFormat(num, false, true));
    // A mail without a text clears the label, which would otherwise keep what it showed last.
    text_info->set_text(Data()->text.value_or(""));
    // Month and day are not padded: the fourth of July 2025 reads 7/4, 2025.
    text_date->set_text(fmt::format("{}/{}, {:04}", date.month, date.day, date.year));
  }

  void Click() const { player::ins->mail->Use(Data(), kit::point_of(node()), false); }

  engine::Image* img_icon = nullptr;
  HyperText* text_num = nullptr;
  HyperText* text_info = nullptr;
  HyperText* text_date = nullptr;
};

}  // namespace

void ui_win_rewards_mail::Build(kit::Ui root) {
  // Notices can fill it faster than anyone claims.
  pool = &kit::long_list_of<ui_win_rewards_mail_cell>(
      root.scroll(), kRowHeight, []() -> const auto& { return player::ins->mail->list; }, "mail");
  panel_empty = root.empty_state("mail", "mail_empty");
}

void ui_win_rewards_mail::Refresh_UI() {
  pool->redraw();
  kit::show(panel_empty, player::ins->mail->list.empty());
}

}  // namespace reeflark
