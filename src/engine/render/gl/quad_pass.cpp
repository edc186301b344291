/*
 * Draws coloured, textured quads in the order given, blended over what the target holds. All quads
 * of a call go into one vertex buffer, which is then drawn in runs that share a texture: the atlas
 * for built-in shapes, or a picture loaded at its first use.
 */
#include "engine/render/gl/quad_pass.h"

#include "engine/render/sprite_atlas.h"

namespace engine::gl {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 paint;
uniform mat4 view_projection;
out vec2 uv;
out vec4 color;

void main() {
  uv = corner;
  color = paint;
  gl_Position = view_projection * vec4(position, 1);
}
)";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;

void main() { pixel = texture(picture, uv) * color; }
)";

struct Vertex {
  Vec3 position;
  Vec2 uv;
  Vec4 color;
};

}  // namespace

QuadPass::QuadPass()
    : program_(kVertexShader, kFragmentShader),
      geometry_(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                 {2, GL_FLOAT, offsetof(Vertex, uv)},
                                 {4, GL_FLOAT, offsetof(Vertex, color)}}),
      atlas_("sprite atlas", paint_sprite_atlas()) {}

void QuadPass::draw(const View& view, std::span<const DrawQueue::Quad> quads) {
  if (quads.empty()) return;
  const Vec3 daylight = glm::mix(view.air.light.rgb(), Vec3(1), 0.5F);
  std::vector<Vertex> vertices;
  vertices.reserve(quads.size() * 6);
  for (const auto& [corners, look] : quads) {
    // Two triangles share the diagonal from corner 0 to corner 2, so a quad takes six vertices.
    for (const int index : {0, 1, 2, 0, 2, 3}) {
      const auto& [position, uv, color] = corners[index];
      // Colour is multiplied by alpha here. An additive quad sends alpha 0: white at 0.5 becomes
      // (0.5, 0.5, 0.5, 0).
      vertices.push_back({position, look.picture.empty() ? atlas_point(look.shape, uv) : uv,
                          Vec4(look.lit ? color.rgb() * daylight : color.rgb(), look.additive ? 0 : 1) * color.a});
    }
  }
  geometry_.set_vertices(vertices, GL_STREAM_DRAW);

  set_layering(Layering::blended);
  glDisable(GL_CULL_FACE);
  program_.use();
  program_.set("view_projection", view.view_projection);
  // Pictures A, A, B, A make three draws; gathering the A's would change what blends over what.
  for (size_t first = 0, end = 0; first < quads.size(); first = end) {
    while (end < quads.size() && quads[end].look.picture == quads[first].look.picture) ++end;
    texture_of(quads[first].look.picture).bind();
    geometry_.draw(first * 6, (end - first) * 6);
  }
}

const Texture& QuadPass::texture_of(std::string_view picture) {
  constexpr glm::ivec2 kSize{128};
  if (picture.empty()) return atlas_;
  if (const auto found = pictures_.find(picture); found != pictures_.end()) return found->second;
  // If loading fails, a plain bitmap is kept under that name, so the load isn't tried again every
  // frame.
  return pictures_.try_emplace(std::string(picture), picture, load_picture(picture, kSize).value_or(Bitmap(kSize)))
      .first->second;
}

}  // namespace engine::gl
