/*
 * Draws the frame's meshes in three passes over one shared draw method. A pass first culls and
 * sorts the queue by distance, then hands over each item with the side of it to show: surface,
 * outline or mirror image. The draw picks a shader program, sets the item's uniforms and uploads
 * the mesh if it is new. The passes clear the note of the program in use before they draw, so that
 * the first draw of a pass sends the view's values again.
 */
#include "engine/render/gl/mesh_pass.h"

#include <fmt/core.h>

#include <glm/gtc/matrix_transform.hpp>
#include <ranges>

#include "engine/model/geometry.h"
#include "engine/render/camera.h"
#include "engine/render/gl/mesh_shader.h"

namespace engine::gl {
namespace {

bool see_through(const MeshDraw& item) { return item.tint.a < 1 || item.shading == Shading::additive; }

// The first three columns are the images of the model's axes, so the longest gives the most that
// the transform stretches along an axis.
float largest_scale(const Mat4& transform) {
  return std::max({glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])});
}

// The item points into the view's queue, which must stay unchanged while the list is in use.
struct Placed {
  const MeshDraw* item;
  Vec3 centre;
  float radius;
  float distance;
};

// Nearest first.
std::vector<Placed> visible(const View& view, bool want_see_through) {
  std::vector<Placed> placed;
  for (const MeshDraw& item : view.queue.meshes) {
    if (see_through(item) != want_see_through) continue;
    const Mesh& mesh = *item.mesh;
    const Vec3 centre = item.transform * Vec4((mesh.low + mesh.high) / 2.0F, 1);
    // Half the box's diagonal reaches its corners. A bent mesh can swing out of its box, so it
    // gets three times that: a box of 2 by 3 by 6 at scale 2 has radius 7 straight and 21 bent.
    const float radius =
        glm::distance(mesh.low, mesh.high) * (item.bend.straight() ? 0.5F : 1.5F) * largest_scale(item.transform);
    // A mesh without extent, or one scaled down to nothing, has radius 0 and is left out.
    if (radius > 0 && in_view(view.view_projection, centre, radius))
      placed.push_back({&item, centre, radius, glm::distance(centre, view.queue.eye)});
  }
  // A stable sort keeps equally distant items in queue order, so they don't swap from frame to
  // frame.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.distance < b.distance; });
  return placed;
}

// Faces come in GL's order, +X, -X, +Y, -Y, +Z, -Z: half the number picks the axis, an odd one the
// negative side.
Bitmap paint_cube_face(const Air& air, int face, int side) {
  Bitmap bitmap{glm::ivec2(side)};
  const float sign = face % 2 ? -1.0F : 1.0F;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Takes the pixel's middle to -1..1: with side 64, x = 0 becomes -0.984.
      const Vec2 at = (Vec2(x, y) + 0.5F) / float(side) * 2.0F - 1.0F;
      const std::array<Vec3, 3> axes{
          {{sign, -at.y, -sign * at.x}, {at.x, sign, sign * at.y}, {sign * at.x, -at.y, sign}}};
      const Vec3 direction = glm::normalize(axes[face / 2]);
      const Vec3 color =
          direction.y > 0 ? air.sky_color(direction) : lerp(air.sea_far, air.sea_deep, -direction.y).rgb();
      // Colours above 1 are capped, since a byte channel ends at 255.
      bitmap.at(x, y) = Vec4(glm::min(color, 1.0F), 1) * 255.0F;
    }
  }
  return bitmap;
}

// The next smaller level of a square picture whose side is a power of two: each pixel the mean of the four it covers.
Bitmap halved(const Bitmap& picture) {
  Bitmap half(picture.size / 2);
  for (int y = 0; y < half.size.y; ++y) {
    for (int x = 0; x < half.size.x; ++x) {
      // Widened first, as four bytes can add up to 1020. Adding 2 rounds to the nearest: 10, 10,
      // 11 and 11 give 44 / 4 = 11.
      const glm::uvec4 sum = glm::uvec4(picture.at(2 * x, 2 * y)) + glm::uvec4(picture.at(2 * x + 1, 2 * y)) +
                             glm::uvec4(picture.at(2 * x, 2 * y + 1)) + glm::uvec4(picture.at(2 * x + 1, 2 * y + 1));
      half.at(x, y) = Pixel((sum + 2U) / 4U);
    }
  }
  return half;
}

