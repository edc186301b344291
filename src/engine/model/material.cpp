/*
 * Reads a material's document on the first request for its path and hands out the same shared
 * object afterwards, so a change made through one holder is seen by the others.
 */
#include "engine/model/material.h"

#include "engine/content/content_store.h"
#include "engine/content/read.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Materials {
  std::map<std::string, std::shared_ptr<Material>, std::less<>> by_path;
};

}  // namespace

std::shared_ptr<Material> shared_material(std::string_view path) {
  auto& known = service<Materials>().by_path;
  if (const auto found = known.find(path); found != known.end()) return found->second;
  // A failure is not remembered, so a later call looks for the document again.
  if (!content().has_document(path)) return nullptr;
  const std::shared_ptr<const Json> document = content().document(path);
  if (!document->has("palette")) return nullptr;

  auto material = std::make_shared<Material>();
  material->path = path;
  read((*document)["palette"], material->palette);
  material->tint = read_or((*document)["tint"], material->tint);
  material->emission = read_or((*document)["emission"], material->emission);
  // Entered only once everything is read, so a read that throws leaves no half-filled material
  // behind.
  return known[material->path] = material;
}

}  // namespace engine
