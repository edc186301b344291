/*
 * Draws the sea from one fixed grid, then the rings of foam over it. The constructor uploads both
 * shapes and the pattern; each frame, draw picks the grid rows in view, joins them into runs by
 * how much shading they need, and draws each run with the matching program. Those programs are
 * built when first needed and kept. Water and foam take their waves from the same uniforms, so the
 * foam rides on the surface. The queue must hold a sea, since its drift is read even when no row
 * is in view.
 */
#include "engine/render/gl/sea_pass.h"

#include <fmt/core.h>

#include "engine/model/geometry.h"
#include "engine/render/camera.h"
#include "engine/render/gl/sea_shaders.h"
#include "engine/render/sea.h"

namespace engine::gl {
namespace {

constexpr int kShoals = 4;
constexpr float kNetReach = 30;
constexpr int kFoamSpokes = 28;
constexpr float kFoamReach = 6.4F;  // in foam widths

// The whole turns are dropped while the value is still a double, so motion stays smooth after
// hours of running: at time 100 and 0.207 per second, 20.7 becomes 0.7.
float cycle(double time, double per_second) { return float(std::fmod(time * per_second, 1.0)); }

void use_with_waves(Program& program, const View& view) {
  view.use(program);
  program.set("wave_phases", Vec3(cycle(view.time, 0.207), cycle(view.time, 0.27), cycle(view.time, 0.334)) * kTurn);
  // The waves and the texture repeat over kPeriod, so wrapping the drift there shows no jump and
  // keeps the number small enough for a float.
  program.set("drift", std::fmod(view.queue.sea->drift, Sea::kPeriod));
  program.set("swell", view.air.swell);
  program.set("current", Vec2(cycle(view.time, 0.006)));
}

// The widest shallows in view. Each costs every vertex of the sea, so the shader looks only at those there are.
void set_shoals(Program& program, const View& view) {
  std::vector<std::pair<Vec4, Vec4>> found;
  for (const Foam* foam : view.queue.foam) {
    const Mat4 matrix = foam->node().world_matrix();
    // The first column's length stands for the scale of the whole matrix, so a node scaled
    // unevenly gets its x scale in all directions.
    const float scale = glm::length(matrix[0]);
    const float reach = foam->shallows * scale;
    const Vec2 radii = foam->radii * scale;
    if (!(reach > 0) || !in_view(view.view_projection, matrix[3], std::max(radii.x, radii.y) + reach)) continue;
    // Wider shallows are paler, up to a limit: a reach of 5 gives a factor of 0.55, and from 13.75
    // on it stays at 0.9.
    const float strength = foam->strength * std::min(0.35F + reach * 0.04F, 0.9F);
    found.push_back({{matrix[3].x, matrix[3].z, radii}, {reach, strength, 0, 0}});
  }
  // Widest first, so that the narrowest are dropped when there are too many. Ties keep the queue's
  // order, or they could swap places between frames.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.second.x > b.second.x; });
  // The count is taken before the resize, which cuts or pads the list to exactly kShoals and would
  // hide how many are real.
  program.set("shoal_count", int(std::min(found.size(), size_t{kShoals})));
  found.resize(kShoals, {Vec4(1), {1, 0, 0, 0}});
  std::array<Vec4, kShoals> places, edges;
  for (int i = 0; i < kShoals; ++i) std::tie(places[i], edges[i]) = found[i];
  program.set("shoals", places.data(), kShoals);
  program.set("shoal_edges", edges.data(), kShoals);
}

// Whether any of a row may be near enough for the net of light, which fades out at kNetReach from the eye.
bool reaches_net(const View& view, const SeaGrid::Row& row) {
  constexpr float kRounding = 0.01F;
  const Vec3 eye = view.queue.eye;
  // Distance from the eye to the row's box, axis by axis: with a box from 2 to 5, an eye at 9 is 4
  // away and an eye at 3 is inside, giving 0. The small margin keeps a row on the limit from
  // losing its net to rounding.
  return glm::length(glm::max(glm::max(row.low - eye, eye - row.high), 0.0F)) < kNetReach + kRounding;
}

}  // namespace

SeaPass::SeaPass()
    : water_(sizeof(SeaGrid::Vertex),
             {{2, GL_FLOAT, offsetof(SeaGrid::Vertex, position)}, {4, GL_FLOAT, offsetof(SeaGrid::Vertex, facet)}}),
      foam_(sizeof(Vec3), {{3, GL_FLOAT, 0}}),
      pattern_("sea pattern", paint_sea_texture()),
      foam_program_(fmt::format("{}{}{}", kViewUniforms, kWaves, kFoamVertexShader), kFoamFragmentShader) {
  pattern_.repeat();
  SeaGrid grid = make_sea_grid();
  water_.set_vertices(grid.vertices);
  patches_ = std::move(grid.patches);

  std::vector<Vec3> spokes;
  std::vector<uint32_t> indices;
  for (int spoke = 0; spoke < kFoamSpokes; ++spoke) {
    const float angle = float(spoke) / kFoamSpokes * kTurn;
    // Three vertices for each spoke: the middle, the waterline and the outer edge. The third
    // number tells the shader which, and the radii are applied there, so one shape serves all
    // foam.
    for (const float beyond : {-1.0F, 0.0F, kFoamReach}) spokes.emplace_back(std::cos(angle), std::sin(angle), beyond);
    // The next spoke's vertices lie 3 further on. 0, 1, 4 fills from the middle to the waterline,
    // and the other two triangles fill the band outside. The remainder closes the ring: corner 4
    // of spoke 27 is 85, which wraps to 1, the waterline of spoke 0.
    for (const int corner : {0, 1, 4, 1, 2, 5, 1, 5, 4}) indices.push_back((spoke * 3 + corner) % (kFoamSpokes * 3));
  }
  foam_.set_vertices(spokes);
  foam_.set_indices(indices);
}

void SeaPass::draw(const View& view, const Texture* reflection) {
  const ScreenRect screen{Vec2(-1), Vec2(1)};
  glDisable(GL_CULL_FACE);
  // The reflection sits on unit 1, as set_up_water tells the shader; the pattern uses unit 0,
  // where a sampler points until it is set.
  if (reflection) reflection->bind(1);
  pattern_.bind(0);

  // The far sea first and then the near, each in the grid's order whatever draws it: where the waves fold over, the
  // facet drawn later shows.
  std::array<std::vector<Run>, 2> far_then_near;
  for (const SeaGrid::Patch& patch : patches_) {
    if (!in_view(view.view_projection, patch.centre, patch.radius)) continue;
    // This picks the list, and so the drawing order; the net is still decided row by row, so a
    // near patch may mix two programs. Without a reflection all patches share the first list.
    const bool near = reflection && glm::distance(patch.centre, view.queue.eye) - patch.radius / 2 < kNetReach;
    std::vector<Run>& runs = far_then_near[int(near)];
    for (const SeaGrid::Row& row : patch.rows) {
      const ScreenRect seen = screen_bounds(view.view_projection, row.low, row.high);
      if (!seen.meets(screen)) continue;
      const Detail detail = !reflection                      ? Detail::plain
                            : near && reaches_net(view, row) ? Detail::mirror_and_net
                                                             : Detail::mirror;
      // Rows join into one draw when they need the same detail and their vertices touch: a run of
      // 60 from 0 takes in a row that starts at 60. A skipped row in between starts a new run.
      if (!runs.empty() && runs.back().detail == detail && runs.back().first + runs.back().count == row.first) {
        runs.back().count += row.count;
      } else {
        runs.push_back({detail, row.first, row.count});
      }
    }
  }
  set_layering(Layering::under_all);
  std::array<bool, 3> set_up{};
  for (const std::vector<Run>& runs : far_then_near) {
    for (const Run& run : runs) {
      Program& program = water_program(run.detail);
      // Uniforms stay with their program, so the full set is sent once per program and frame;
      // later runs just switch back to it.
      if (!std::exchange(set_up[int(run.detail)], true)) {
        set_up_water(view, program);
      } else {
        program.use();
      }
      water_.draw(run.first, run.count);
    }
  }
  // Water is drawn unblended and would cover foam laid down before it.
  draw_foam(view);
}

Program& SeaPass::water_program(Detail detail) {
  std::optional<Program>& program = water_programs_[int(detail)];
  if (!program) {
    // The constants are written into the source so that both sides agree on them. One decimal
    // makes the reach 30.0, a float literal in the shader.
    program.emplace(fmt::format("#define SHOALS {}\n#define NET_REACH {:.1f}\n{}{}{}", kShoals, kNetReach,
                                kViewUniforms, kWaves, kSeaVertexShader),
                    fmt::format("{}{}{}", detail != Detail::plain ? "#define MIRROR\n" : "",
                                detail == Detail::mirror_and_net ? "#define NET\n" : "", kSeaFragmentShader));
  }
  return *program;
}

void SeaPass::set_up_water(const View& view, Program& program) {
  const Air& air = view.air;
  const Vec3 toward_sun = air.toward_sun();
  use_with_waves(program, view);
  program.set("reflection", 1);
  program.set("deep", air.sea_deep.rgb());
  program.set("far", air.sea_far.rgb());
  program.set("net_color", air.sea_shallow.rgb() + air.light.rgb() / 4.0F);
  program.set("sun_heading", glm::normalize(Vec2(toward_sun.x, toward_sun.z)));
  // The path grows from 0.07 by day to 0.27 at full night, and goes out with the sun's size or
  // alpha.
  program.set("sun_path", (0.07F + air.night * 0.2F) * clamp01(air.sun_size) * air.sun.a);
  set_shoals(program, view);
}

void SeaPass::draw_foam(const View& view) {
  set_layering(Layering::blended);
  use_with_waves(foam_program_, view);
  foam_program_.set("foam_color", glm::mix(view.air.light.rgb(), Vec3(1), 0.25F));
  // Swings between -0.3 and 0.3; the shader moves the inner ring out by it and the outer ring in.
  const float breath = 0.3F * std::sin(cycle(view.time, 0.25) * kTurn);
  for (const Foam* foam : view.queue.foam) {
    const Mat4 matrix = foam->node().world_matrix();
    // The shader divides by the radii, so they must stay above 0. It divides by the width too,
    // which is why foam without width is skipped below.
    const Vec2 radii = glm::max(foam->radii, 0.01F);
    // Radii of 2 and 1 with a width of 0.5 reach 2 + 3.2 = 5.2 before scaling, the outermost
    // vertex of the shape.
    const float reach = (std::max(radii.x, radii.y) + foam->width * kFoamReach) * glm::length(matrix[0]);
    if (!(foam->width > 0) || !in_view(view.view_projection, matrix[3], reach)) continue;
    foam_program_.set("model", matrix);
    foam_program_.set("shape", Vec4(radii, foam->squareness, foam->width));
    foam_program_.set("look", Vec3(clamp01(foam->strength), foam->shadow, breath));
    foam_.draw(0, size_t(kFoamSpokes) * 9);
  }
}

}  // namespace engine::gl
