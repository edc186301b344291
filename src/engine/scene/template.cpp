/*
 * Turns a JSON description into a tree of nodes in two passes. build() sets node properties, adds
 * components and descends into children, collecting every component with its unread fields;
 * apply_template() then reads those, so a field can refer to something described later. Errors
 * gain their place on the way out through at(), and instantiate_required() adds the file name
 * after discarding the node.
 */
#include "engine/scene/template.h"

#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

// Holds only references, so the description and the nodes must outlive the list of these.
struct UnreadComponent {
  Component& component;
  const ComponentType& type;
  const Json& fields;
};

// Puts the place in front of whatever goes wrong there.
template <class Work>
void at(std::string_view place, Work&& work) {
  // Nested calls build the path from the inside out: a bad "position" in the child "stand" is
  // given "position" first, then "stand".
  try {
    work();
  } catch (const ContentError& error) {
    throw ContentError(place, error.what());
  }
}

void add_components(const Json& components, Node& node, std::vector<UnreadComponent>& unread) {
  for (const auto& [key, fields] : components.members()) {
    // "Model#2" looks up "Model"; without a '#', find() gives npos and the whole key is used.
    const ComponentType* type = ComponentType::find(std::string_view(key).substr(0, key.find('#')));
    if (!type || !type->add_to) throw ContentError(key, "no such component");
    unread.push_back({type->add_to(node), *type, fields});
  }
}

void read_property(const std::string& key, const Json& value, Node& node) {
  if (key == "position") return read(value, node.position);
  if (key == "rotation") return read(value, node.euler);
  if (key == "scale") return read(value, node.scale);
  if (key == "active") return node.set_active(read_as<bool>(value));
  if (key == "tag") return read(value, node.tag);
  if (key == "layer") return read(value, node.layer);
  throw ContentError("a node has no such property");
}

void build(const Json& description, Node& node, std::vector<UnreadComponent>& unread) {
  if (!description.is_object()) throw_expected("an object", description);
  for (const Json::Member& member : description.members()) {
    // Left for after the loop, so the order of keys in the document does not matter.
    if (member.key == "components" || member.key == "children") continue;
    at(member.key, [&] { read_property(member.key, member.value, node); });
  }
  add_components(description["components"], node, unread);
  // A node's components are listed before those of its children, and their fields are read in that
  // order.
  for (const Json::Member& child : description["children"].members()) {
    at(child.key, [&] { build(child.value, node.add_child(child.key), unread); });
  }
}

void read_fields(const UnreadComponent& unread) {
  // Such a type gets everything, "enabled" included; none of the handling below applies to it.
  if (unread.type.read_whole) return unread.type.read_whole(unread.component, unread.fields);
  for (const Json::Member& member : unread.fields.members()) {
    at(member.key, [&] {
      const auto field = unread.type.fields.find(member.key);
      if (field != unread.type.fields.end()) return field->second.read(unread.component, member.value);
      // Reached only if the type has no field of its own called "enabled".
      if (member.key == "enabled") return unread.component.set_enabled(read_as<bool>(member.value));
      throw ContentError("no such field");
    });
  }
}

}  // namespace

void apply_template(const Json& description, Node& node) {
  std::vector<UnreadComponent> unread;
  build(description, node, unread);
  for (const UnreadComponent& component : unread) {
    at(component.component.node().name + ": " + component.type.name, [&] { read_fields(component); });
  }
}

Node& instantiate_required(std::string_view path, Node& parent, const std::function<void(Node&)>& prepare) {
  // Fetched before the node is added, so a failure here leaves nothing to undo. The pointer keeps
  // the document alive while unread fields refer to it.
  const std::shared_ptr<const Json> description = content().document(path);
  // "props/wheel" gives "wheel"; without a slash, npos + 1 wraps to 0 and the whole path is the
  // name.
  Node& node = parent.add_child(std::string(path.substr(path.rfind('/') + 1)));
  try {
    // Spans both the building and prepare(). On an error it has already ended when the handler
    // below runs.
    const Assembly assembly;
    apply_template(*description, node);
    if (prepare) prepare(node);
  } catch (const ContentError& error) {
    node.set_active(false);
    node.destroy();
    throw ContentError(std::string(path) + ".json", error.what());
  }
  return node;
}

Node* instantiate(std::string_view path, Node& parent, const std::function<void(Node&)>& prepare) {
  try {
    return &instantiate_required(path, parent, prepare);
  } catch (const ContentError& error) {
    log_warning(error.what());
    return nullptr;
  }
}

}  // namespace engine
