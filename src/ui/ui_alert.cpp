#include "ui/ui_alert.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "core/addon_setting.h"
#include "cutscene/player_cutscene.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/walk.h"
#include "gameplay/game.h"
#include "online/addon.h"
#include "player/player.h"
#include "player/player_ship.h"
#include "presentation/ambience/anim_place.h"
#include "presentation/anim.h"
#include "presentation/cam.h"
#include "presentation/sound.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_global_tab.h"
#include "ui/ui_popup.h"
#include "ui/ui_warning.h"
#include "ui/ui_win.h"
#include "world/map.h"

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

// A band of the layer, measured down from its top on the layer's own scale.
struct Band {
  float top, bottom;
};

std::optional<Band> band_of(engine::Node& layer, const engine::Bounds& on_screen) {
  const engine::Rect* layer_rect = engine::Rect::of(layer);
  const auto top = engine::screen_to_local(layer, {on_screen.center().x, on_screen.max.y});
  const auto bottom = engine::screen_to_local(layer, {on_screen.center().x, on_screen.min.y});
  if (!layer_rect || !top || !bottom) return std::nullopt;
  const float layer_top = layer_rect->bounds().max.y;
  return Band{layer_top - top->y, layer_top - bottom->y};
}

std::optional<engine::Bounds> drawn(const engine::Node& node) {
  const engine::Rect* rect = engine::Rect::of(node);
  const std::optional<engine::Placement> placement = rect ? engine::placement_of(node) : std::nullopt;
  return placement ? std::optional(placement->project(rect->bounds())) : std::nullopt;
}

