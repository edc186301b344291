#include "engine/render/gl/interface_pass.h"

#include <cstddef>
#include <numeric>

#include "engine/render/gl/view.h"

namespace engine::gl {
namespace {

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

// One triangle over the whole target.
constexpr std::string_view kWholeTargetShader = R"(
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, 0.0, 1.0); })";

// The world filtered over a larger target. The software renderer's blit of the same stretch costs a tenth more.
constexpr std::string_view kStretchShader = R"(
uniform sampler2D world;
uniform highp vec2 target_size;
out vec4 result;
void main() { result = vec4(texture(world, gl_FragCoord.xy / target_size).rgb, 1.0); })";

// The world filtered as a stretch would, and the kept interface, in premultiplied colours, over it pixel for pixel.
constexpr std::string_view kOverWorldShader = R"(
uniform sampler2D world;
uniform sampler2D layer;
uniform highp vec2 target_size;
out vec4 result;
void main() {
  vec4 above = texelFetch(layer, ivec2(gl_FragCoord.xy), 0);
  vec3 below = texture(world, gl_FragCoord.xy / target_size).rgb;
  result = vec4(above.rgb + below * (1.0 - above.a), 1.0);
})";

// A fight's frame changes a few numbers that drift and a bar or two: some 15 boxes over a tenth of the screen. Each
// box draws its triangles apart; beyond this share of the layer, it is drawn again whole, each triangle once.
constexpr size_t kMostBoxes = 12;
constexpr double kWholeLayerShare = 0.6;

// The layer pays when the interface covers much of the target and little of it changes: laying it over costs about
// what drawing half a screen of the interface does. What it would spare, the screens of triangles that lie outside
// the changes, is followed over some ten frames, and the layer is taken up above one figure and let go below a lower.
constexpr double kFollowing = 0.1;
constexpr double kTakeLayer = 0.6;
constexpr double kLeaveLayer = 0.45;

PixelBox whole(glm::ivec2 size) { return {{0, 0}, size}; }

// Binds the target for drawing over all of it, with no depth test, culling or scissor, and blending as the interface
// needs it.
void bind_whole(GLuint target, glm::ivec2 size, Layering layering) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, size.x, size.y);
  for (const GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(test);
  set_layering(layering);
}

}  // namespace

InterfacePass::InterfacePass()
    : program_(kVertexShader, kFragmentShader),
      geometry_(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, position)},
                                 {2, GL_FLOAT, offsetof(Vertex, uv)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}),
      whole_target_(sizeof(Vec2), {{2, GL_FLOAT, 0}}) {
  whole_target_.set_vertices(std::vector<Vec2>{{-1, -1}, {3, -1}, {-1, 3}});
}

void InterfacePass::paint(std::span<const Overlay* const> overlays, glm::ivec2 target_size) {
  list_.vertices.clear();
  list_.indices.clear();
  list_.batches.clear();
  for (const Overlay* overlay : overlays) overlay->paint(list_, target_size);

  std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
  written_.clear();
  for (const DrawList::Batch& batch : list_.batches) {
    const auto [entry, is_new] = textures_.try_emplace(batch.texture, "interface", batch.texture->size());
    std::vector<PixelBox>& written = written_[batch.texture.get()];
    if (is_new) written.push_back(whole(batch.texture->size()));
    for (const engine::Texture::Write& write : batch.texture->take_writes()) {
      entry->second.write(write.corner, write.pixels);
      written.push_back({write.corner, write.corner + write.pixels.size});
    }
  }
}

void InterfacePass::draw_batches(const DrawList& batches) {
  glEnable(GL_SCISSOR_TEST);
  for (const DrawList::Batch& batch : batches.batches) {
    if (batch.clip.empty()) continue;
    const glm::ivec2 min = glm::round(batch.clip.min), max = glm::round(batch.clip.max);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    textures_.find(batch.texture)->second.bind();
    geometry_.draw(batch.first, batch.count);
  }
  glDisable(GL_SCISSOR_TEST);
}

void InterfacePass::draw(std::span<const Overlay* const> overlays, GLuint target, glm::ivec2 target_size) {
  paint(overlays, target_size);
  bind_whole(target, target_size, Layering::blended);
  draw_list(target_size);
}