// The program must be in use already. The shader divides by the length and by the curvature, so
// neither may be 0.
void set_bend(Program& program, const Bend& bend, double time) {
  const Bend::Pose pose = bend.pose(time);
  program.set("bend_from", bend.from);
  program.set("bend_along", pose.along);
  program.set("bend_aside", pose.aside);
  program.set("bend_shape", Vec3(pose.length, pose.curvature, 0));
  program.set("bend_wave", Vec3(bend.wave, bend.wave_count * kTurn, pose.phase));
}

}  // namespace

MeshPass::Uploaded::Uploaded(const std::shared_ptr<const Mesh>& mesh)
    : source(mesh),
      geometry(sizeof(Mesh::Vertex), {{3, GL_FLOAT, offsetof(Mesh::Vertex, position)},
                                      {3, GL_FLOAT, offsetof(Mesh::Vertex, normal)},
                                      {3, GL_FLOAT, offsetof(Mesh::Vertex, swell)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(Mesh::Vertex, color)}}) {
  // One index buffer holds both runs: with 300 surface indices, the outline's run starts at 300.
  std::vector<uint32_t> indices = mesh->triangles;
  indices.insert(indices.end(), mesh->outlined.begin(), mesh->outlined.end());
  geometry.set_vertices(mesh->vertices);
  geometry.set_indices(indices);
}

void MeshPass::draw_solid(const View& view) {
  in_use_ = nullptr;
  set_layering(Layering::solid);
  const std::vector<Placed> placed = visible(view, false);
  // Outlines last: by then the depth test throws nearly all of their pixels away.
  for (const Side side : {Side::surface, Side::outline}) {
    for (const Placed& one : placed) draw(view, *one.item, side);
  }
}

// Goes from the farthest to the nearest, so that nearer things blend over what lies behind them.
// Surface and outline are drawn together for each item, since a separate round of outlines would
// break that order.
void MeshPass::draw_see_through(const View& view) {
  in_use_ = nullptr;
  const std::vector<Placed> placed = visible(view, true);
  for (const Placed& one : std::views::reverse(placed)) {
    set_layering(one.item->shading == Shading::lit ? Layering::blended_with_depth : Layering::blended);
    for (const Side side : {Side::surface, Side::outline}) draw(view, *one.item, side);
  }
}

void MeshPass::draw_mirrored(const View& view) {
  // A reflection has faded out at this height for each unit of distance, and a smaller thing leaves none to speak of.
  constexpr float kFadedAt = 0.1F;
  constexpr float kSmallest = 0.02F;
  in_use_ = nullptr;
  set_layering(Layering::solid);
  // Flips height before projecting, about the plane y = 0. The shader's world positions stay
  // upright, so lighting and fading still work from the true height.
  const View mirrored{view.queue, view.air, glm::scale(view.view_projection, {1, -1, 1}), view.time};
  for (const Placed& one : visible(mirrored, false)) {
    // At distance 100, anything with a radius under 2 is skipped.
    if (!one.item->reflected || one.item->shading == Shading::cloud || one.radius < one.distance * kSmallest) continue;
    // At distance 100, a thing of radius 4 is drawn while its centre is below 12 and above -4;
    // under that it lies wholly below the plane.
    if (one.centre.y - one.radius / 2 < one.distance * kFadedAt && one.centre.y + one.radius > 0)
      draw(mirrored, *one.item, Side::mirror);
  }
}

// The weak pointer doesn't keep a mesh alive. Dropping the entry deletes its GL buffers, so the
// context must still be there.
void MeshPass::forget_unused() {
  std::erase_if(uploaded_, [](const auto& entry) { return entry.second.source.expired(); });
}

