/*
 * Runs the mermaid's bubble attack, from a random rest through the singing animation to a handful
 * of bubbles blown at once. Each bubble then moves by itself: it grows while floating to its own
 * random point, homes in on the angler, and bursts there. A tap or a hit sets the same flag, which
 * the bubble's update tests before anything else, so from then on it can only shrink and be
 * destroyed.
 */
#include "world/fish/legend/prefab_fish_legend_mermaid.h"

#include <cmath>

#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "world/fish/attacker.h"

namespace reeflark {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kShortestRest = 3;
constexpr float kLongestRest = 8;
constexpr float kBreathIn = 0.2F;
constexpr int kFewestBubbles = 3;
constexpr int kMostBubbles = 7;
// Half-widths of the ellipse of float points: up to 5 to either side and 2.5 up or down.
constexpr Vec2 kSpread{5, 2.5F};

constexpr float kFlyRate = 3;
constexpr float kGrowRate = 6;
constexpr float kVanishRate = 10;
constexpr float kNearEnough = 0.01F;

Vec2 random_point_in_circle() {
  engine::Random& random = engine::world().random;
  const float angle = random.range(0.0F, 2 * engine::kPi);
  // The square root spreads points evenly over the area. A draw of 0.25 gives radius 0.5, and the
  // inner half of the radius does hold a quarter of the circle; without the root they would crowd
  // the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(random.value());
}

}  // namespace

ENGINE_COMPONENT(prefab_fish_legend_mermaid) {
  using T = prefab_fish_legend_mermaid;
  type.field("anim", &T::anim)
      .field("trans_pos", &T::trans_pos)
      .field("prefab_projectile", &T::prefab_projectile)
      .method("WaitAndAttack", &T::WaitAndAttack);
}

ENGINE_COMPONENT(prefab_fish_legend_mermaid_face) {
  using T = prefab_fish_legend_mermaid_face;
  type.field("texture_faces", &T::texture_faces).method("Change_Face", &T::Change_Face);
}

ENGINE_COMPONENT(prefab_fish_legend_mermaid_prj) {
  using T = prefab_fish_legend_mermaid_prj;
  type.field("onExplodeParticle", &T::onExplodeParticle).method("OnPointerClick", &T::OnPointerClick);
}

void prefab_fish_legend_mermaid::WaitAndAttack() {
  // The routine counts as running through the rest as well, so calls made in those 3 to 8 seconds
  // are ignored.
  if (!cor.running()) cor = start_routine(IE_WaitAndAttack());
}

engine::Routine prefab_fish_legend_mermaid::IE_WaitAndAttack() {
  engine::Random& random = engine::world().random;
  co_await engine::seconds(random.range(kShortestRest, kLongestRest));
  anim->set_trigger("fight_attack");
  co_await engine::seconds(kBreathIn);
  // There is no wait in this loop, so the bubbles all leave in the same frame.
  for (int left = random.range(kFewestBubbles, kMostBubbles + 1); left > 0; --left) blow_bubble();
}

void prefab_fish_legend_mermaid::blow_bubble() const {
  engine::Node* object = engine::instantiate(prefab_projectile, engine::world().scene());
  auto* bubble = object ? object->get<prefab_fish_legend_mermaid_prj>() : nullptr;
  if (!bubble) return;
  // The mouth is read once and serves as both the start and the base for the float point. An
  // offset of (-4, 1) with the mouth at (2, 3, 0) gives (-4, 4, -1): x ignores the mouth.
  const Vec3 mouth = object->position = trans_pos->world_position();
  const Vec2 offset = random_point_in_circle() * kSpread;
  // Across the whole screen, not just around her.
  bubble->randomPos = {offset.x, mouth.y + offset.y, mouth.z - 1};
}

void prefab_fish_legend_mermaid_face::Change_Face(int no) { show_only(texture_faces, no); }

void prefab_fish_legend_mermaid_prj::update() {
  if (destroy_) return vanish();
  reached ? home_in() : float_out();
}

void prefab_fish_legend_mermaid_prj::float_out() {
  if (node().scale.x < 1) node().scale = approach(node().scale, Vec3(1), kGrowRate);
  node().position = approach(node().position, randomPos, kFlyRate);
  // Once true it is not cleared, so the bubble does not go back to floating.
  reached = glm::distance(node().position, randomPos) < kNearEnough;
}

void prefab_fish_legend_mermaid_prj::home_in() {
  node().position = approach(node().position, angler_position(), kFlyRate);
  if (glm::distance(node().position, angler_position()) >= kHitRange) return;
  burst_on_angler(onExplodeParticle, node().position);
  // The next update goes to vanish instead, so the burst and its cost come once.
  destroy_ = true;
}

void prefab_fish_legend_mermaid_prj::vanish() {
  node().scale = approach(node().scale, Vec3(0), kVanishRate);
  // Settles for a scale close to zero, as the approach may not land on it exactly.
  if (node().scale.x <= kNearEnough) node().destroy();
}

}  // namespace reeflark
