/*
 * Draws a skin as a card with a picture, a row of stars and one line of text, and offers it for
 * sale. Build creates the widgets and must run before Show, which writes through the pointers it
 * sets. A refresh of skin_for_sale passes the skin's price to Show_Price, which settles ownership,
 * then fills the card and its stars.
 */
#include "ui/skin_card.h"

#include "data/data_currency.h"
#include "player/player_skin.h"
#include "player/shortcuts.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark {
namespace {

constexpr float kFaint = 0.25F;

Tone rarity_of(const data_skin_element& skin) {
  // Events are tested first, so an event skin is gold even when its price is in diamonds.
  if (skin.events) return Tone::gold;
  return skin.price.currency == data::ins->currecny->diamond() ? Tone::purple : Tone::blue;
}

}  // namespace

// Stars are added when needed and later hidden, not removed. With last_lit 2 and last_shown 4
// there are five stars, ranks 0 to 2 bright and 3 and 4 faint.
void rank_marks::show(int last_lit, int last_shown) {
  while (std::ssize(stars_) <= last_shown) stars_.push_back(kit::Ui(node()).as_row().gap(0.5F).icon("star", 11));
  for (int rank = 0; rank < std::ssize(stars_); ++rank) {
    kit::show(stars_[rank], rank <= last_shown);
    stars_[rank]->color.a = rank <= last_lit ? 1 : kFaint;
  }
}

void skin_card::Build(kit::Ui root) {
  button = root.size(kWidth, kHeight).as_button([this] { OnClick(); });
  backdrop_ = root.child("backdrop").top(52, 3.5F, 3.5F);
  img_icon = root.icon("", 50).at(At::top, 0, 4.5F);
  marks = root.add<rank_marks>("ranks").bottom(11, 4).centered();
  text_line = root.label("line", kit::kSmall.sized(9.5F).centered()).bottom(13, 15, 3);
}

void skin_card::Show(std::string_view line, bool available) {
  node().name = Data()->name;
  kit::Ui(node()).plate(available ? Look::card : Look::locked);
  kit::Ui(*backdrop_).plate(Look::pastel, rarity_of(*Data()));
  kit::show(backdrop_, available);
  img_icon->sprite = Data()->icon();
  img_icon->color.a = available ? 1 : kFaint;
  text_line->set_text(line);
  text_line->color = available ? kit::kInk : kit::kMuted;
}

void skin_card::Show_Price(const CurNumPair& price) {
  const bool owned = player::ins->skin->owns(Data());
  // Set both ways, so a card that goes on to show an unowned skin can be pressed again.
  button->interactable = !owned;
  Show(owned ? stringFormat::get_language("skin_owned") : price.price_toStringFormat(true), !owned);
  marks->show(Data()->rank_min, Data()->rank_max);
}

void skin_for_sale::Refresh_UI() { Show_Price(Data()->price); }

void skin_for_sale::OnClick() { ui::ins->popup->Add_Skin(Data(), ui_popup::SkinState::buy); }

}  // namespace reeflark
