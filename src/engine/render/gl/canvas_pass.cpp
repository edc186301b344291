/*
 * Paints a canvas into a list of triangles and draws it batch by batch, each with its own clip and
 * texture. The list is rebuilt on every draw, while the GL textures stay until their sources are
 * gone.
 */
#include "engine/render/canvas_pass.h"

#include <cstddef>

#include "engine/render/gl/objects.h"
#include "engine/scene/world.h"
#include "engine/widgets/painter.h"

namespace engine {
namespace {

// Positions are pixels from the bottom left: 0 maps to -1 and the target's full size to 1.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in highp vec2 position;
layout(location = 1) in highp vec2 uv;
layout(location = 2) in vec4 color;
uniform highp vec2 target_size;
out highp vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = uv;
  v_color = color;
  gl_Position = vec4(position / target_size * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D image;
in highp vec2 v_uv;
in vec4 v_color;
out vec4 result;
void main() { result = texture(image, v_uv) * v_color; })";

class CanvasPass {
 public:
  void draw(Canvas& canvas, glm::ivec2 target_size) {
    list_.vertices.clear();
    list_.indices.clear();
    list_.batches.clear();
    // Frees the GL copies of textures that no longer exist.
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
    Painter(list_).paint(canvas, target_size);
    if (list_.indices.empty()) return;

    program_.use();
    program_.set("target_size", Vec2(target_size));
    geometry_.set_vertices(list_.vertices, GL_STREAM_DRAW);
    geometry_.set_indices(list_.indices, GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list_.batches) {
      if (batch.clip.empty()) continue;
      // Rounds the edges, not the size, so clips that share an edge still meet: 10.4 to 20.6
      // becomes 10 to 21, which is 11 wide.
      const glm::ivec2 min = glm::round(batch.clip.min), max = glm::round(batch.clip.max);
      glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
      bind(batch.texture);
      geometry_.draw(batch.first, batch.count);
    }
    glDisable(GL_SCISSOR_TEST);
  }

 private:
  using Vertex = DrawList::Vertex;

  void bind(const std::shared_ptr<Texture>& texture) {
    // Creates the GL texture only at first sight of this source; after that, just the pending
    // writes are uploaded.
    const auto entry = textures_.try_emplace(texture, "interface", texture->size()).first;
    entry->second.bind();
    for (const Texture::Write& write : texture->take_writes()) entry->second.write(write.corner, write.pixels);
  }

  gl::Program program_{kVertexShader, kFragmentShader};
  gl::Geometry geometry_{sizeof(Vertex),
                         {{2, GL_FLOAT, offsetof(Vertex, position)},
                          {2, GL_FLOAT, offsetof(Vertex, uv)},
                          {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}};
  // Weak keys do not keep a texture alive, and ordering by owner still works once they expire.
  std::map<std::weak_ptr<Texture>, gl::Texture, std::owner_less<>> textures_;
  DrawList list_;
};

}  // namespace

void draw_canvas(Canvas& canvas, const DrawTarget& target) { service<CanvasPass>().draw(canvas, target.size); }

}  // namespace engine
