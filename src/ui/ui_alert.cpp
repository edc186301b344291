#include "ui/ui_alert.h"

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "core/addon_setting.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/walk.h"
#include "gameplay/game.h"
#include "online/addon.h"
#include "player/player.h"
#include "player/player_ship.h"
#include "presentation/sound.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"
#include "ui/ui_win.h"

namespace reeflark {
namespace {

constexpr float kScaleRate = 10;
constexpr int kContextTips = 1;
constexpr int kRandomTips = 2;
// Below the fish panel of a fight and the quest list with its arrow, and narrow enough to pass between the charge
// pin on the left and the side buttons on the right, so that it hides nothing that can be touched.
constexpr float kTop = 204;
constexpr float kWidest = 190;
// Kept free above and below the banner when it makes way for a card: the top bar, and the tab bar with its margin.
constexpr float kTopRoom = 64;
constexpr float kBottomRoom = kit::kTabBarHeight + kit::kMargin;

// The frame of the topmost card or dialog that dims what lies below it, on the layer's own scale and measured down
// from the layer's top, as it stands when it has popped in.
std::optional<std::pair<float, float>> shown_card(engine::Node& layer, const engine::Node& banner) {
  const engine::Rect* layer_rect = engine::Rect::of(layer);
  if (!layer_rect) return std::nullopt;
  const auto is_card = [](const engine::Node& node) {
    const engine::Node* dim = node.parent() ? node.parent()->find("dim") : nullptr;
    return node.name == "panel" && node.active() && dim && dim->active() && engine::Rect::of(node);
  };
  engine::Node* card = nullptr;
  // Windows, popups and dialogs put their cards two levels down at most; the HUD has none.
  const std::function<void(const engine::Node&, int)> look = [&](const engine::Node& node, int depth) {
    for (engine::Node* child : node.children()) {
      if (!child->active() || child == &banner || child->name == "hud") continue;
      if (is_card(*child))
        card = child;
      else if (depth > 0)
        look(*child, depth - 1);
    }
  };
  look(layer, 2);
  if (!card) return std::nullopt;

  const std::optional<engine::Placement> placement = engine::placement_of(*card);
  if (!placement) return std::nullopt;
  engine::Bounds frame = placement->project(engine::Rect::of(*card)->bounds());
  if (const engine::Node* ribbon = card->find("ribbon"); ribbon && engine::Rect::of(*ribbon)) {
    if (const auto ribbon_placement = engine::placement_of(*ribbon)) {
      const engine::Bounds title = ribbon_placement->project(engine::Rect::of(*ribbon)->bounds());
      frame = {glm::min(frame.min, title.min), glm::max(frame.max, title.max)};
    }
  }
  // A card pops in from a smaller size about its middle.
  const float middle = frame.center().y;
  const float half = (frame.max.y - frame.min.y) / 2 / std::max(card->scale.y, 0.01F);
  const auto top = engine::screen_to_local(layer, {frame.center().x, middle + half});
  const auto bottom = engine::screen_to_local(layer, {frame.center().x, middle - half});
  if (!top || !bottom) return std::nullopt;
  const float layer_top = layer_rect->bounds().max.y;
  return std::pair(layer_top - top->y, layer_top - bottom->y);
}

}  // namespace

ui_alert::ui_alert(engine::Node& layer) : layer_(&layer) {
  const auto banner = kit::Ui(layer).add<engine::Group>("toast").at(At::top, 0, kTop).plate(Look::hud);
  myCanvas = banner;
  myText = banner.pad(13, 7).label("text", kit::kParagraph.in(kit::kWhite));
  myText->widest = kWidest;
}

void ui_alert::wake() {
  const auto tip = [this] { return fmt::format("alert_tip_{:03}", routine_codes.size()); };
  while (stringFormat::has_language(tip())) routine_codes.push_back(tip());
  Reset_Scale();
  Refresher::Initiate.add(this, &ui_alert::Refresh_Init);
}

void ui_alert::late_update() {
  if (isPlaying_) keep_clear_of_cards();
}

void ui_alert::keep_clear_of_cards() {
  engine::Rect* banner = engine::Rect::of(myCanvas->node());
  const engine::Rect* layer = engine::Rect::of(*layer_);
  if (!banner || !layer) return;
  float top = kTop;
  if (const auto card = shown_card(*layer_, myCanvas->node())) {
    const auto [card_top, card_bottom] = *card;
    const float height = banner->extent().y;
    const float layer_height = layer->extent().y;
    const bool overlaps = kTop < card_bottom && kTop + height > card_top;
    if (overlaps && card_bottom + kit::kGap + height <= layer_height - kBottomRoom) {
      top = card_bottom + kit::kGap;
    } else if (overlaps && card_top - kit::kGap - height >= kTopRoom) {
      top = card_top - kit::kGap - height;
    }
  }
  banner->offset.y = -top;
}

void ui_alert::alert(std::string_view code, bool isError) { alert(code, time_wait_default, isError); }

void ui_alert::alert(std::string_view code, bool isError, const TextArgs& options) {
  start_alert(stringFormat::get_language(code, options), time_wait_default, isError);
}

void ui_alert::alert(std::string_view code, float time, bool isError) {
  start_alert(stringFormat::get_language(code), time, isError);
}

void ui_alert::start_alert(std::string text, float time, bool isError) {
  if (pause_) return;
  if (isError) sound::ins->Play_Sfx("sfx_pop_neg");
  myText->color = isError ? kit::kShort : kit::kWhite;
  cor_alert_.stop();
  cor_alert_ = start_routine(IE_Show(std::move(text), time));
}

void ui_alert::alert_close() {
  cor_alert_.stop();
  cor_alert_ = start_routine(IE_Hide());
}

void ui_alert::set_pause(bool value) {
  if (!std::exchange(pause_, value) && value) alert_close();
}

void ui_alert::Reset_Scale() { set_scale(0); }

void ui_alert::Refresh_Init() {
  cor_alert_.stop();
  Reset_Scale();
  isPlaying_ = false;
  cor_tip_.stop();
  cor_tip_ = start_routine(IE_Tip());
}

engine::Routine ui_alert::IE_Show(std::string text, float time) {
  isPlaying_ = true;
  Reset_Scale();
  myText->set_text(text);
  while (!step_towards(1)) co_await engine::next_frame();
  co_await engine::seconds(time);
  alert_close();
}

engine::Routine ui_alert::IE_Hide() {
  while (!step_towards(0)) co_await engine::next_frame();
  isPlaying_ = false;
}

void ui_alert::set_scale(float scale) {
  myCanvas->node().scale = engine::Vec3(scale);
  myCanvas->alpha = scale;
}

bool ui_alert::step_towards(float target) {
  const float scale = myCanvas->node().scale.x;
  if (scale == target) return true;
  const float next = engine::lerp(scale, target, engine::delta_time() * kScaleRate);
  set_scale(std::abs(next - target) < 0.01F ? target : next);
  return false;
}

engine::Routine ui_alert::IE_Tip() {
  for (;;) {
    while (!game::ins || !game::ins->started()) co_await engine::next_frame();
    while (isPlaying_) co_await engine::next_frame();
    while (ui::ins->popup->isPlaying()) co_await engine::next_frame();
    while (pause_) co_await engine::next_frame();
    co_await engine::seconds(routine_time);
    // A tip speaks of the sea, which an open window hides, and would sit over the window's title.
    while (ui::ins->window->isOpening()) co_await engine::next_frame();
    show_tip();
  }
}

void ui_alert::show_tip() {
  const int setting = addon::ins->setting->tip();
  if (setting == kRandomTips && !routine_codes.empty()) {
    alert(routine_codes[engine::world().visual_random.range(0, int(routine_codes.size()))], kTipTime, false);
  }
  if (setting != kContextTips) return;
  const game::state state = game::ins->state_now();
  if (state == game::state::idle && !player::ins->ship->isHarbor()) alert("alert_tip_fish_idle", kTipTime, false);
  if (state == game::state::sleep) alert("alert_tip_sleep", kTipTime, false);
}

}  // namespace reeflark