void MeshPass::draw(const View& view, const MeshDraw& item, Side side) {
  const bool outline = side == Side::outline;
  if (outline && (item.outline_width <= 0 || item.shading == Shading::additive)) return;
  const bool bent = !item.bend.straight();
  const bool shiny = item.shine > 0 && side == Side::surface;

  // Comes before the uniforms, which go to the program in use. They are set for every item,
  // because a program keeps the last item's values.
  Program& program = program_for(view, outline ? Look::outline : shiny ? Look::shiny : Look::plain);
  program.set("model", item.transform);
  program.set("tint", item.tint.rgba());
  program.set("emission", item.emission.rgb());
  program.set("shading", int(item.shading));
  // The shader has already multiplied the colour by the tint's alpha, so with an alpha of 0
  // premultiplied blending adds it and hides nothing.
  program.set("opacity", item.shading == Shading::additive ? 0.0F : 1.0F);
  program.set("in_mirror", side == Side::mirror ? 1.0F : 0.0F);
  // It keeps its width on an enlarged model, and shrinks away with a vanishing one.
  program.set("outline_width", item.outline_width / std::max(largest_scale(item.transform), 0.5F));
  program.set("shine", item.shine);
  program.set("bent", int(bent));
  if (bent) set_bend(program, item.bend, view.time);
  if (shiny) bind_reflection(view);

  // A mirroring transform reverses the winding, and so does the upside-down view. An outline
  // reverses it on purpose, to show the far inside of its shell around the surface. Two reversals
  // cancel out.
  const bool flipped = (glm::determinant(glm::mat3(item.transform)) < 0) != (side != Side::surface);
  glEnable(GL_CULL_FACE);
  glFrontFace(flipped ? GL_CCW : GL_CW);
  const Mesh& mesh = *item.mesh;
  const Geometry& geometry = uploaded_.try_emplace(&mesh, item.mesh).first->second.geometry;
  outline ? geometry.draw(mesh.triangles.size(), mesh.outlined.size()) : geometry.draw(0, mesh.triangles.size());
}

Program& MeshPass::program_for(const View& view, Look look) {
  std::optional<Program>& program = programs_[int(look)];
  if (!program && look == Look::outline) {
    program.emplace(fmt::format("{}{}{}{}", kViewUniforms, kMeshInputs, kBend, kOutlineVertexShader),
                    kOutlineFragmentShader);
  } else if (!program) {
    // A shiny surface samples the reflection at each vertex, which would cost every other surface too.
    const std::string options = look == Look::shiny ? "#define SHINE\n" : "";
    program.emplace(fmt::format("{}{}{}{}{}", options, kViewUniforms, kMeshInputs, kBend, kMeshVertexShader),
                    fmt::format("{}{}", options, kMeshFragmentShader));
  }
  // Ten plain meshes in a row send the view's values once. The array keeps the programs in place,
  // so their addresses can be compared.
  if (std::exchange(in_use_, &*program) != &*program) {
    view.use(*program);
    program->set("sky_middle", view.air.sky_middle.rgb());
    program->set("horizon", view.air.horizon.rgb());
  }
  return *program;
}

void MeshPass::bind_reflection(const View& view) {
  constexpr int kSide = 64;
  const bool is_new = cubemap_ == 0;
  if (is_new) glGenTextures(1, &cubemap_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cubemap_);
  // The binding above is needed even when the picture is up to date, as other textures use unit 0
  // too.
  if (!is_new && reflected_air_ == stage().reflection) return;

  reflected_air_ = stage().reflection;
  // The smaller levels are made here: the software renderer would first build a program to make them, in the frame
  // that shows the first shiny thing, and take a tenth of a second over it.
  for (int face = 0; face < 6; ++face) {
    Bitmap picture = paint_cube_face(reflected_air_ ? *reflected_air_ : view.air, face, kSide);
    // Sides 64, 32, 16, 8, 4, 2 and 1 all go up: the default filter expects mipmaps, and a missing
    // level would leave the cube map incomplete.
    for (int level = 0;; ++level) {
      glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, level, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, picture.pixels.data());
      if (picture.size.x == 1) break;
      picture = halved(picture);
    }
  }
}

}  // namespace engine::gl
