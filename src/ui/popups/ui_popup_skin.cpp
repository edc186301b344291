/*
 * Shows one skin and offers what the player can do with it. Open works out ownership, sale and
 * rank first, and all the widgets follow from these. Click_Select, Click_Buy and Click_Preview
 * then act on the skin and state that Open stored. A purchase may wait for a warning dialog, so it
 * carries its own copy of both.
 */
#include "ui/popups/ui_popup_skin.h"

#include <fmt/core.h>

#include "data/data.h"
#include "data/data_events.h"
#include "data/data_sprite.h"
#include "player/player.h"
#include "player/player_currency.h"
#include "player/player_skin.h"
#include "presentation/sound.h"
#include "ui/kit/kit.h"
#include "ui/kit/stage.h"
#include "ui/ui.h"
#include "ui/ui_warning.h"

namespace reeflark {
namespace {

// Build makes this many stars and show_pips indexes them, so both loops must keep to the same
// count.
constexpr int kPips = 5;

}  // namespace

void ui_popup_skin::Build(kit::Ui /*root*/) {
  const kit::Ui body = Card("", "");
  text_name = title();
  const kit::Ui stage = kit::stage(body, Tone::purple, 132);
  img_sprite = stage.icon("", 108).at(At::center, 0, 7);
  img_type = stage.tile("", Tone::cream, 30).at(At::top_left, 5, 5);
  const kit::Ui pips = stage.row("pips").centered().gap(1).bottom(17, 4);
  for (int i = 0; i < kPips; ++i) icon_rank.push_back(pips.icon("star", 17));

  text_info = body.label("info", kit::kParagraph);
  text_stat = body.column("stats").plate(Look::well).pad(9, 6).label("stat", kit::kParagraph);
  text_from = body.label("from", kit::kParagraph.in(kit::kLink));
  panel_from = &text_from->node();

  const kit::Ui buttons = body.row("buttons").height(36).gap(8).centered();
  buttons.text_button("preview", "popup_skin_preview", Tone::blue, [this] { Click_Preview(); }).size(120, 36);
  button_select =
      buttons.text_button("select", "popup_skin_select", Tone::green, [this] { Click_Select(); }).size(120, 36);
  button_buy = buttons.price_button("buy", "popup_skin_buy", [this] { Click_Buy(); }).width(120);
}

void ui_popup_skin::Open(const data_skin_element* shown, State how) {
  if (!shown) return Close();
  Show();
  skin = shown;
  state = how;
  const bool owned = player::ins->skin->owns(skin);
  // The event price counts only if the popup was opened for an event and the skin has one;
  // otherwise the skin's own price is used.
  const bool for_event = state == State::events && skin->events;
  const bool for_sale = !owned && (for_event || state == State::buy);
  // A skin not yet owned is shown at its lowest rank, which sets both the stats and the stars.
  const int rank = owned ? player::ins->skin->Get_Rank(skin) : skin->rank_min;

  img_sprite->sprite = skin->icon();
  img_type->sprite = data::ins->sprite->find(fmt::format("skin_{}", engine::enum_name(skin->type)));
  text_name->set_text(skin->display_name());
  text_info->set_code("info_" + skin->name);
  text_stat->set_text(player::ins->skin->stats_toString(skin, rank));
  show_pips(rank);

  // One of three follows: owned shows select, not owned but for sale shows the price, and the rest
  // tell where the skin comes from. An owned skin opened with State::buy still shows select, as
  // for_sale excludes owned ones.
  button_select->set_active(owned);
  kit::show(button_buy, for_sale);
  panel_from->set_active(!owned && !for_sale);
  if (for_sale) {
    const CurNumPair price = for_event ? CurNumPair{skin->events->currency, skin->events->skin_price} : skin->price;
    // The second argument tells the button whether the player can pay this price now.
    button_buy->show(price.price_toStringFormat(true), player::ins->currency->Can_Use(price));
  } else if (!owned) {
    text_from->set_text(skin->from());
  }
}

// Ranks count from zero, so star 0 stands for rank 0. With rank_max 3 and rank 1, four stars are
// shown, two bright and two faint.
void ui_popup_skin::show_pips(int rank) {
  for (int i = 0; i < kPips; ++i) {
    kit::show(icon_rank[i], i <= skin->rank_max);
    icon_rank[i]->color = kit::kWhite.with_alpha(i <= rank ? 1 : 0.25F);
  }
}

void ui_popup_skin::Click_Select() {
  player::ins->skin->Set_Skin(skin);
  sound::ins->Play_Sfx("sfx_tic_pos");
  Close();
}

void ui_popup_skin::Click_Buy() {
  // The skin and the event flag are copied, because Open may have stored others by the time the
  // dialog is answered.
  const auto buy = [this, chosen = skin, isEvents = state == State::events] {
    player::ins->skin->Buy(chosen, kit::point_of(button_buy->node()), false, isEvents);
    sound::ins->Play_Sfx("sfx_tic_pos");
    // Another popup may have come up behind the dialog.
    if (live() && skin == chosen) Close();
  };
  // A type the player can already use is bought at once. Otherwise the same purchase becomes the
  // action of a dialog that warns first.
  if (player::ins->skin->Get_Stat(skin->type)->canUse()) return buy();
  ui::ins->warning->Add("warning_skin_notyet", "continue", "cancel", buy);
}

void ui_popup_skin::Click_Preview() { ui::ins->popup->Add_Previes(skin); }

}  // namespace reeflark
