/*
 * Places each canvas on the screen and leads touches back to its widgets. Waking registers an
 * overlay that paints the canvas, and the list of overlays also serves to find the live ones.
 * Drawing, hits and aiming share one idea of place, a Placement: a 3x3 matrix from canvas units to
 * pixels, with a clip. Asking a canvas for it also resizes its Rect, and on a screen canvas moves
 * and scales its node.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>

#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "engine/scene/registry.h"
#include "engine/widgets/painter.h"

namespace engine {
namespace {

// The live camera of the highest order wins; among equals, the first in the stage's list.
const Camera* camera_seeing(const Node& node) {
  const Camera* last_drawn = nullptr;
  for (const auto& camera : stage().cameras) {
    if (!camera || !camera->live() || !camera->sees(node)) continue;
    if (!last_drawn || camera->order > last_drawn->order) last_drawn = camera.get();
  }
  return last_drawn;
}

Bounds screen_area(Vec4 viewport) {
  const Vec2 screen = device().screen_size;
  const Vec2 corner = Vec2(viewport) * screen;
  return {corner, corner + Vec2(viewport.z, viewport.w) * screen};
}

}  // namespace

void Canvas::wake() {
  node().get_or_add<Rect>().roots_canvas = true;
  // Raised before the overlay copies it, so a later change of order does not reach the overlay.
  order = std::max(order, kLowestOrder);
  stage().overlays.push_back(
      {this, order, [this](DrawList& list, glm::ivec2 target_size) { Painter(list).paint(*this, target_size); }});
  if (space == Space::screen) fit_screen();
}

std::vector<Canvas*> Canvas::all_live() {
  std::vector<Canvas*> live;
  for (const Overlay& overlay : stage().overlays) {
    auto* canvas = dynamic_cast<Canvas*>(overlay.owner.get());
    if (canvas && canvas->live()) live.push_back(canvas);
  }
  // Stable, so canvases of equal order stay in the order in which their overlays are listed.
  std::ranges::stable_sort(live, {}, &Canvas::order);
  return live;
}

Bounds Canvas::area() const { return screen_area({0, bottom_strip, 1, 1 - bottom_strip}); }

float Canvas::pixels_per_unit() const {
  const Vec2 ratio = area().size() / reference_size;
  // The smaller ratio keeps both sides at least as large as the reference. 1080x2400 pixels give
  // min(3, 3.75) = 3, thus 360 by 800 units; 1536x2048 give 3.2, thus 480 by 640. The lower bound
  // keeps later divisions from zero on a screen without size.
  return std::max(std::min(ratio.x, ratio.y), 0.01F);
}

std::optional<Placement> Canvas::placement() { return space == Space::screen ? fit_screen() : fit_world(); }

Vec3 Canvas::screen_to_world(Vec2 screen_point) const {
  return {(screen_point - area().min) / pixels_per_unit() / kUnitsPerWorldUnit, 0};
}

Placement Canvas::fit_screen() {
  const Bounds pixels = area();
  const float scale = pixels_per_unit();
  const Vec2 half = pixels.size() / scale / 2.0F;
  node().get_or_add<Rect>().place({-half, half});
  node().position = screen_to_world(pixels.center());
  node().scale = Vec3(1 / kUnitsPerWorldUnit);
  // Scales about the node, which lies at the area's centre. At 1080x1920 the local corner (180,
  // 320) lands on 3 * 180 + 540 = 1080 and 3 * 320 + 960 = 1920.
  return {{scale, 0, 0, 0, scale, 0, pixels.center().x, pixels.center().y, 1}, pixels};
}

std::optional<Placement> Canvas::fit_world() {
  Rect& rect = node().get_or_add<Rect>();
  const float width = rect.wanted_width();
  // The width comes first, since the wanted height depends on it.
  const Vec2 size(width, rect.wanted_height(width));
  rect.place({-rect.pivot * size, (1.0F - rect.pivot) * size});

  const Camera* camera = camera_seeing(node());
  if (!camera) return std::nullopt;
  Mat4 to_view = camera->view_matrix() * node().world_matrix();
  if (faces_camera) {
    // Replacing the first two axes by their lengths drops the rotation but keeps the scale; the
    // fourth column, the position, stays.
    to_view[0] = {glm::length(Vec3(to_view[0])), 0, 0, 0};
    to_view[1] = {0, glm::length(Vec3(to_view[1])), 0, 0};
  }
  const Mat4 m = camera->projection_matrix() * to_view;
  // The canvas's origin is not in front of the camera, and the division by this w below needs it
  // above zero.
  if (m[3].w <= 0) return std::nullopt;

  const Bounds pixels = screen_area(camera->viewport);
  const auto column = [&](int i) {
    // Takes clip space to pixels while keeping w for the perspective. Column 2 is left out because
    // widgets lie at z = 0, and dividing all columns by the same w does not move a projected
    // point.
    return Vec3(Vec2(m[i]) * pixels.size() / 2.0F + pixels.center() * m[i].w, m[i].w) / m[3].w;
  };
  return Placement{{column(0), column(1), column(3)}, pixels};
}

void CanvasRaycaster::on_enable() {
  canvas_ = node().get<Canvas>();
  // The same bound as in wake, so the order agrees whether or not the canvas has woken yet.
  if (canvas_) order = std::max(canvas_->order, Canvas::kLowestOrder);
  Raycaster::on_enable();
}

Node* CanvasRaycaster::hit(Vec2 screen_point) const {
  const std::optional<Placement> placement = canvas_ && canvas_->live() ? canvas_->placement() : std::nullopt;
  return placement ? topmost_touchable(node(), *placement, screen_point) : nullptr;
}

std::optional<Vec2> CanvasRaycaster::aim_at(const Node& target) const {
  const Rect* rect = Rect::of(target);
  if (!rect || !target.active() || !canvas_ || canvas_ != target.get_in_parents<Canvas>()) return std::nullopt;
  const std::optional<Placement> placement = placement_of(target);
  if (!placement) return std::nullopt;
  // Aims at the middle of what the clip leaves visible, so a widget that is half cut off is still
  // hit; one wholly outside gives none.
  const Bounds shown = placement->project(rect->bounds()).intersection(placement->clip);
  return shown.empty() ? std::nullopt : std::optional(shown.center());
}

std::optional<Vec2> screen_to_local(const Node& widget, Vec2 screen_point) {
  const std::optional<Placement> placement = placement_of(widget);
  return placement ? placement->unproject(screen_point) : std::nullopt;
}

ENGINE_COMPONENT(Canvas) {
  type.field("space", &Canvas::space).field("order", &Canvas::order).field("faces_camera", &Canvas::faces_camera);
}

ENGINE_COMPONENT(CanvasRaycaster) {}

}  // namespace engine
