/*
 * Flies icons of gained currencies, items, skins and relics from where they were gained to their
 * place in the interface. The typed Play calls choose an icon, a count and an anchor; launch turns
 * these into queued entries; update gives the oldest entry a free cell; and the cell's routine
 * animates it and hands the cell back. Cells are created only in the constructor, so the two
 * pools, one for each canvas, limit how many icons fly at once.
 */
#include "ui/ui_effect.h"

#include <algorithm>
#include <cmath>

#include "core/addon_setting.h"
#include "data/data_currency.h"
#include "data/data_item.h"
#include "data/data_relic.h"
#include "data/data_setting.h"
#include "data/data_skin.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "online/addon.h"
#include "player/player.h"
#include "player/player_character.h"
#include "presentation/cam.h"
#include "presentation/sound.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"

namespace reeflark {
namespace {

using engine::Vec3;

constexpr float kIconSize = 22;
constexpr double kIconsPerFish = 10;
constexpr float kLongestDelay = 0.3F;
constexpr float kHover = 0.2F;
constexpr float kFade = 0.3F;

// It swells to its full size on the way.
engine::Routine approach(engine::Node* icon, Vec3 at, Vec3 target) {
  constexpr float kRate = 8;
  // Each frame covers a share of the distance left, so the icon slows as it arrives and the loop
  // needs a tolerance to end. A frame of 0.02 s covers 0.16 of the way and 0.32 of the missing
  // size.
  while (glm::distance(at, target) > 0.01F) {
    at = engine::lerp(at, target, engine::delta_time() * kRate);
    // The flight is reckoned in world units, while the icon's position is in canvas units.
    icon->position = at * engine::Canvas::kUnitsPerWorldUnit;
    icon->scale = engine::lerp(icon->scale, Vec3(1), engine::delta_time() * kRate * 2);
    co_await engine::next_frame();
  }
}

}  // namespace

// Both canvases fill the screen alike, so that a point of one is the same point of the other.
ui_effect::ui_effect(engine::Node& canvas, engine::Node& sea_canvas) : canvas_(canvas) {
  // Measured from the bottom left, a cell's position is its point of the interface in canvas units.
  const kit::Ui origin = kit::Ui(canvas).child("origin").at(At::bottom_left);
  const kit::Ui sea_origin = kit::Ui(sea_canvas).child("origin").at(At::bottom_left);
  for (int i = 0; i < pool_max; ++i) {
    // The flag records the cell's pool, so that Set_using_to_pool can return it to the right one.
    cell_pool_.push_back({origin.icon("", kIconSize).hidden(), false});
    sea_pool_.push_back({sea_origin.icon("", kIconSize).hidden(), true});
  }
}

const ui_effect::Anchor& ui_effect::anchor_of(const data_currency_element& currency) const {
  const std::string& name = currency.name;
  if (name == "cur_potion" || name == "cur_mana") return pos_mana;
  // The order of the tests matters: a currency that needs an event goes to the event anchor
  // whatever its name, except for the two names tested above.
  if (currency.event_need) return pos_event;
  if (name == "cur_gold") return pos_gold;
  if (name == "cur_gem") return pos_gem;
  if (name == "cur_mastery") return pos_mastery;
  if (name == "cur_amber" || name == "cur_essence") return pos_amber;
  if (name == "cur_trace") return pos_trace;
  if (name == "cur_diamond") return pos_shop;
  if (name == "cur_dimension") return pos_dimension;
  if (name == "cur_autosell") return pos_automove;
  return name.find("junk") != std::string::npos ? pos_junk : pos_currency;
}

void ui_effect::Play(const data_currency_element* currency, double num, Vec3 pos_start, bool isWorldPos) {
  double count = std::floor(num);
  if (currency->name == "cur_gold") {
    // Gold is counted relative to what Get_gold returns for the character's level. If that is 50,
    // a gain of 12 gives 2.4, rounded up to 3 icons, so a small gain still shows one.
    count = std::ceil(count / data_setting::Get_gold(player::ins->character->lv()) * kIconsPerFish);
  }
  // Other currencies send one icon for each whole unit; a gain of 0.6 floors to 0 and launch sends
  // none.
  launch(currency->icon, engine::to_int(count), pos_start, anchor_of(*currency), isWorldPos);
}

void ui_effect::Play(const data_item_element* item, Vec3 pos_start, bool isWorldPos) {
  launch(item->icon, 1, pos_start, pos_item, isWorldPos);
}

void ui_effect::Play(const data_skin_element* skin, Vec3 pos_start, bool isWorldPos) {
  launch(skin->icon(), 1, pos_start, pos_skin, isWorldPos);
}

void ui_effect::Play(const data_relic_element* relic, int num, Vec3 pos_start, bool isWorldPos) {
  launch(relic->icon, num, pos_start, pos_gem, isWorldPos);
}

void ui_effect::Play(std::string icon, Vec3 pos_start, Vec3 pos_end, bool isWorldPos) {
  // Gains may come faster than icons can leave; a backlog would only show rewards of long ago.
  if (!addon::ins->setting->item_effect() || waiting_.size() >= 2 * pool_max) return;
  waiting_.push_back({std::move(icon), pos_start, pos_end, isWorldPos});
}

void ui_effect::launch(const std::string& icon, int count, Vec3 from, const Anchor& to, bool isWorldPos) {
  if (count <= 0 || !addon::ins->setting->item_effect()) return;
  // The anchor's place is read once here, so icons already queued keep this target even if the
  // anchor moves.
  const Vec3 target = point_of(to);
  for (int i = 0; i < std::min(count, play_max); ++i) Play(icon, from, target, isWorldPos);
}

Vec3 ui_effect::point_of(const Anchor& anchor) const {
  // An unset anchor falls back to the general currency anchor, and if that is unset too, to the
  // canvas itself.
  return kit::point_of(anchor ? *anchor : pos_currency ? *pos_currency : canvas_);
}

Vec3 ui_effect::Get_WorldToPos(Vec3 pos_world) const {
  if (!cam::ins) return canvas_.world_position();
  return canvas_.get<engine::Canvas>()->screen_to_world(cam::ins->main_camera->world_to_screen(pos_world));
}

// One icon leaves in a frame, and none while every cell of its layer is in the air.
void ui_effect::update() {
  if (waiting_.empty()) return;
  // Entries leave strictly in order: if the front one finds its pool empty, those behind it wait
  // as well, whichever layer they need.
  std::deque<ui_effect_cell>& pool = waiting_.front().isWorldPos ? sea_pool_ : cell_pool_;
  if (pool.empty()) return;
  // Taken out before the pops below, which destroy the front elements.
  const ui_effect_cell cell = pool.front();
  const Launch next = std::move(waiting_.front());
  pool.pop_front();
  waiting_.pop_front();
  cell.myImg->sprite = next.icon;
  // A point of the sea is converted only now, so the icon starts where that point appears at this
  // moment, even if the camera moved while it waited.
  start_routine(ui_effect_cell::IE_Play(cell, next.isWorldPos ? Get_WorldToPos(next.from) : next.from, next.to));
}

void ui_effect::Set_using_to_pool(ui_effect_cell cell) {
  kit::show(cell.myImg, false);
  (cell.from_sea ? sea_pool_ : cell_pool_).push_back(cell);
}

Vec3 ui_effect_cell::randomInCircle() {
  engine::Random& random = engine::world().visual_random;
  const float angle = random.range(0.0F, 2 * engine::kPi);
  // The square root spreads the points evenly over the disc: a random value of 0.25 gives radius
  // 0.5, and a quarter of the area lies within it.
  return Vec3(std::cos(angle), std::sin(angle), 0) * std::sqrt(random.value());
}

// The cell is passed by value because it has left its pool, and the routine's own copy must last
// across the waits until it is handed back.
engine::Routine ui_effect_cell::IE_Play(ui_effect_cell cell, Vec3 pos_start, Vec3 pos_end) {
  engine::Node* icon = &cell.myImg->node();
  // A reused icon still has the size its last fade left, so it is set to zero before it becomes
  // visible.
  icon->scale = Vec3(0);
  icon->set_active(true);
  co_await engine::seconds(engine::world().visual_random.range(0.0F, kLongestDelay));

  sound::ins->Play_Sfx("sfx_pop_pos");
  const Vec3 spot = pos_start + randomInCircle();
  co_await approach(icon, pos_start, spot);
  co_await engine::seconds(kHover);
  sound::ins->Play_Sfx("sfx_swing_high");
  co_await approach(icon, spot, pos_end);

  // The size falls in step with the time left: at 0.15 s of 0.3 s it is half. Returning the cell
  // hides whatever remains.
  for (float left = kFade; left > 0; left -= engine::delta_time()) {
    icon->scale = Vec3(left / kFade);
    co_await engine::next_frame();
  }
  ui::ins->effect->Set_using_to_pool(cell);
}

}  // namespace reeflark
