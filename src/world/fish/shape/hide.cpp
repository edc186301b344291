/*
 * Turns a description of spine points and girths into a body mesh, and lays flat marks on its
 * flanks. spine(), its directions and girth() interpolate the measures read by the constructor,
 * and both build() and point() place the skin from them. patch() and stroke() take shapes in the
 * viewer's plane, which painted_point() bends onto the near flank, at negative z. Each patch or
 * stroke raises the shared layer count, so callers reset it with begin_layers() to keep marks
 * close to the skin.
 */
#include "world/fish/shape/hide.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/content/read.h"

namespace reeflark {
namespace {

using engine::kPi;
using engine::Vec2;
using engine::Vec3;

constexpr int kColumns = 16;
constexpr float kLayerGap = 0.007F;

// A quarter ellipse from 0 at the tip to 1 at `share` of the length.
float end_cap(float from_tip, float share) {
  // With a share of 0.3, a spot 0.15 from the tip has 0.5 left and gets sqrt(0.75), about 0.87. A
  // share of 0 means no rounding and avoids the division.
  const float left = share > 0 ? 1 - std::min(from_tip / share, 1.0F) : 0;
  return std::sqrt(1 - left * left);
}

// Starts at the top and goes clockwise: 0 turns is (0, 1), a quarter turn is (1, 0).
Vec2 direction(float turns) { return {std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)}; }

}  // namespace

Hide::Hide(engine::MeshBuilder& mesh_builder, const engine::Json& description)
    : builder(mesh_builder),
      rounding_(engine::read_or(description["rounding"], Vec2(0.3F, 0.03F))),
      thickness_(engine::read_or(description["thickness"], 0.6F)),
      rows_(engine::read_or(description["rows"], 18)) {
  for (const Vec2 point : engine::read_as<std::vector<Vec2>>(description["spine"])) spine_.emplace_back(point, 0);
  // Each girth fills a whole Vec3 so that the same spline serves it; girth() reads x back.
  for (const float radius : engine::read_as<std::vector<float>>(description["girth"])) girths_.emplace_back(radius);
  if (spine_.size() < 2 || girths_.size() < 2)
    engine::throw_expected("a spine and a girth of two or more", description);
  // The sum of straight pieces between the points, so a little short of a curved spine.
  for (size_t i = 1; i < spine_.size(); ++i) length_ += glm::distance(spine_[i - 1], spine_[i]);
}

Vec3 Hide::spine(float u) const { return engine::spline(spine_, engine::clamp01(u)); }
// spine() clamps u, so at either end this becomes a one-sided difference instead of running off
// the body.
Vec3 Hide::tailward(float u) const { return glm::normalize(spine(u + 0.01F) - spine(u - 0.01F)); }
// For a spine that runs toward +x this is +y. One that ran toward -x would have its back below.
Vec3 Hide::backward(float u) const { return glm::cross(Vec3(0, 0, 1), tailward(u)); }

float Hide::girth(float u) const {
  u = engine::clamp01(u);
  return engine::spline(girths_, u).x * end_cap(u, rounding_.x) * end_cap(1 - u, rounding_.y);
}

Vec3 Hide::point(Vec2 spot) const {
  // Without the clamp, an h beyond 1 would put a negative number under the root. At h = 0.6 the
  // root is 0.8.
  const float h = std::clamp(spot.y, -1.0F, 1.0F);
  return spine(spot.x) + (backward(spot.x) * h - Vec3(0, 0, thickness_ * std::sqrt(1 - h * h))) * girth(spot.x);
}

void Hide::build(const std::function<engine::Paint(int, float, float)>& paint) const {
  // Mostly a cosine easing: of 18 rows, the first ends at about u = 0.02 instead of 0.056, which
  // keeps the rounded ends smooth.
  const auto spaced = [](float t) { return engine::lerp(t, 0.5F - 0.5F * std::cos(t * kPi), 0.75F); };
  builder.surface(
      rows_, kColumns,
      [&](float t, float v) {
        const float u = spaced(t);
        const Vec2 around = direction(v);
        return spine(u) + (backward(u) * around.y + Vec3(0, 0, thickness_ * around.x)) * girth(u);
      },
      [&](float t, float v) {
        return paint(engine::to_int(t * static_cast<float>(rows_)), spaced(t), direction(v).y);
      });
}

