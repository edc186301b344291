/*
 * Shows damage as a number that pops up at the fish, floats upward and shrinks away. Play takes a
 * cell from the pool, sets what differs between hits and hands it to an IE_Play routine, which
 * returns it through Set_using_to_pool. Several routines can run at once, each with its own cell.
 */
#include "ui/ui_fish_dmg.h"

#include <fmt/core.h>

#include <array>

#include "core/addon_setting.h"
#include "engine/animation/ease.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "online/addon.h"
#include "presentation/actors/anim_fish.h"
#include "presentation/anim.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_effect.h"
#include "world/fish/prefab_fish.h"

namespace reeflark {
namespace {

using engine::Vec3;

constexpr float kPop = 0.4F;
constexpr float kCriticalSize = 24;
constexpr float kCriticalRoom = 64;
// Numbers take turns at these spots around the fish, so that a flurry of hits can be read. Canvas units.
constexpr std::array<engine::Vec2, 7> kSpots{
    {{-78, 30}, {4, 66}, {-66, 86}, {-84, -14}, {-20, 112}, {-44, 54}, {10, 96}}};
constexpr kit::Color kCriticalOutline = kit::Color::hex(0x7A1F2B);

// Falls back to the zero point when there is no scene actor, no fish or no hit point.
Vec3 hit_point() {
  const prefab_fish* fish = anim::ins ? anim::ins->fish->prefab() : nullptr;
  return fish && fish->pos_hit ? fish->pos_hit->world_position() : Vec3(0);
}

}  // namespace

ui_fishDmg::ui_fishDmg(engine::Node& canvas) : origin_(kit::Ui(canvas).child("origin").at(At::bottom_left)) {}

// Reuses the cell returned last, which must be switched on again, or builds one when the pool is
// empty.
ui_fishDmg_cell ui_fishDmg::take_cell() {
  if (cell_pool_.empty()) {
    const kit::Ui number = origin_.child("number").size(kCriticalRoom, 30);
    return {number, number.icon("burst", 66), number.label("damage", kit::kDisplay)};
  }
  const ui_fishDmg_cell cell = cell_pool_.back();
  cell_pool_.pop_back();
  cell.node->set_active(true);
  cell.node->move_to_last();
  return cell;
}

void ui_fishDmg::Play(double dmg, bool isCrit) {
  if (!addon::ins->setting->damage()) return;
  engine::Random& random = engine::world().visual_random;
  const ui_fishDmg_cell cell = take_cell();
  const std::string amount = stringFormat::bigNum_toString(dmg);
  cell.text_dmg->set_text(isCrit ? fmt::format("<style=yellow>{}</style>", amount) : amount);
  // Normal sizes are even, from 16 to at most 22, and so stay below a critical hit's 24.
  cell.text_dmg->font_size = isCrit ? kCriticalSize : float(random.range(8, 11) * 2);
  cell.text_dmg->outline()->color = isCrit ? kCriticalOutline : kit::kInk;
  cell.text_dmg->RefreshOutline();
  cell.burst->set_active(isCrit);

  // The eighth number is back at the first spot, since 7 % 7 is 0.
  const Vec3 scatter(kSpots[played_++ % kSpots.size()], 0);
  cell.node->position = ui::ins->effect->Get_WorldToPos(hit_point()) * engine::Canvas::kUnitsPerWorldUnit + scatter;
  cell.node->euler.z = random.range(-10.0F, 10.0F);
  start_routine(IE_Play(cell));
}

// Takes the cell by value because the coroutine outlives the call to Play.
engine::Routine ui_fishDmg::IE_Play(ui_fishDmg_cell cell) {
  engine::Random& random = engine::world().visual_random;
  const float rise = power_ver + random.range(power_ver_min, power_ver_max);
  const float drift = random.range(-power_hor, power_hor);

  for (float elapsed = 0; elapsed < kPop; elapsed += engine::delta_time()) {
    // Grows from half to full size within 0.4 / 2.5 = 0.16 seconds; the clamp then holds it there.
    cell.node->scale = Vec3(0.5F + 0.5F * engine::ease(engine::Ease::out_back, engine::clamp01(elapsed * 2.5F / kPop)));
    co_await engine::next_frame();
  }
  for (float remaining = time; remaining > 0; remaining -= engine::delta_time()) {
    cell.node->position += Vec3(drift, rise, 0) * engine::Canvas::kUnitsPerWorldUnit;
    // Stays at full size until 0.1 of the 0.3 seconds remain, then shrinks: with 0.05 left the
    // scale is 0.5.
    cell.node->scale = Vec3(engine::clamp01(remaining * 3 / time));
    co_await engine::next_frame();
  }
  Set_using_to_pool(cell);
}

// If 20 cells come back with none taken in between, 16 are kept and 4 destroyed.
void ui_fishDmg::Set_using_to_pool(ui_fishDmg_cell cell) {
  cell.node->set_active(false);
  cell_pool_.size() < max ? cell_pool_.push_back(cell) : cell.node->destroy();
}

}  // namespace reeflark
