/*
 * Paints the sky as a grid whose corner colours are worked out on the processor each frame and
 * blended across the cells by the GPU. The indices are fixed in the constructor, so draw must
 * supply its vertices row by row from the bottom left. Over a sea, the grid stops just below the
 * far water instead of filling the picture.
 */
#include "engine/render/gl/sky_pass.h"

namespace engine::gl {
namespace {

constexpr int kColumns = 20;
constexpr int kRows = 20;

// The depth lies just short of the far plane, behind nearly everything else.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 paint;
out vec3 color;

void main() {
  color = paint;
  gl_Position = vec4(position, 0.99999, 1);
}
)";

constexpr std::string_view kFragmentShader = R"(
in vec3 color;
out vec4 pixel;

void main() { pixel = vec4(color, 1); }
)";

struct Vertex {
  Vec2 position;
  Vec3 color;
};

// How far down the picture the sky can show, -1 to 1.
float lowest_sky(const View& view) {
  constexpr float kSurelySea = 300;
  const Vec3 ahead = view.queue.forward * Vec3(1, 0, 1);
  // The whole picture is painted when there is no sea, when the eye is not above it, or when the
  // view is too steep to give a sound heading.
  if (!view.queue.sea || view.queue.eye.y <= 0 || glm::length(ahead) < 0.5F) return -1;
  const Vec3 heading = glm::normalize(ahead);
  float lowest = 1;
  // Looks 300 ahead and 180 to either side and keeps the lower point, so a tilted camera shows no
  // gap. Water behind the camera gives -1, the full picture.
  for (const float side : {-0.6F, 0.6F}) {
    const Vec3 far_water =
        view.queue.eye * Vec3(1, 0, 1) + (heading + Vec3(heading.z, 0, -heading.x) * side) * kSurelySea;
    const Vec4 seen = view.view_projection * Vec4(far_water, 1);
    lowest = std::min(lowest, seen.w > 0 ? seen.y / seen.w : -1);
  }
  return std::max(lowest - 0.01F, -1.0F);
}

}  // namespace

SkyPass::SkyPass()
    : program_(kVertexShader, kFragmentShader),
      geometry_(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, position)}, {3, GL_FLOAT, offsetof(Vertex, color)}}) {
  std::vector<uint32_t> indices;
  for (int cell = 0; cell < kRows * kColumns; ++cell) {
    for (const int corner : {0, 1, kColumns + 2, 0, kColumns + 2, kColumns + 1})
      indices.push_back(cell + cell / kColumns + corner);
  }
  geometry_.set_indices(indices);
}

void SkyPass::draw(const View& view) {
  const Mat4 to_world = glm::inverse(view.view_projection);
  const float bottom = lowest_sky(view);
  std::vector<Vertex> vertices;
  for (int row = 0; row <= kRows; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      const Vec2 at = glm::mix(Vec2(-1, bottom), Vec2(1), Vec2(column, row) / Vec2(kColumns, kRows));
      // Takes a point deep in the view back to the world; its direction from the eye picks the
      // colour.
      const Vec4 far = to_world * Vec4(at, 0.99F, 1);
      vertices.push_back({at, view.air.sky_color(glm::normalize(Vec3(far) / far.w - view.queue.eye))});
    }
  }
  geometry_.set_vertices(vertices, GL_STREAM_DRAW);

  set_layering(Layering::under_all);
  glDisable(GL_CULL_FACE);
  program_.use();
  geometry_.draw(0, size_t(kRows) * kColumns * 6);
}

}  // namespace engine::gl