Vec3 Hide::painted_point(Vec2 spot, Vec2 offset) const {
  constexpr float kRim = 0.985F;
  const Vec3 shift(offset, 0);
  // The shift along the spine becomes a share of its length: 0.1 on a straight body of length 2
  // moves u by 0.05. The rim keeps u off the tips, where the girth can be 0 and the division below
  // would fail.
  const float u = std::clamp(spot.x + glm::dot(shift, tailward(spot.x)) / length_, 1 - kRim, kRim);
  // Height is carried over as a distance, then divided by the girth at the new u, so a mark keeps
  // its size where the body narrows.
  const float across = spot.y * girth(spot.x) + glm::dot(shift, backward(spot.x));
  return point({u, std::clamp(across / girth(u), -kRim, kRim)}) - Vec3(0, 0, kLayerGap * static_cast<float>(layer_));
}

void Hide::paint_flanks(const std::function<void()>& paint) {
  ++layer_;
  const float outline = std::exchange(builder.outline, 0);
  paint();
  if (both_flanks) {
    // Flipping the z axis repeats the same shape on the far flank, on the same layer, and the
    // second flip restores the transform.
    builder.transform[2] *= -1;
    paint();
    builder.transform[2] *= -1;
  }
  builder.outline = outline;
}

void Hide::patch(Vec2 spot, const Outline& outline, engine::Paint paint) {
  // A wide patch needs rings inside it, or its middle would sink into the curve of the body.
  constexpr float kRingWidth = 0.09F;
  const int corners = static_cast<int>(outline.size());
  const Vec2 centre = std::accumulate(outline.begin(), outline.end(), Vec2(0)) / static_cast<float>(corners);
  float reach = 0;
  // The distance to the farthest corner sets the number of rings: a reach of 0.2 needs three. The
  // outline must have corners, as the centre is their mean.
  for (const Vec2 corner : outline) reach = std::max(reach, glm::distance(corner, centre));
  const auto surface = [&](float u, float v) {
    // The remainder brings v = 1 back to corner 0, which closes the ring.
    return painted_point(spot, engine::lerp(centre, outline[engine::round_to_int(v * corners) % corners], u));
  };
  // On a flat or hollow flank the builder cannot tell which way is out.
  constexpr float kFlat = 0.25F;
  const auto add = thickness_ < kFlat ? &engine::MeshBuilder::sheet : &engine::MeshBuilder::surface;
  paint_flanks([&] { (builder.*add)(engine::ceil_to_int(reach / kRingWidth), corners, surface, paint); });
}

void Hide::stroke(Vec2 spot, const Outline& line, float width, engine::Paint paint) {
  const int last = static_cast<int>(line.size()) - 1;
  const auto surface = [&](float u, float v) {
    const int at = engine::round_to_int(u * last);
    // The direction comes from the neighbours on both sides, or from one at the ends, so the strip
    // bends evenly at corners. The line needs two distinct points, or there is no direction to
    // normalize.
    const Vec2 along = glm::normalize(line[std::min(at + 1, last)] - line[std::max(at - 1, 0)]);
    return painted_point(spot, line[at] + Vec2(-along.y, along.x) * width * (v - 0.5F));
  };
  paint_flanks([&] { builder.sheet(last, 1, surface, paint); });
}

Hide::Outline oval(Vec2 radii, Vec2 centre, int corners) {
  Hide::Outline outline;
  // Four corners give a diamond, since the first one is at the top.
  for (int i = 0; i < corners; ++i) outline.push_back(centre + radii * direction(static_cast<float>(i) / corners));
  return outline;
}

Hide::Outline star(float radius, float inner_share, int points) {
  Hide::Outline outline = oval(Vec2(radius), {}, points * 2);
  // Every second corner is pulled inward, which is why the oval has twice as many corners as the
  // star has points.
  for (size_t i = 1; i < outline.size(); i += 2) outline[i] *= inner_share;
  return outline;
}

}  // namespace reeflark
