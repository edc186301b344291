/*
 * Builds a creature's tail, its fins along back and belly, and its flippers. A table or a short
 * list of points is turned into an outer edge in space, placed by the spine, directions and girth
 * that the creature's hide gives for a spot. That edge and a root line on the body then go to
 * add_fin(), which makes the mesh and its colours. Root and edge must run the same way, or the fin
 * would twist across itself. An empty edge means no fin.
 */
#include <cmath>

#include "engine/content/read.h"
#include "world/fish/shape/creature.h"

namespace reeflark {
namespace {

using engine::Vec2;
using engine::Vec3;

enum class Tail { none, fork, fan, moon, veil, leaf, shark, fluke, flame };
enum class Ridge { none, small, soft, shark, sail, spiky, ribbon, sickle, mane };

// The trailing edge from top to bottom, as (behind the body's end, above it).
std::vector<Vec2> edge_of(Tail tail) {
  switch (tail) {
    // With no points add_fin() returns before it draws anything.
    case Tail::none: return {};
    case Tail::fork:
      return {{0.66F, 0.6F},   {0.6F, 0.38F},  {0.46F, 0.17F}, {0.36F, 0},
              {0.46F, -0.17F}, {0.6F, -0.38F}, {0.66F, -0.6F}};
    case Tail::fan:
      return {{0.38F, 0.44F},  {0.53F, 0.33F},  {0.62F, 0.17F}, {0.65F, 0},
              {0.62F, -0.17F}, {0.53F, -0.33F}, {0.38F, -0.44F}};
    case Tail::moon:
      return {{0.62F, 0.8F}, {0.42F, 0.45F}, {0.3F, 0.2F}, {0.26F, 0}, {0.3F, -0.2F}, {0.42F, -0.45F}, {0.62F, -0.8F}};
    case Tail::veil:
      return {{0.6F, 0.8F}, {0.95F, 0.66F},  {0.98F, 0.34F}, {1.15F, 0.08F},
              {1, -0.22F},  {1.05F, -0.58F}, {0.66F, -0.82F}};
    case Tail::leaf: return {{0.14F, 0.22F}, {0.36F, 0.18F}, {0.62F, 0}, {0.36F, -0.18F}, {0.14F, -0.22F}};
    case Tail::shark: return {{0.68F, 0.78F}, {0.5F, 0.34F}, {0.3F, 0}, {0.38F, -0.22F}, {0.44F, -0.46F}};
    case Tail::fluke:
      return {{0.3F, 0.56F},  {0.52F, 0.56F},  {0.5F, 0.22F}, {0.32F, 0},
              {0.5F, -0.22F}, {0.52F, -0.56F}, {0.3F, -0.56F}};
    case Tail::flame:
      return {{0.8F, 0.62F},   {0.55F, 0.28F}, {1.05F, 0.24F}, {0.62F, 0},
              {0.98F, -0.24F}, {0.5F, -0.26F}, {0.7F, -0.6F}};
  }
  return {};
}

// A fin along the back or the belly.
struct RidgeShape {
  Vec2 span;    // of the body's length
  float sweep;  // how far its edge leans toward the tail, for each unit of height
  std::vector<float> heights;
};

// The heights are spread evenly over the span from its head end to its tail end, so their number
// also sets the ribs. A shape that is drawn needs two or more, as add_ridge() divides by their
// number less one.
RidgeShape shape_of(Ridge ridge) {
  switch (ridge) {
    case Ridge::none: return {};
    case Ridge::small: return {{0.52F, 0.72F}, 0.9F, {0.26F, 0.24F, 0.16F, 0.06F}};
    case Ridge::soft: return {{0.28F, 0.76F}, 0.5F, {0.2F, 0.38F, 0.36F, 0.33F, 0.26F, 0.22F, 0.1F}};
    case Ridge::shark: return {{0.36F, 0.6F}, 0.65F, {0.3F, 0.6F, 0.22F, 0.02F}};
    case Ridge::sail: return {{0.2F, 0.8F}, 0.3F, {0.5F, 0.88F, 0.8F, 0.86F, 0.7F, 0.68F, 0.46F, 0.36F, 0.12F}};
    case Ridge::spiky: return {{0.24F, 0.8F}, 0.35F, {0.5F, 0.2F, 0.62F, 0.22F, 0.56F, 0.2F, 0.44F, 0.14F, 0.28F}};
    case Ridge::ribbon:
      return {{0.2F, 0.98F},
              0.3F,
              {0.05F, 0.17F, 0.14F, 0.19F, 0.14F, 0.19F, 0.14F, 0.19F, 0.14F, 0.18F, 0.13F, 0.17F, 0.12F, 0.15F, 0.1F}};
    case Ridge::sickle: return {{0.32F, 0.8F}, 1.25F, {0.25F, 0.52F, 0.7F, 0.26F, 0.14F, 0.08F}};
    case Ridge::mane:
      return {{0.12F, 0.96F},
              0.25F,
              {0.1F, 0.42F, 0.12F, 0.36F, 0.1F, 0.3F, 0.08F, 0.26F, 0.08F, 0.24F, 0.08F, 0.24F, 0.07F, 0.24F, 0.06F,
               0.2F, 0.05F}};
  }
  return {};
}

// Ribs in turn lighter and darker, or in the colours of "fin_ribs", and all paler toward the edge.
void add_fin(Creature& creature, const engine::MeshBuilder::Path& root, const std::vector<Vec3>& edge) {
  // Ribs are the gaps between edge points, so seven points make six. An empty edge gives -1 and a
  // single point 0, and both stop at the next line.
  const int ribs = static_cast<int>(edge.size()) - 1;
  if (ribs < 1) return;
  const engine::Json& colors = creature["fin_ribs"];
  const auto paint = [&](float u, float v) {
    // Colours start again when there are fewer than ribs: with three of them, rib 4 takes the one
    // at index 1.
    const int rib = engine::to_int(u * ribs);
    engine::Paint fin = creature.paint(colors.size() > 0 ? colors[rib % colors.size()] : "fin", 0.4F);
    fin.color =
        engine::lerp(fin.color, v > 0.5F ? engine::Color() : creature.paint("back").color, rib % 2 ? 0.2F : 0.05F);
    return fin;
  };
  // Rounding picks the intended edge point even if u * ribs comes out a hair under a whole number.
  creature.hide.builder.fin(
      root, [&](float u) { return edge[engine::round_to_int(u * ribs)]; }, paint, ribs);
}

void add_tail(Creature& creature) {
  const Hide& hide = creature.hide;
  const float size = engine::read_or(creature["tail_size"], 1.0F);
  std::vector<Vec3> edge;
  for (const Vec2 point : edge_of(engine::read_or(creature["tail"], Tail::none))) {
    // The profile's x follows the spine's last direction and its y points toward the back, so the
    // tail turns with a bent body. At a size of 2 the top of the moon, (0.62, 0.8), lands 1.24
    // behind the end and 1.6 above it.
    edge.push_back(hide.spine(1) + (hide.tailward(1) * point.x + hide.backward(1) * point.y) * size);
  }
  // The root sits before the very end, where a rounded body has no girth left and the root would
  // shrink to a point.
  constexpr float kRoot = 0.95F;
  add_fin(
      creature, [&](float u) { return hide.spine(kRoot) + hide.backward(1) * hide.girth(kRoot) * (0.9F - 1.8F * u); },
      edge);
}

// `side` is 1 for the back and -1 for the belly. It flips the height but not the sweep, so both
// fins lean toward the tail.
void add_ridge(Creature& creature, std::string_view member, float side) {
  const Hide& hide = creature.hide;
  const RidgeShape shape = shape_of(engine::read_or(creature[member], Ridge::none));
  const auto at = [&](float share) { return engine::lerp(shape.span.x, shape.span.y, share); };
  // At 0.9 of the girth the root lies just under the skin, which leaves no gap between fin and
  // body.
  const auto root = [&](float share) {
    return hide.spine(at(share)) + hide.backward(at(share)) * hide.girth(at(share)) * 0.9F * side;
  };
  std::vector<Vec3> edge;
  for (const float height : shape.heights) {
    // The edge's size before the push is the index of this height: four heights get the shares 0,
    // 1/3, 2/3 and 1.
    const float share = static_cast<float>(edge.size()) / static_cast<float>(shape.heights.size() - 1);
    edge.push_back(root(share) +
                   (hide.backward(at(share)) * side + hide.tailward(at(share)) * shape.sweep) * (height + 0.04F));
  }
  add_fin(creature, root, edge);
}

void add_flippers(Creature& creature) {
  const Hide& hide = creature.hide;
  const float size = engine::read_or(creature["flippers"], 0.0F);
  if (size <= 0) return;
  const Vec2 spot = engine::read_or(creature["flipper_spot"], Vec2(0.38F, -0.4F));
  for (const float side : {1.0F, -1.0F}) {
    // point() gives the flank that faces the viewer, and a side of -1 mirrors its z to the far
    // flank.
    const Vec3 shoulder = hide.point(spot) * Vec3(1, 1, side);
    const auto offset = [&](Vec3 way) {
      // `way` is (tailward, toward the back, outward). Outward is -z on the near flank and +z on
      // the far one, hence the factor.
      return (hide.tailward(spot.x) * way.x + hide.backward(spot.x) * way.y - Vec3(0, 0, way.z * side)) * size;
    };
    std::vector<Vec3> edge;
    for (const Vec3 way :
         {Vec3(0.4F, 0.08F, 0.2F), {0.5F, -0.08F, 0.22F}, {0.47F, -0.24F, 0.2F}, {0.32F, -0.34F, 0.15F}}) {
      edge.push_back(shoulder + offset(way));
    }
    add_fin(
        creature,
        [&](float u) {
          // The root runs from 0.07 above the shoulder to 0.07 below, times the size, in the same
          // order as the edge points.
          return shoulder + offset({0, 0.07F - 0.14F * u, 0});
        },
        edge);
  }
}

}  // namespace

void add_fins(Creature& creature) {
  add_tail(creature);
  add_ridge(creature, "dorsal", 1);
  add_ridge(creature, "keel", -1);
  add_flippers(creature);
}

}  // namespace reeflark
