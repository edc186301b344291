/*
 * Fills and searches the table that links names and C++ types to component descriptions. Each
 * ENGINE_COMPONENT declares its class while static objects are initialised; send later goes from a
 * component's exact type to its description and calls the method found there.
 */
#include "engine/scene/registry.h"

#include <unordered_map>

#include "engine/base/log.h"
#include "engine/content/content_store.h"

namespace engine {
namespace {

struct Registry {
  // A map does not move its entries as it grows, so the pointers in by_type and the references
  // held by Describe stay valid.
  std::map<std::string, ComponentType, std::less<>> by_name;
  std::unordered_map<std::type_index, const ComponentType*> by_type;
};

Registry& registry() {
  // Made on first use, because the order in which source files initialise their statics is not
  // fixed.
  static Registry types;
  return types;
}

}  // namespace

ComponentType& ComponentType::declare(std::string_view name, std::type_index type) {
  ComponentType& declared = registry().by_name[std::string(name)];
  declared.name = name;
  registry().by_type[type] = &declared;
  return declared;
}

const ComponentType* ComponentType::find(std::string_view name) {
  const auto found = registry().by_name.find(name);
  return found == registry().by_name.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::of(const Component& component) {
  const auto found = registry().by_type.find(typeid(component));
  return found == registry().by_type.end() ? nullptr : found->second;
}

bool send(Node& node, std::string_view method, const Json& argument) {
  bool received = false;
  // The count is taken beforehand, so components that a method adds are not called. Indexing
  // survives the list being reallocated.
  for (size_t i = 0, count = node.components().size(); i < count; ++i) {
    Component& component = *node.components()[i];
    const ComponentType* type = ComponentType::of(component);
    if (!type) continue;
    const auto found = type->methods.find(method);
    if (found == type->methods.end()) continue;
    // Set before the call: a method that rejects its argument still counts as found, and the
    // remaining components get their turn.
    received = true;
    try {
      found->second(component, argument);
    } catch (const ContentError& error) {
      log_warning(node.path() + ": " + found->first + ": " + error.what());
    }
  }
  return received;
}

Node& detail::node_at(Node& from, const Json& path) {
  Node* node = path.is_text() ? from.find(path.as_string()) : nullptr;
  if (!node) throw_expected("the path of a node", path);
  return *node;
}

}  // namespace engine
