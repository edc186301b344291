/*
 * Rasterises a mesh in software, without perspective. posed_mesh gathers the parts and the
 * repainted colours into one mesh, and paint_portrait scales it to the picture and fills a Canvas
 * of finer samples, where the smallest depth wins. The model goes in first, then its swollen back
 * faces as an outline, then ink around the whole shape. resolve comes last and averages the
 * samples into pixels.
 */
#include "engine/render/portrait.h"

#include "engine/content/content_store.h"
#include "engine/content/read.h"
#include "engine/model/material.h"
#include "engine/render/atmosphere.h"

namespace engine {
namespace {

constexpr int kSamples = 2;          // along each axis of a pixel
constexpr float kInkWidth = 0.035F;  // of the picture's size
constexpr Color kInk = Color::hex(0x1B2A55);
// Marks a sample that nothing has painted. Real depths are smaller, so the first triangle to reach
// it wins.
constexpr float kEmpty = std::numeric_limits<float>::max();

void add_materials(const Json& paths, Palette& palette) {
  for (const Json& path : paths.elements()) {
    const std::shared_ptr<Material> material = shared_material(path.as_string());
    if (!material) throw_expected("the path of a material", path);
    palette.insert(material->palette.begin(), material->palette.end());
  }
}

// The models of a template's active nodes, as parts of one description.
Json models_of(const Json& node, Palette& repaint) {
  Json parts = Json::array();
  for (const auto& [name, component] : node["components"].members()) {
    if (name != "Model" && !name.starts_with("Model#")) continue;
    if (component["shading"].as_string() == "additive") continue;
    add_materials(component["materials"], repaint);
    parts.append(component);
  }
  for (const auto& [name, child] : node["children"].members()) {
    // An inactive child takes its whole subtree with it; one that doesn't say counts as active.
    // The root's own place is not read, only those of its children.
    if (!read_or(child["active"], true)) continue;
    Json& part = parts.append(models_of(child, repaint));
    part.set("at", child["position"]).set("turn", child["rotation"]).set("scale", child["scale"]);
  }
  return std::move(Json::object().set("parts", std::move(parts)));
}

// The share of daylight joins a soft step to a gentle slope: facing the light gives 0.62 + 0.19 *
// 2 = 1, facing away gives 0. The vertex colour's alpha is its glow, and at 1 the colour ignores
// the light.
Vec3 lit(const Mesh::Vertex& vertex) {
  constexpr Air kDay;
  const Vec4 color = Vec4(vertex.color) / 255.0F;
  const float facing = glm::dot(vertex.normal, glm::normalize(Vec3(0.35F, 0.65F, -0.7F)));
  const float share = 0.62F * glm::smoothstep(-0.05F, 0.3F, facing) + 0.19F * (facing + 1);
  return Vec3(color) * glm::mix(glm::mix(kDay.ambient.rgb(), kDay.light.rgb(), share) * 1.06F, Vec3(1), color.a);
}

class Canvas {
 public:
  struct Corner {
    Vec3 position;  // samples from the top left, and depth
    Vec3 color;
  };

  explicit Canvas(glm::ivec2 size) : size_(size), samples_(size_t(size.x) * size.y) {}

  // `side` is 1 for the triangles that face the viewer and -1 for the others.
  void fill(const Corner& a, const Corner& b, const Corner& c, float side) {
    const auto cross = [](Vec2 p, Vec2 q) { return p.x * q.y - p.y * q.x; };
    const Vec2 p = a.position, q = b.position, r = c.position;
    const float area = cross(q - p, r - p);
    // Written as a negation so that a NaN is turned away too, along with a zero area, which is
    // divided by below.
    if (!(area * side > 0)) return;
    const glm::ivec2 low = glm::clamp(glm::min(p, glm::min(q, r)), Vec2(0), Vec2(size_ - 1));
    const glm::ivec2 high = glm::clamp(glm::max(p, glm::max(q, r)), Vec2(0), Vec2(size_ - 1));
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 at = Vec2(x, y) + 0.5F;
        // Each weight is the part of the area opposite its corner, and they add up to 1. The signs
        // cancel, so a point inside has positive weights in triangles of either side.
        const Vec3 weight = Vec3(cross(q - at, r - at), cross(r - at, p - at), cross(p - at, q - at)) / area;
        if (weight.x < 0 || weight.y < 0 || weight.z < 0) continue;
        const float depth = glm::dot(weight, Vec3(a.position.z, b.position.z, c.position.z));
        if (depth < sample(x, y).depth)
          sample(x, y) = {a.color * weight.x + b.color * weight.y + c.color * weight.z, depth};
      }
    }
  }

