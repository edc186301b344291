// Touches, the mouse and keys. The host queues events; the next frame delivers them, in order, before anything updates.
//
// The topmost hit gets a press. The release goes to whatever got the press, and is made up when focus is lost.
// Fingers count from 0 and the mouse is negative; no mouse event is made from a touch.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace engine {

inline constexpr int kMousePointer = -1;

struct Pointer {
  int id = kMousePointer;
  Vec2 position{0};  // pixels from the bottom left
  Vec2 delta{0};     // since the previous event
  Vec2 press_position{0};
  bool dragging = false;  // a DragHandler has taken it

  bool is_mouse() const { return id < 0; }
};

// For components. A press goes to the nearest node, from the one that was hit upward, with a live PointerHandler.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void on_pointer_down(const Pointer&) {}
  virtual void on_pointer_up(const Pointer&) {}
  virtual void on_pointer_exit(const Pointer&) {}   // it left the pressed node while held
  virtual void on_pointer_click(const Pointer&) {}  // after the release, if still over the node and not dragging
};

// Found the same way. When a drag begins on another node than the pressed one, that one is released without a click.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void on_drag_begin(const Pointer&) {}
  virtual void on_drag(const Pointer&) {}
  virtual void on_drag_end(const Pointer&) {}
  virtual void on_wheel(float /*notches_up*/) {}
};

// Says what lies under a point in one layer of the screen. Only live ones are asked, highest order first.
// A class that overrides on_enable calls this one's too.
class Raycaster : public Component {
 public:
  int order = 0;

  virtual Node* hit(Vec2 screen_point) const = 0;
  // A point inside a node of this layer, for aiming a scripted touch at it.
  virtual std::optional<Vec2> aim_at(const Node& /*target*/) const { return std::nullopt; }

  void on_enable() override;
};

class Input : public Object {
 public:
  static constexpr std::string_view kBackKey = "escape";

  Input();

  // For the host. Keys have lower-case names: "a", "escape", "return", "backspace", "left", "space".
  void press(int pointer, Vec2 position);
  void move(int pointer, Vec2 position);
  void release(int pointer, Vec2 position);
  void turn_wheel(Vec2 position, float notches_up);
  void press_key(std::string name);
  void type_text(std::string text);
  void compose_text(std::string text);  // the input method's unfinished text
  void lose_focus();

  // For the game.
  float drag_threshold = 14;                                        // pixels that a press moves before it is a drag
  bool key_down(std::string_view name) const;                       // it went down in this frame
  const std::vector<Pointer>& presses() const { return presses_; }  // of this frame, whatever they hit
  const Pointer* held(int pointer) const;
  const Pointer* first_held() const;
  Event<const std::string&> on_key;
  Event<const std::string&> on_text;
  Event<const std::string&> on_composition;

  Node* hit(Vec2 position) const;
  // The node that a press there would go to.
  Node* press_target(Vec2 position) const;
  std::optional<Vec2> aim_at(const Node& target) const;

 private:
  friend class Raycaster;

  struct Contact {
    Pointer pointer;
    Handle<Node> pressed;
    Handle<Node> draggable;
    bool inside = true;
  };

  void deliver();
  void begin_contact(int pointer, Vec2 position);
  void move_contact(int pointer, Vec2 position);
  void end_contact(int pointer, bool may_click);

  std::vector<std::function<void()>> queue_;
  std::vector<Handle<Raycaster>> raycasters_;
  std::map<int, Contact> contacts_;
  std::vector<Pointer> presses_;
  std::vector<std::string> keys_;
};

// The running world's input.
Input& input();

}  // namespace engine
