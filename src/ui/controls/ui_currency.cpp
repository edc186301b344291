#include "ui/controls/ui_currency.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/mathd.h"
#include "data/data.h"
#include "data/data_currency.h"
#include "engine/scene/world.h"
#include "player/player.h"
#include "player/player_currency.h"
#include "ui/kit/kit.h"

namespace reeflark {

const player_currency_element& ui_currency::player_cur() const { return player::ins->currency->get_currency(currency); }

void ui_currency::Draw(double num) {
  std::string text = currency->toStringFormat(num, false);
  if (withMax) {
    text += fmt::format("<size={}> / {}</size>", engine::round_to_int(0.75 * text_currency->font_size),
                        currency->toStringFormat(currency->max, false));
  }
  text_currency->set_text(withColor ? fmt::format("<style={}>{}</style>", currency->name_withoutPrefix(), text) : text);
}

void ui_currency::Refresh_UI() {
  if (!update_) Draw(player_cur().num);
}

void ui_currency::wake() {
  if (update_) listen = kit::Listen::never;
  ui_view::wake();
  Draw(0);
  // Another save or dimension has another purse: counting from the old amount would show money that is not there.
  Refresher::Initiate.add(this, &ui_currency::snap);
  Refresher::AfterDimensionChanged.add(this, &ui_currency::snap);
}

void ui_currency::on_enable() {
  ui_view::on_enable();
  snap();
}

void ui_currency::snap() {
  if (update_ && ready()) Draw(num_now = player_cur().num);
}

void ui_currency::update() {
  if (!update_ || !ready()) return;
  const double target = player_cur().num;
  if (num_now == target) return;
  const double step = Mathd::Lerp(num_now, target, std::max(engine::delta_time(), 0.001F) * 5);
  // A large amount comes so close that a step no longer moves it; it would then redraw the same text for ever.
  num_now = step == num_now ? target : step;
  if (num_now < 0.01) num_now = 0;
  Draw(num_now);
}

kit::Made<ui_currency> kit::counter(const Place& parent, Text currency_name, float width) {
  const engine::Assembly assembly;
  const data_currency_element* currency = data::ins->currecny->dic.at(currency_name);
  const Ui capsule = parent.child(currency_name).plate(Look::hud).size(width, kPillHeight);
  capsule.icon(currency->icon, 24).at(At::left, -6);
  auto& view = capsule.node().add<ui_currency>(capsule.label("amount", kCounter).fill(18, 0, 7, 0), currency);
  view.update_ = true;
  return {capsule, view};
}

}  // namespace reeflark
