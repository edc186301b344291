/*
 * Turns a description into a mesh and hands it to the draw queue with its look. Equal descriptions
 * share one Source, and a Source holds one mesh for each set of materials worn, so models that
 * look alike share their mesh. The mesh is built when first asked for and remembered in mesh_;
 * whatever changes the description or the materials must reset mesh_ to null, or the old shape
 * stays.
 */
#include "engine/render/model.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The running hash is passed down into children and on to the next sibling, so order and nesting
// count as well as content. std::hash may differ between programs, so the result is good for this
// run and not for saving.
uint64_t fingerprint(const Json& json, uint64_t hash = 0) {
  constexpr uint64_t kPrime = 0x100000001B3;
  const std::hash<std::string> of_text;
  hash = (hash ^ of_text(json.as_string())) * kPrime + uint64_t(json.size());
  for (const Json& element : json.elements()) hash = fingerprint(element, hash);
  for (const auto& [key, value] : json.members()) hash = fingerprint(value, (hash ^ of_text(key)) * kPrime);
  return hash;
}

}  // namespace

struct Model::Source {
  Json description;
  // Mutable so that meshes can be added to a Source that is otherwise constant.
  mutable std::map<std::string, std::shared_ptr<const Mesh>> meshes;  // by the paths of the materials worn
};

ENGINE_COMPONENT(Model) {
  type.reads_itself(&Model::describe)
      .field("shading", &Model::shading)
      .property("materials", &Model::set_materials)
      .field("tint", &Model::tint)
      .property("alpha", &Model::set_alpha)
      .field("emission", &Model::emission)
      .field("outline_width", &Model::outline_width)
      .field("shine", &Model::shine)
      .field("reflected", &Model::reflected)
      .field("bend_from", &Model::bend, &Bend::from)
      .field("bend_to", &Model::bend, &Bend::to)
      .field("bend_toward", &Model::bend, &Bend::toward)
      .field("bend", &Model::bend, &Bend::angle)
      .field("wave", &Model::bend, &Bend::wave)
      .field("wave_count", &Model::bend, &Bend::wave_count)
      .field("wave_speed", &Model::bend, &Bend::wave_speed);
}

void Model::describe(const Json& description) {
  const auto& fields = ComponentType::find("Model")->fields;
  // Names that are no fields are passed over here; build_mesh gets the whole description later.
  for (const auto& [name, value] : description.members()) {
    if (const auto field = fields.find(name); field != fields.end()) field->second.read(*this, value);
  }
  source_ = content().cached<Source>(std::to_string(fingerprint(description)), [&] { return Source{description}; });
  mesh_ = nullptr;
}

void Model::set_material(int slot, std::shared_ptr<Material> material) {
  // Setting what is already there keeps the mesh. An absent slot reads as null, so putting null
  // there does not lengthen the list.
  if (slot < 0 || material == this->material(slot)) return;
  // The slots skipped over become null, which is why every loop over materials_ checks for it.
  if (slot >= int(materials_.size())) materials_.resize(slot + 1);
  materials_[slot] = std::move(material);
  mesh_ = nullptr;
}

void Model::set_materials(const std::vector<std::string>& paths) {
  for (int slot = 0; const std::string& path : paths) {
    std::shared_ptr<Material> found = shared_material(path);
    // The slots before a missing path have already changed when this throws. A list shorter than
    // the last one leaves the later slots as they were.
    if (!found) throw ContentError(path, "there is no such material");
    set_material(slot++, std::move(found));
  }
}

std::shared_ptr<Material> Model::material(int slot) const {
  return slot >= 0 && slot < int(materials_.size()) ? materials_[slot] : nullptr;
}

Vec3 Model::bent_point(Vec3 local_point) const {
  return node().to_world(bend.apply(local_point, world().time.elapsed));
}

// One camera is enough, if it both sees the node and has a sphere of this radius around it in
// view.
bool Model::seen(float radius) const {
  const auto& cameras = stage().cameras;
  return live() && std::any_of(cameras.begin(), cameras.end(), [&](const Handle<Camera>& camera) {
           return camera && camera->sees(node()) &&
                  in_view(camera->projection_matrix() * camera->view_matrix(), node().world_position(), radius);
         });
}

const std::shared_ptr<const Mesh>& Model::mesh() const {
  if (mesh_) return mesh_;
  if (!source_) return mesh_ = std::make_shared<Mesh>();

  std::string worn;
  Palette repaint;
  for (const auto& material : materials_) {
    if (!material) continue;
    // The key joins paths with line breaks and skips empty slots. Only paths count, so materials
    // with equal paths are taken to have equal palettes.
    worn += material->path + '\n';
    // Where two materials repaint the same name, the later slot wins.
    for (const auto& [name, color] : material->palette) repaint[name] = color;
  }
  std::shared_ptr<const Mesh>& shared = source_->meshes[worn];
  try {
    if (!shared) shared = std::make_shared<Mesh>(build_mesh(source_->description, repaint));
  } catch (const ContentError& error) {
    log_warning(fmt::format("The model of {} is broken: {}", node().path(), error.what()));
    // The empty mesh is stored for all who share it, so a broken description is reported once for
    // each set of materials and not on every frame.
    shared = std::make_shared<Mesh>();
  }
  return mesh_ = shared;
}

void Model::draw(DrawQueue& queue) const {
  if (tint.a <= 0) return;
  Vec4 multiplied = tint.rgba();
  Vec3 added = emission.rgb();
  for (const auto& material : materials_) {
    if (!material) continue;
    // Alphas multiply too: a tint of 0.5 over a material of 0.5 leaves 0.25. Emissions add up
    // instead, so a black one changes nothing.
    multiplied *= material->tint.rgba();
    added += material->emission.rgb();
  }
  queue.mesh({mesh(),
              node().world_matrix(),
              {multiplied.r, multiplied.g, multiplied.b, multiplied.a},
              {added.r, added.g, added.b},
              shading,
              outline_width,
              shine,
              reflected,
              bend});
}

}  // namespace engine
