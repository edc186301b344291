#include "world/map/map_chart.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/rect.h"
#include "presentation/cam.h"
#include "presentation/cameras/cam_map.h"
#include "world/map/map_background.h"

namespace reeflark {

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
}

}  // namespace reeflark