  void ink_silhouette(int width) {
    // The edge is collected before any ink is laid. Inking during the scan would make new samples
    // look like part of the shape, and the ink would creep on.
    std::vector<glm::ivec2> edge;
    for (int y = 1; y + 1 < size_.y; ++y) {
      for (int x = 1; x + 1 < size_.x; ++x) {
        if (!empty(x, y) && (empty(x - 1, y) || empty(x + 1, y) || empty(x, y - 1) || empty(x, y + 1)))
          edge.emplace_back(x, y);
      }
    }
    for (const glm::ivec2 centre : edge) {
      const glm::ivec2 low = glm::max(centre - width, 0), high = glm::min(centre + width, size_ - 1);
      for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
          const glm::ivec2 off = glm::ivec2(x, y) - centre;
          // Ink fills empty samples only, in a disc: at width 3 an offset of (2, 2) is inked, as 8
          // <= 9, and (3, 1) is not. Depth 0 merely marks the sample as painted.
          if (empty(x, y) && off.x * off.x + off.y * off.y <= width * width) sample(x, y) = {kInk.rgb(), 0};
        }
      }
    }
  }

  Bitmap resolve() {
    Bitmap bitmap{size_ / kSamples};
    for (int y = 0; y < bitmap.size.y; ++y) {
      for (int x = 0; x < bitmap.size.x; ++x) {
        Vec4 sum{0};
        for (int i = 0; i < kSamples * kSamples; ++i) {
          const Sample& part = sample(x * kSamples + i % kSamples, y * kSamples + i / kSamples);
          if (part.depth != kEmpty) sum += Vec4(glm::clamp(part.color, 0.0F, 1.0F), 1);
        }
        // Dividing by all samples, empty ones too, leaves the colour multiplied by its coverage.
        // Three white samples of four give 191 in every channel.
        bitmap.at(x, y) = sum * 255.0F / float(kSamples * kSamples);
      }
    }
    return bitmap;
  }

 private:
  struct Sample {
    Vec3 color{0};
    float depth = kEmpty;
  };

  Sample& sample(int x, int y) { return samples_[size_t(y) * size_.x + x]; }
  bool empty(int x, int y) { return sample(x, y).depth == kEmpty; }

  glm::ivec2 size_;
  std::vector<Sample> samples_;
};

Mesh posed_mesh(const Json& description) {
  Palette repaint;
  add_materials(description["materials"], repaint);
  Json posed = Json::object().set("turn", description["turn"]);
  const Json& subject = description["template"];
  // A "model" wins over a "template", which may be a path or the template itself. models_of also
  // adds to the repaint palette, so it has to run before build_mesh.
  posed.edit("parts").append(
      description.has("model")
          ? description["model"]
          : models_of(subject.is_object() ? subject : *content().document(read_as<std::string>(subject)), repaint));
  return build_mesh(posed, repaint);
}

}  // namespace

Bitmap paint_portrait(const Json& description, glm::ivec2 size) {
  const Mesh mesh = posed_mesh(description);
  const Vec2 room = size * kSamples;
  const float ink = std::min(room.x, room.y) * kInkWidth;
  // The margin leaves room for the ink. A 128 pixel square has 256 samples a side and ink of 8.96,
  // so 229.12 are left, and a mesh 2 wide and 1 high is scaled by 114.56. The tiny minimum keeps a
  // flat or empty mesh from dividing by zero.
  const Vec2 fit = (room - 3 * ink) / glm::max(Vec2(mesh.high - mesh.low), Vec2(1e-6F));
  const float zoom = std::min(fit.x, fit.y) * read_or(description["zoom"], 1.0F);
  const auto placed = [&](const Mesh::Vertex& vertex, float swell) {
    const Vec3 point = (vertex.position - (mesh.low + mesh.high) / 2.0F) * zoom + vertex.swell * swell;
    // Picture rows run downwards, so y is flipped. The extra depth pushes the swollen shell behind
    // the surface it came from, so that it shows around the edges.
    return Vec3(room.x / 2 + point.x, room.y / 2 - point.y, point.z + swell * 4);
  };

  Canvas canvas(size * kSamples);
  const auto fill = [&](const std::vector<uint32_t>& triangles, float side, const auto& corner) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      canvas.fill(corner(mesh.vertices[triangles[i]]), corner(mesh.vertices[triangles[i + 1]]),
                  corner(mesh.vertices[triangles[i + 2]]), side);
    }
  };
  fill(mesh.triangles, 1, [&](const Mesh::Vertex& vertex) { return Canvas::Corner{placed(vertex, 0), lit(vertex)}; });
  fill(mesh.outlined, -1, [&](const Mesh::Vertex& vertex) {
    return Canvas::Corner{placed(vertex, ink / 3), glm::mix(kInk.rgb(), Vec3(vertex.color) / 255.0F, 0.15F)};
  });
  // Needs both fills done, since it follows the outer edge of whatever they covered.
  canvas.ink_silhouette(round_to_int(ink * 0.75F));
  return canvas.resolve();
}

}  // namespace engine
