// A named object in the scene's tree, with a transform, ordered children and components.
// It is active when its own flag and those of all its ancestors are set. Destruction waits for the frame's end.
// Euler angles are kept as set, and a scale may be 0.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// The component as a T, or null. A final class matches only its exact type, which a comparison of types tells for a
// fraction of what a dynamic cast costs, and the scene is searched for components every frame.
template <class T>
T* component_as(Component* component) {
  if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
    return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

// While one is open, added components do not wake; they do, in the order added, when it closes. Open one to set fields
// or wire components together first. Without one, a component on an active node wakes inside Node::add.
// One that is opened inside another leaves the waking to the outer.
class Assembly {
 public:
  Assembly();
  Assembly(const Assembly&) = delete;
  Assembly& operator=(const Assembly&) = delete;
  ~Assembly() noexcept(false);

 private:
  friend class Node;

  std::vector<Handle<Component>> added_;
  Assembly* outer_;
  int exceptions_at_start_;
};

enum class Inactive { skip, include };

class Node : public Object {
 public:
  ~Node() override;

  std::string name;
  std::string tag;

  // Local to the parent.
  Vec3 position{0};
  Vec3 euler{0};
  Vec3 scale{1};

  Mat4 local_matrix() const;
  Mat4 world_matrix() const;
  Vec3 world_position() const;
  void set_world_position(Vec3 point);
  Vec3 world_euler() const;
  void set_world_euler(Vec3 angles);
  Vec3 to_world(Vec3 local_point) const;
  Vec3 to_local(Vec3 world_point) const;
  // The turn that `euler` gives, as rotation_matrix works it out.
  const glm::mat3& rotation() const;

  // 0..31; cameras choose what they see by layer. A new child starts on its parent's layer.
  int layer = 0;
  void set_layer_recursively(int new_layer);

  bool active_self() const { return active_self_; }
  bool active() const { return active_; }
  void set_active(bool active);

  Node* parent() const { return parent_; }
  // Copy the list before a walk that may add, move or reorder children.
  const std::vector<Node*>& children() const { return children_; }
  Node& add_child(std::string child_name, bool active = true);
  void set_parent(Node& new_parent, bool keep_world_position = false);
  int sibling_index() const;
  void set_sibling_index(int index);
  void move_to_last();
  bool is_within(const Node& ancestor) const;  // itself counts

  // By a path such as "deck/mast"; ".." is the parent, and "." or "" this node. Inactive nodes are found too.
  Node* find(std::string_view path);
  Node* find_descendant(std::string_view descendant_name);
  Node* find_tagged(std::string_view wanted_tag);  // active nodes only, itself included
  std::string path() const;

  void destroy();
  bool doomed() const { return doomed_; }

  template <class T, class... Args>
  T& add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    attach(std::unique_ptr<Component>(component), overridden_phases<T>());
    return *component;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // T may be any base class or interface of a component.
  template <class T>
  T* get() const {
    for (const auto& component : components_) {
      if (T* match = component_as<T>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& get_or_add() {
    T* found = get<T>();
    return found ? *found : add<T>();
  }

  // These three look at this node first.
  template <class T>
  T* get_in_parents() const {
    T* found = get<T>();
    return found || !parent_ ? found : parent_->get_in_parents<T>();
  }

  template <class T>
  T* get_in_children(Inactive inactive = Inactive::skip) const {
    T* found = get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) {
      if (children_[i]->counts(inactive)) found = children_[i]->get_in_children<T>(inactive);
    }
    return found;
  }

  template <class T>
  std::vector<T*> all_in_children(Inactive inactive = Inactive::skip) const {
    std::vector<T*> found;
    collect(found, inactive);
    return found;
  }

 private:
  friend class Assembly;
  friend class World;

  explicit Node(std::string node_name) : name(std::move(node_name)) {}

  void attach(std::unique_ptr<Component> component, uint8_t phases);
  void update_active();
  void spread_active(std::vector<Component*>& affected);
  static void release(const std::vector<Handle<Component>>& components);
  bool counts(Inactive inactive) const { return active_self_ || inactive == Inactive::include; }

  template <class T>
  void collect(std::vector<T*>& found, Inactive inactive) const {
    for (const auto& component : components_) {
      if (T* match = component_as<T>(component.get())) found.push_back(match);
    }
    for (const Node* child : children_) {
      if (child->counts(inactive)) child->collect(found, inactive);
    }
  }

  Node* parent_ = nullptr;
  // Transforms are asked for far more often than a node turns, and each turn costs three sines and three cosines; the
  // matrix is kept with the very angles, to the bit, that it was worked out for.
  mutable Vec3 rotation_of_{0};
  mutable glm::mat3 rotation_{1};
  std::vector<Node*> children_;  // owned
  std::vector<std::unique_ptr<Component>> components_;
  bool active_self_ = true;
  bool active_ = true;
  bool doomed_ = false;
};

}  // namespace engine
