/*
 * Queues what the host reports as closures and runs them in order when the world raises on_input.
 * Raycasters register themselves as they are enabled, and are asked from the top for the node
 * under a point. A press opens a contact that remembers its pressed and its draggable node; later
 * moves and the release act on that contact, and hit again only to learn whether the pointer is
 * still over the pressed node.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/world.h"

namespace engine {
namespace {

template <class Handler>
Handler* live_handler(Component& component) {
  return component.live() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Node* nearest_with(Node* node) {
  for (; node; node = node->parent()) {
    if (std::ranges::any_of(node->components(), [](const auto& c) { return live_handler<Handler>(*c); })) break;
  }
  return node;
}

// Goes by index and reads the size again each time, because a handler may change the node's
// components while it is being told. A null node hears nothing.
template <class Handler, class Argument, class Value>
void tell(Node* node, void (Handler::*message)(Argument), const Value& value) {
  for (size_t i = 0; node && i < node->components().size(); ++i) {
    if (Handler* handler = live_handler<Handler>(*node->components()[i])) (handler->*message)(value);
  }
}

// Even one that was hidden meanwhile hears of the release, or it would stay pressed for good.
void tell_released(Node* node, const Pointer& pointer) {
  for (size_t i = 0; node && i < node->components().size(); ++i) {
    if (auto* handler = dynamic_cast<PointerHandler*>(node->components()[i].get())) handler->on_pointer_up(pointer);
  }
}

std::vector<Raycaster*> live_from_the_top(const std::vector<Handle<Raycaster>>& raycasters) {
  std::vector<Raycaster*> live;
  for (const Handle<Raycaster>& raycaster : std::views::reverse(raycasters)) {
    if (raycaster && raycaster->live()) live.push_back(raycaster.get());
  }
  // Stable after the reversal, so among equal orders the one registered last comes first: A(0),
  // B(0), C(5) are asked as C, B, A.
  std::ranges::stable_sort(live, std::greater(), &Raycaster::order);
  return live;
}

}  // namespace

void Raycaster::on_enable() {
  auto& known = input().raycasters_;
  // Handles whose raycaster is gone are dropped here. One that is enabled again keeps its old
  // place, and so its rank among equals.
  std::erase(known, nullptr);
  if (std::ranges::none_of(known, [this](const auto& other) { return other == this; })) known.emplace_back(this);
}

Input::Input() { world().on_input.add(this, &Input::deliver); }

void Input::press(int pointer, Vec2 position) {
  queue_.emplace_back([=, this] { begin_contact(pointer, position); });
}

void Input::move(int pointer, Vec2 position) {
  queue_.emplace_back([=, this] { move_contact(pointer, position); });
}

void Input::release(int pointer, Vec2 position) {
  // The move goes first, so that dragging and inside are settled for the final position before
  // end_contact decides on a click.
  move(pointer, position);
  queue_.emplace_back([=, this] { end_contact(pointer, true); });
}

void Input::turn_wheel(Vec2 position, float notches_up) {
  // The hit is made at delivery, against the scene as it is then.
  queue_.emplace_back(
      [=, this] { tell(nearest_with<DragHandler>(hit(position)), &DragHandler::on_wheel, notches_up); });
}

void Input::press_key(std::string name) {
  queue_.emplace_back([name = std::move(name), this] {
    // Recorded before the event is raised, so that key_down is already true for its listeners.
    keys_.push_back(name);
    on_key.raise(name);
  });
}

void Input::type_text(std::string text) {
  queue_.emplace_back([text = std::move(text), this] { on_text.raise(text); });
}

void Input::compose_text(std::string text) {
  queue_.emplace_back([text = std::move(text), this] { on_composition.raise(text); });
}

// These releases never click. The loop ends because end_contact takes the contact out of the map
// before it tells anyone.
void Input::lose_focus() {
  queue_.emplace_back([this] {
    while (!contacts_.empty()) end_contact(contacts_.begin()->first, false);
  });
}

bool Input::key_down(std::string_view name) const { return std::ranges::find(keys_, name) != keys_.end(); }

const Pointer* Input::held(int pointer) const {
  const auto found = contacts_.find(pointer);
  return found == contacts_.end() ? nullptr : &found->second.pointer;
}

// The map is sorted by id, so a held mouse (-1) comes before finger 0.
const Pointer* Input::first_held() const { return contacts_.empty() ? nullptr : &contacts_.begin()->second.pointer; }

Node* Input::hit(Vec2 position) const {
  for (const Raycaster* raycaster : live_from_the_top(raycasters_)) {
    if (Node* node = raycaster->hit(position)) return node;
  }
  return nullptr;
}

Node* Input::press_target(Vec2 position) const { return nearest_with<PointerHandler>(hit(position)); }

std::optional<Vec2> Input::aim_at(const Node& target) const {
  for (const Raycaster* raycaster : live_from_the_top(raycasters_)) {
    if (const std::optional<Vec2> point = raycaster->aim_at(target)) return point;
  }
  return std::nullopt;
}

void Input::deliver() {
  presses_.clear();
  keys_.clear();
  // The queue is swapped out first: an event that a handler queues waits for the next delivery and
  // cannot disturb this loop.
  for (const auto& event : std::exchange(queue_, {})) event();
}

void Input::begin_contact(int pointer, Vec2 position) {
  // A second press without a release between them first ends the old contact, without a click.
  end_contact(pointer, false);
  Node* under = hit(position);
  const Contact& contact =
      contacts_[pointer] = {.pointer = {.id = pointer, .position = position, .press_position = position},
                            .pressed = nearest_with<PointerHandler>(under),
                            .draggable = nearest_with<DragHandler>(under)};
  presses_.push_back(contact.pointer);
  tell(contact.pressed.get(), &PointerHandler::on_pointer_down, contact.pointer);
}

void Input::move_contact(int pointer, Vec2 position) {
  const auto found = contacts_.find(pointer);
  // Moves of a pointer that is not held, such as a hovering mouse, are dropped here.
  if (found == contacts_.end() || found->second.pointer.position == position) return;
  Contact& contact = found->second;
  Pointer& moved = contact.pointer;
  moved.delta = position - std::exchange(moved.position, position);

  // Measured from the press, not from the last move, so slow drags count too. At a threshold of
  // 14, exactly 14 pixels is not yet a drag.
  const bool far = glm::distance(position, moved.press_position) > drag_threshold;
  // The exchange runs only when there is a live target and the distance is enough, so a drag
  // begins once. Without a draggable node, dragging stays false and a click remains possible.
  if (contact.draggable && far && !std::exchange(moved.dragging, true)) {
    if (contact.pressed != contact.draggable) tell_released(std::exchange(contact.pressed, nullptr).get(), moved);
    tell(contact.draggable.get(), &DragHandler::on_drag_begin, moved);
  }
  if (moved.dragging) tell(contact.draggable.get(), &DragHandler::on_drag, moved);

  // Worked out anew on each move: coming back over the pressed node allows the click again, and
  // leaving once more sends another exit.
  const bool was_inside = std::exchange(contact.inside, contact.pressed == press_target(position));
  if (was_inside && !contact.inside) tell(contact.pressed.get(), &PointerHandler::on_pointer_exit, moved);
}

void Input::end_contact(int pointer, bool may_click) {
  // Taken out of the map before the handlers run, so held() no longer finds it and a nested end
  // does nothing.
  const auto ended = contacts_.extract(pointer);
  if (!ended) return;
  const Contact& contact = ended.mapped();
  const bool clicks = may_click && !contact.pointer.dragging && contact.inside;
  // A made-up release counts as a drag, so that a button which acts on its release does not.
  Pointer released = contact.pointer;
  released.dragging |= !may_click;
  tell_released(contact.pressed.get(), released);
  if (clicks) tell(contact.pressed.get(), &PointerHandler::on_pointer_click, contact.pointer);
  if (contact.pointer.dragging) tell(contact.draggable.get(), &DragHandler::on_drag_end, contact.pointer);
}

Input& input() { return service<Input>(); }

}  // namespace engine