engine::Bounds joined(const engine::Bounds& a, const engine::Bounds& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// The frame of the topmost card or dialog that dims what lies below it, on screen, as it stands once it has popped in.
std::optional<engine::Bounds> shown_card(engine::Node& layer, const engine::Node& banner) {
  const auto is_card = [](const engine::Node& node) {
    // Most of what is looked at is no panel, and need not have its siblings searched for a dimmer.
    if (node.name != "panel" || !node.active()) return false;
    const engine::Node* dim = node.parent() ? node.parent()->find("dim") : nullptr;
    return dim && dim->active() && engine::Rect::of(node);
  };
  engine::Node* card = nullptr;
  // Windows, popups and dialogs put their cards two levels down at most, and what the platform draws over the game,
  // such as an advert, three; the HUD has none.
  const std::function<void(const engine::Node&, int)> look = [&](const engine::Node& node, int depth) {
    for (engine::Node* child : node.children()) {
      if (!child->active() || child == &banner || child->name == "hud") continue;
      if (is_card(*child))
        card = child;
      else if (depth > 0)
        look(*child, depth - 1);
    }
  };
  look(layer, 3);
  std::optional<engine::Bounds> frame = card ? drawn(*card) : std::nullopt;
  if (!frame) return std::nullopt;
  if (const engine::Node* ribbon = card->find("ribbon")) {
    if (const auto title = drawn(*ribbon)) frame = joined(*frame, *title);
  }
  // A card pops in from a smaller size about its middle.
  const engine::Vec2 middle = frame->center();
  const engine::Vec2 half = (frame->max - frame->min) / 2.0F / std::max(card->scale.y, 0.01F);
  return engine::Bounds{middle - half, middle + half};
}

// The signs that stand among the scenery of the ship's place, each on its own, on screen.
std::vector<engine::Bounds> shown_signs() {
  const anim_place* place = anim::ins ? anim::ins->place : nullptr;
  engine::Node* scenery = place ? place->obj_place.get() : nullptr;
  std::vector<engine::Bounds> signs;
  if (!scenery || !scenery->active()) return signs;
  for (const engine::Canvas* board : scenery->all_in_children<engine::Canvas>()) {
    if (board->space != engine::Canvas::Space::world) continue;
    for (const engine::Node* part : board->node().children()) {
      if (const auto shown = part->active() ? drawn(*part) : std::nullopt) signs.push_back(*shown);
    }
  }
  return signs;
}

// The markers of places and hidden spots that the sea map shows, each with its name and signs, on screen.
std::vector<engine::Bounds> shown_markers() {
  std::vector<engine::Bounds> markers;
  if (!map::ins || !cam::ins || cam::ins->mode_now != cam::mode::map) return markers;
  for (const engine::Node* parent : {map::ins->parent_place, map::ins->parent_hidden}) {
    if (!parent || !parent->active()) continue;
    for (const engine::Node* marker : parent->children()) {
      if (!marker->active()) continue;
      std::optional<engine::Bounds> whole;
      for (const engine::Node* part : marker->children()) {
        if (const auto shown = part->active() ? drawn(*part) : std::nullopt)
          whole = whole ? joined(*whole, *shown) : *shown;
      }
      if (whole) markers.push_back(*whole);
    }
  }
  return markers;
}

// The frame of the bottom page that is open, together with the panels that the ship's place stands on it, on screen.
std::optional<engine::Bounds> open_page() {
  ui_global_tab* tabs = ui::ins ? ui::ins->tab_bottom : nullptr;
  const int opened = tabs ? tabs->page_opened() : -1;
  if (opened < 0) return std::nullopt;
  engine::Node* page = tabs->tab_pages()[static_cast<std::size_t>(opened)];
  engine::Node* frame = page ? page->find("panel") : nullptr;
  std::optional<engine::Bounds> whole = frame && frame->active() ? drawn(*frame) : std::nullopt;
  engine::Node* bottom = page && page->parent() ? page->parent()->parent() : nullptr;
  const engine::Node* places = bottom ? bottom->find("sub") : nullptr;
  if (!whole || !places || !places->active()) return whole;
  // A place's panel sits a few levels down, under the kind of place that it serves.
  const std::function<void(const engine::Node&, int)> look = [&](const engine::Node& node, int depth) {
    for (const engine::Node* child : node.children()) {
      if (!child->active()) continue;
      const std::optional<engine::Bounds> shown = child->name == "panel" ? drawn(*child) : std::nullopt;
      if (shown) {
        whole = joined(*whole, *shown);
      } else if (depth > 0) {
        look(*child, depth - 1);
      }
    }
  };
  look(*places, 2);
  return whole;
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
  if (!isPlaying_) return;
  // The banner's own scale and place have no part in what it makes way for, so one look serves the frame.
  const InTheWay found = in_the_way();
  if (showing_tip_ && sea_hidden(found)) {
    showing_tip_ = false;
    alert_close();
  }
  keep_clear(found);
}

ui_alert::InTheWay ui_alert::in_the_way() const {
  InTheWay found{shown_card(*layer_, myCanvas->node()), std::nullopt};
  if (!found.card) found.page = open_page();
  return found;
}

bool ui_alert::sea_covered() const { return sea_covered({shown_card(*layer_, myCanvas->node()), std::nullopt}); }

bool ui_alert::sea_covered(const InTheWay& found) const {
  const bool something_open =
      ui::ins->window->isOpening() || ui::ins->popup->isPlaying() || ui::ins->warning->isOpened() || found.card;
  return something_open || cam::ins->mode_now != cam::mode::main || player::ins->cutscene->busy();
}

bool ui_alert::sea_hidden() const { return sea_hidden(in_the_way()); }

bool ui_alert::sea_hidden(const InTheWay& found) const {
  if (sea_covered(found)) return true;
  const std::optional<Band> band = found.page ? band_of(*layer_, *found.page) : std::nullopt;
  const engine::Rect* banner = engine::Rect::of(myCanvas->node());
  return band && banner && band->top - kit::kGap - banner->extent().y < kTopRoom;
}

void ui_alert::tip(std::string_view code, float time) {
  if (pause_) return;
  cor_waiting_tip_.stop();
  cor_waiting_tip_ = start_routine(IE_Waiting_Tip(std::string(code), time));
}

engine::Routine ui_alert::IE_Waiting_Tip(std::string code, float time) {
  const game::state asked_in = game::ins->state_now();
  while (sea_hidden()) {
    co_await engine::next_frame();
    if (game::ins->state_now() != asked_in) co_return;
  }
  alert(code, time, false);
  showing_tip_ = true;
}

void ui_alert::keep_clear(const InTheWay& found) {
  engine::Rect* banner = engine::Rect::of(myCanvas->node());
  const engine::Rect* layer = engine::Rect::of(*layer_);
  const float scale = myCanvas->node().scale.y;
  if (!banner || !layer || scale <= 0) return;
  std::vector<engine::Bounds> in_the_way;
  if (found.card) {
    in_the_way.push_back(*found.card);
  } else {
    in_the_way = shown_signs();
    std::ranges::copy(shown_markers(), std::back_inserter(in_the_way));
  }

  // Each move goes past one thing in the way, so a few are enough; what cannot be passed is covered.
  float top = kTop;
  // An open page draws the camera back, and the crew then stands where the banner would: it sits on the page's edge.
  if (found.page) {
    const std::optional<Band> band = band_of(*layer_, *found.page);
    if (band) top = std::max(kTopRoom, band->top - kit::kGap - banner->extent().y);
  }
  for (std::size_t tries = 0; tries <= in_the_way.size(); ++tries) {
    banner->offset.y = -top;
    const std::optional<engine::Bounds> here = drawn(myCanvas->node());
    if (!here) return;
    // It grows in about its middle.
    const engine::Vec2 half = (here->max - here->min) / 2.0F / scale;
    const engine::Bounds whole{here->center() - half, here->center() + half};
    const auto hit =
        std::ranges::find_if(in_the_way, [&](const auto& thing) { return !thing.intersection(whole).empty(); });
    const std::optional<Band> band = hit == in_the_way.end() ? std::nullopt : band_of(*layer_, *hit);
    if (!band) return;
    const float height = banner->extent().y;
    if (band->bottom + kit::kGap + height <= layer->extent().y - kBottomRoom && band->bottom > top) {
      top = band->bottom + kit::kGap;
    } else if (band->top - kit::kGap - height >= kTopRoom && band->top - height < top) {
      top = band->top - kit::kGap - height;
    } else {
      return;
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
  showing_tip_ = false;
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
    while (sea_hidden()) co_await engine::next_frame();
    show_tip();
  }
}

void ui_alert::show_tip() {
  const int setting = addon::ins->setting->tip();
  if (setting == kRandomTips && !routine_codes.empty()) {
    tip(routine_codes[engine::world().visual_random.range(0, int(routine_codes.size()))], kTipTime);
  }
  if (setting != kContextTips) return;
  const game::state state = game::ins->state_now();
  if (state == game::state::idle && !player::ins->ship->isHarbor()) tip("alert_tip_fish_idle", kTipTime);
  if (state == game::state::sleep) tip("alert_tip_sleep", kTipTime);
}

}  // namespace reeflark
