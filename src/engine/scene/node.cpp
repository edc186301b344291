/*
 * Builds and changes the tree of nodes, and tells components when a change makes them live or not.
 * A new component settles at once, or waits in the open Assembly until the outermost one closes.
 * Activity is stored on each node, so a change of flag or parent is spread down the tree first,
 * and only then are the affected components settled. Destroying a node just marks and queues it;
 * the searches skip marked nodes from then on.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

Assembly::Assembly()
    : outer_(std::exchange(world().assembly_, this)), exceptions_at_start_(std::uncaught_exceptions()) {}

Assembly::~Assembly() noexcept(false) {
  // Restored before anything wakes: a component added during a wake then settles by itself and
  // does not grow the list that release is walking.
  world().assembly_ = outer_;
  // What is half built never wakes.
  if (std::uncaught_exceptions() > exceptions_at_start_) return;
  if (outer_) {
    // Appended behind what the outer one already holds, which keeps the order of adding.
    outer_->added_.insert(outer_->added_.end(), added_.begin(), added_.end());
    return;
  }
  Node::release(added_);
}

// Each child takes itself off children_ as it dies, which is what ends the first loop. Components
// go from last to first.
Node::~Node() {
  while (!children_.empty()) delete children_.back();
  while (!components_.empty()) {
    // Taken off the list before it dies, so a destructor that searches this node does not find it.
    const std::unique_ptr<Component> last = std::move(components_.back());
    components_.pop_back();
  }
  if (parent_) std::erase(parent_->children_, this);
}

void Node::attach(std::unique_ptr<Component> component, uint8_t phases) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  added.phases_ = phases;
  // held_ stays true here, so settle does nothing for the component until release clears it.
  if (Assembly* assembly = world().assembly_) {
    assembly->added_.emplace_back(&added);
    return;
  }
  added.held_ = false;
  added.settle();
}

void Node::release(const std::vector<Handle<Component>>& components) {
  // All are let go before the first wakes, so a wake that switches a later one has its effect at
  // once. The handles are tested again below, since a wake may have ended one.
  for (const auto& component : components) {
    if (component) component->held_ = false;
  }
  for (const auto& component : components) {
    if (component) component->settle();
  }
}

void Node::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  update_active();
}

// Every flag changes before any component hears of it, so that each sees the whole tree as it now is.
void Node::update_active() {
  std::vector<Component*> affected;
  spread_active(affected);
  // Routines stop before the first on_disable. If the node's state did not change, the list is
  // empty and nothing happens.
  if (!active_) std::ranges::for_each(affected, &Component::stop_routines);
  std::ranges::for_each(affected, &Component::settle);
}

void Node::spread_active(std::vector<Component*>& affected) {
  const bool now = active_self_ && (!parent_ || parent_->active_);
  // Nothing below can change if this node does not. A child whose own flag is off stays off when
  // its parent is activated, and its branch is not walked.
  if (now == active_) return;
  active_ = now;
  for (const auto& component : components_) affected.push_back(component.get());
  for (Node* child : children_) child->spread_active(affected);
}

void Node::set_layer_recursively(int new_layer) {
  layer = new_layer;
  for (Node* child : children_) child->set_layer_recursively(new_layer);
}

Node& Node::add_child(std::string child_name, bool active) {
  Node* child = children_.emplace_back(new Node(std::move(child_name)));
  child->parent_ = this;
  child->layer = layer;
  child->active_self_ = active;
  // Set directly, as there are no components to tell yet.
  child->active_ = active && active_;
  return *child;
}

void Node::set_parent(Node& new_parent, bool keep_world_position) {
  if (parent_ == &new_parent) return;
  // This also turns away the root of the tree, since each node in it is within the root, so
  // parent_ is not null below.
  if (new_parent.is_within(*this)) return log_error("cannot put " + path() + " inside itself");
  // Read while the old parent still applies. Only position and angles are kept: under a parent of
  // another scale the node's size in the world changes.
  const Vec3 point = world_position();
  const Vec3 angles = world_euler();
  std::erase(parent_->children_, this);
  parent_ = &new_parent;
  parent_->children_.push_back(this);
  if (keep_world_position) {
    set_world_position(point);
    set_world_euler(angles);
  }
  // Comes last, so that on_enable finds the node in its final place.
  update_active();
}

int Node::sibling_index() const {
  return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Node::set_sibling_index(int index) {
  if (!parent_) return;
  std::vector<Node*>& siblings = parent_->children_;
  // The index is the place after the move. Of a, b, c, moving a to 2 first leaves b, c and then
  // inserts at the end: b, c, a.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
}

void Node::move_to_last() { set_sibling_index(std::numeric_limits<int>::max()); }

bool Node::is_within(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

Node* Node::find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view step = path.substr(0, path.find('/'));
  // "deck/mast" gives "deck" and "mast". The last step has no slash, so min keeps the start at its
  // length and rest is empty, which ends the search at that child.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == ".") return find(rest);
  if (step == "..") return parent_ ? parent_->find(rest) : nullptr;
  // Only the first child of that name is followed; a later one is not tried if the rest of the
  // path fails.
  const auto child = std::ranges::find_if(children_, [&](Node* node) { return node->name == step && !node->doomed_; });
  return child == children_.end() ? nullptr : (*child)->find(rest);
}

// Searches depth first, so a deep match under an early child comes before a direct child further
// on. A doomed child hides its whole branch.
Node* Node::find_descendant(std::string_view descendant_name) {
  for (Node* child : children_) {
    if (child->doomed_) continue;
    if (Node* found = child->name == descendant_name ? child : child->find_descendant(descendant_name)) return found;
  }
  return nullptr;
}

Node* Node::find_tagged(std::string_view wanted_tag) {
  if (!active_ || doomed_) return nullptr;
  if (tag == wanted_tag) return this;
  for (Node* child : children_) {
    if (Node* found = child->find_tagged(wanted_tag)) return found;
  }
  return nullptr;
}

// For root, scene, deck, mast, the path of mast is "deck/mast" and that of scene is just its name.
std::string Node::path() const {
  // The root and the scene's own node are left out.
  const bool at_top = !parent_ || !parent_->parent_ || !parent_->parent_->parent_;
  return at_top ? name : parent_->path() + '/' + name;
}

void Node::destroy() {
  if (!std::exchange(doomed_, true)) world().doomed_nodes_.emplace_back(this);
}

}  // namespace engine