void InterfacePass::draw_list(glm::ivec2 target_size) {
  if (list_.indices.empty()) return;
  program_.use();
  program_.set("target_size", Vec2(target_size));
  geometry_.set_vertices(list_.vertices, GL_STREAM_DRAW);
  geometry_.set_indices(list_.indices, GL_STREAM_DRAW);
  draw_batches(list_);
}

std::vector<PixelBox> InterfacePass::follow_changes(glm::ivec2 target_size) {
  const PixelBox all = whole(target_size);
  painted_.set(list_, target_size, written_);
  std::vector<PixelBox> changed =
      shown_size_ == target_size ? changed_areas(shown_, painted_, kMostBoxes) : std::vector{all};
  std::swap(shown_, painted_);
  shown_size_ = target_size;

  const long changed_area = std::accumulate(changed.begin(), changed.end(), 0L,
                                            [](long sum, const PixelBox& box) { return sum + box.area(); });
  const double changed_share = double(changed_area) / double(all.area());
  const double spared = shown_.covered() / double(all.area()) * std::max(0.0, 1 - changed_share);
  spared_ += kFollowing * (spared - spared_);
  if (changed_share > kWholeLayerShare) changed = {all};
  return changed;
}

void InterfacePass::update_layer(std::vector<PixelBox> changed, glm::ivec2 target_size) {
  if (!layer_ || layer_->size != target_size) changed = {whole(target_size)};
  const Framebuffer& layer = Framebuffer::fit(layer_, target_size, 0, false);
  if (changed.empty()) return;

  bind_whole(layer.id(), target_size, Layering::blended);
  glClearColor(0, 0, 0, 0);
  glEnable(GL_SCISSOR_TEST);
  redrawn_.indices.clear();
  redrawn_.batches.clear();
  for (const PixelBox& box : changed) {
    glScissor(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y);
    glClear(GL_COLOR_BUFFER_BIT);
    shown_.select(list_, box, redrawn_);
  }
  if (redrawn_.indices.empty()) return glDisable(GL_SCISSOR_TEST);
  program_.use();
  program_.set("target_size", Vec2(target_size));
  geometry_.set_vertices(list_.vertices, GL_STREAM_DRAW);
  geometry_.set_indices(redrawn_.indices, GL_STREAM_DRAW);
  draw_batches(redrawn_);
}

void InterfacePass::draw_over_world(std::span<const Overlay* const> overlays, const Framebuffer& world, GLuint target,
                                    glm::ivec2 target_size) {
  paint(overlays, target_size);
  std::vector<PixelBox> changed = follow_changes(target_size);
  keeps_layer_ = spared_ > (keeps_layer_ ? kLeaveLayer : kTakeLayer);
  if (!keeps_layer_) {
    layer_.reset();
    Program& stretch = draw_over_whole(stretch_, kStretchShader, world, target, target_size);
    stretch.set("world", 0);
    whole_target_.draw(0, 3);
    bind_whole(target, target_size, Layering::blended);
    return draw_list(target_size);
  }
  update_layer(std::move(changed), target_size);

  Program& over_world = draw_over_whole(over_world_, kOverWorldShader, world, target, target_size);
  over_world.set("world", 0);
  over_world.set("layer", 1);
  layer_->texture().bind(1);
  whole_target_.draw(0, 3);
  glActiveTexture(GL_TEXTURE0);
}

// Only a larger window on the software renderer uses these programs, and each takes memory of the renderer's.
Program& InterfacePass::draw_over_whole(std::optional<Program>& program, std::string_view source,
                                        const Framebuffer& world, GLuint target, glm::ivec2 target_size) {
  if (!program) program.emplace(kWholeTargetShader, source);
  bind_whole(target, target_size, Layering::under_all);
  program->use();
  program->set("target_size", Vec2(target_size));
  world.texture().bind(0);
  return *program;
}

void InterfacePass::forget_layer() {
  layer_.reset();
  keeps_layer_ = false;
  spared_ = 0;
  shown_size_ = {};
}

}  // namespace engine::gl
