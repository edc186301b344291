#include "world/map/map_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "engine/widgets/rect.h"
#include "engine/widgets/walk.h"
#include "presentation/cam.h"
#include "presentation/cameras/cam_map.h"
#include "ui/controls/hyper_text.h"
#include "world/map.h"
#include "world/map/map_background.h"
#include "world/map/prefab_map_place.h"

namespace reeflark {
namespace {

constexpr float kCoverReach = 60;  // map units in from an edge of the screen, where the covers stand
constexpr float kCoverGap = 3;     // pixels between a cover and a name

// Slides the plate of a name sideways, east or west, until it lies under none of the covers.
void keep_clear(engine::Node& plate, std::span<const engine::Bounds> covers, bool east) {
  engine::Rect& rect = *engine::Rect::of(plate);
  const bool measured = !covers.empty() && plate.active();
  const std::optional<engine::Placement> placement = measured ? engine::placement_of(plate) : std::nullopt;
  engine::Bounds area = placement ? placement->project(rect.bounds()) : engine::Bounds();
  const float pixels_per_unit = rect.extent().x > 0 ? area.size().x / rect.extent().x : 0;
  if (pixels_per_unit <= 0) {
    rect.offset.x = 0;
    return;
  }
  area.min.x -= rect.offset.x * pixels_per_unit;
  area.max.x -= rect.offset.x * pixels_per_unit;
  float slide = 0;
  for (const engine::Bounds& cover : covers) {
    const engine::Bounds clear = cover.grown(kCoverGap);
    if (clear.intersection(area).empty()) continue;
    slide = east ? clear.max.x - area.min.x : clear.min.x - area.max.x;
  }
  rect.offset.x = slide / pixels_per_unit;
}

}  // namespace

void map_chart::pan(float screens) {
  cam_map& viewpoint = *cam::ins->map;
  viewpoint.Set_Target(viewpoint.cam_targetPos.x - screens * 2 * viewpoint.move_margin);
}

void map_chart::wake() {
  node().scale = engine::Vec3(kCanvasUnitsPerMapUnit);
  sheets_ = node().all_in_children<map_background>(engine::Inactive::include);
  std::ranges::stable_sort(sheets_, {}, [](const map_background* sheet) { return sheet->span.x; });
  engine::Node* titles = node().find("titles");
  for (map_background* sheet : sheets_) sheet->title_layer = titles;
}

void map_chart::on_wheel(float notches_up) { pan(-notches_up / 4); }

void map_chart::late_update() {
  // With these the chart sticks to the finger, and its ends stop at the edges of a screen of any shape.
  cam_map& viewpoint = *cam::ins->map;
  const float half_width = std::max(engine::Rect::of(*node().parent())->extent().x, 1.0F) / kCanvasUnitsPerMapUnit / 2;
  viewpoint.move_speed = 4 * half_width;
  if (std::exchange(viewpoint.move_margin, -half_width) != -half_width) viewpoint.Refresh_UI();

  const engine::Vec2 middle{viewpoint.node().position.x - cam_map::kMapOrigin, kMiddleY};
  node().position = {-middle * kCanvasUnitsPerMapUnit, 0};

  frontier->position.x = 0;
  shown_.clear();
  for (map_background* sheet : sheets_) {
    if (sheet->visible()) shown_.push_back(sheet);
  }
  const auto& shown = shown_;
  for (size_t i = 0; i < shown.size(); ++i) {
    frontier->position.x = std::max(frontier->position.x, shown[i]->span.y);
    // A sea runs on over the untitled sheets that follow its titled one.
    float sea_end = shown[i]->span.y;
    for (size_t next = i + 1; next < shown.size() && shown[next]->title.empty(); ++next) {
      if (shown[next]->span.x > sea_end + 1) break;
      sea_end = std::max(sea_end, shown[next]->span.y);
    }
    shown[i]->place_title(middle.x - half_width, middle.x + half_width, sea_end);
  }
  keep_names_clear(middle.x - half_width, middle.x + half_width);
}

// Only the markers near an edge of the screen are measured, since the covers stand there.
void map_chart::keep_names_clear(float left, float right) {
  std::vector<engine::Bounds> plates;
  for (const engine::Node* cover : covers) {
    const std::optional<engine::Placement> placement = cover->active() ? engine::placement_of(*cover) : std::nullopt;
    if (placement) plates.push_back(placement->project(engine::Rect::of(*cover)->bounds()));
  }
  if (!map::ins || !map::ins->parent_place) return;
  for (engine::Node* marker : map::ins->parent_place->children()) {
    auto* place = marker->get<prefab_map_place>();
    if (!place || !place->text_name) continue;
    const float x = marker->position.x;
    const bool near_edge = std::min(std::abs(x - left), std::abs(x - right)) < kCoverReach;
    // A name stays on screen with its place, and leaves it with its place.
    const bool east = (x < (left + right) / 2) == (left < x && x < right);
    for (HyperText* name : {place->text_name, place->text_name_disabled}) {
      keep_clear(*name->node().parent(), near_edge && marker->active() ? plates : std::span<engine::Bounds>(), east);
    }
  }
}

}  // namespace reeflark
