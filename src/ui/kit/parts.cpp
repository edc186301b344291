/*
 * Gives the kit's small components their behaviour: callers push values into bars, price buttons,
 * options and upgrade rows, while PopIn and Sway move their own node on the unscaled clock.
 * PriceButton and UpgradeRow take new text on each call but restyle only when their state differs
 * from the one last shown.
 */
#include "ui/kit/parts.h"

#include <cmath>

#include "engine/animation/ease.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "player/player.h"
#include "ui/kit/kit.h"

namespace reeflark::kit {

bool player_loaded() { return player::isLoaded(); }

void Bar::set_value(float share) { fill->rect().anchor_max.x = engine::clamp01(share); }

void Bar::set_trail(float share) { trail->rect().anchor_max.x = engine::clamp01(share); }

void PriceButton::show(Text price_text, bool affordable) {
  const Tone shown = affordable ? tone : Tone::grey;
  price->set_text(price_text);
  // shown_ starts empty, so the first call always paints. Later calls stop here while the tone is
  // unchanged, with the price text already updated.
  if (std::exchange(shown_, shown) == shown) return;
  const Color dark = engine::lerp(shades(shown).lip, kInk, 0.5F);
  Ui(node()).plate(Look::button, shown);
  caption->color = dark;
  price->color = affordable ? kWhite : kShort;
  price->outline()->color = dark;
  price->RefreshOutline();
}

void Options::select(int index) {
  // An index that matches no button, such as -1, leaves them all touchable.
  for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->interactable = i != index;
}

void PopIn::play() {
  // Two routines would both write the scale, so a running one is stopped first.
  routine_.stop();
  routine_ = start_routine(IE_Play());
}

engine::Routine PopIn::IE_Play() {
  constexpr float kSeconds = 0.22F;
  constexpr float kFirstScale = 0.8F;
  for (float time = 0; time < kSeconds; time += engine::world().time.unscaled_delta) {
    node().scale =
        engine::Vec3(kFirstScale + (1 - kFirstScale) * engine::ease(engine::Ease::out_back, time / kSeconds));
    co_await engine::next_frame();
  }
  // The loop ends once time reaches 0.22 s without drawing that moment, so the exact size is set
  // here.
  node().scale = engine::Vec3(1);
}

void Sway::update() {
  const double now = engine::world().time.unscaled_elapsed;
  const auto wave = static_cast<float>(std::sin(now / period * 2 * engine::kPi));
  if (pulse != 0) node().scale = engine::Vec3(1 + pulse * wave);
  // fmod keeps the angle small before it becomes a float: at spin 14, after 30 s, 420 turns into
  // 60.
  if (rock != 0 || spin != 0) node().euler.z = rock * wave - static_cast<float>(std::fmod(now * spin, 360));
  // Adds only the change since the last frame, so a position set from elsewhere survives: an
  // offset going from 1 to 2 lifts the node by 1.
  node().position.y += bob * wave - std::exchange(lifted_, bob * wave);
}

UpgradeRow::UpgradeRow(Ui place, Text sprite, Tone tone) : node(place), tone_(tone) {
  icon = place.as_card().pad(5, 4).tile(sprite, tone);
  const Ui lines = place.column("lines").grow().centered().gap(1);
  const Ui title = lines.row("title");
  name = title.label("name", kName);
  tags = title.row("tags");
  level = Ui(*tags).tag("level");
  details = lines.column("details").gap(0);
  info = Ui(*details).label("info", kNote);
  reason_ = lines.label("reason", kNote).hidden();
  controls = place.row("controls").gap(3);
  padlock_ = place.icon("locked", 24).width(kPriceWidth).hidden();
}

UpgradeRow::UpgradeRow(Ui place, Text sprite, Tone tone, Text button_name, Action on_buy)
    : UpgradeRow(place, sprite, tone) {
  buy = Ui(*controls).repeat_button(button_name, "upgrade", std::move(on_buy));
}

void UpgradeRow::set_locked(Text reason) const {
  const bool locked = !reason.empty();
  reason_->set_text(reason);
  // The padlock's own visibility is the stored state, which is why it is built hidden. The text is
  // set before this test so that one reason can replace another.
  if (padlock_->active_self() == locked) return;
  Ui(*node).plate(locked ? Look::locked : Look::card);
  Ui(icon->node()).plate(Look::tile, locked ? Tone::grey : tone_);
  icon->color.a = locked ? 0.45F : 1;
  name->color = locked ? kMuted : kInk;
  for (engine::Node* part : {tags, details, controls}) show(part, !locked);
  show(reason_, locked);
  show(padlock_, locked);
}

ENGINE_COMPONENT(PopIn) { type.method("play", &PopIn::play); }

ENGINE_COMPONENT(Sway) {
  type.field("period", &Sway::period)
      .field("pulse", &Sway::pulse)
      .field("bob", &Sway::bob)
      .field("rock", &Sway::rock)
      .field("spin", &Sway::spin);
}

}  // namespace reeflark::kit
