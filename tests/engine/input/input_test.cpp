/*
 * Feeds presses and releases to the input and checks which component hears what once a frame has
 * run. Raycasters on the scene decide what lies under a point, and each pressable writes the calls
 * it gets into a string, so their order is checked too.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace engine {
namespace {

// Everything left of `edge` is the target.
struct Strip : Raycaster {
  Strip(Node& hit_node, float hit_edge) : target(hit_node), edge(hit_edge) {}
  Node* hit(Vec2 point) const override { return point.x < edge ? &target : nullptr; }
  // Held by reference, so the node must outlive the strip.
  Node& target;
  float edge;
};

struct Pressable : Component, PointerHandler {
  void on_pointer_down(const Pointer&) override { heard += "down "; }
  void on_pointer_up(const Pointer&) override { heard += "up "; }
  void on_pointer_exit(const Pointer&) override { heard += "exit "; }
  void on_pointer_click(const Pointer&) override { heard += "click "; }
  std::string heard;
};

struct Draggable : Component, DragHandler {
  void on_drag(const Pointer& pointer) override { dragged += pointer.delta.y; }
  float dragged = 0;
};

class Pointers : public EngineTest {
 protected:
  Pointers() {
    // Both strips contain x = 50. The higher order puts the button on top there, while from x =
    // 100 on only the sea is hit.
    world.scene().add<Strip>(button.node(), 100).order = 1;
    world.scene().add<Strip>(sea.node(), 1000);
    input().press(0, {50, 0});
  }

  Node& list = world.scene().add_child("list");
  Pressable& button = list.add_child("button").add<Pressable>();
  Pressable& sea = world.scene().add_child("sea").add<Pressable>();
};

TEST_F(Pointers, TheTopmostHitGetsAClickWhoseEdgesShareAFrame) {
  // The press is from the fixture and no frame has run since, so one frame has to deliver both
  // edges.
  input().release(0, {50, 0});
  frames();
  EXPECT_EQ(button.heard, "down up click ");
  EXPECT_EQ(sea.heard, "");
}

TEST_F(Pointers, TheReleaseGoesToWhatGotThePress) {
  // x = 500 is over the sea, but the press belongs to the button, which gets the exit and the
  // release and no click.
  input().release(0, {500, 0});
  frames();
  EXPECT_EQ(button.heard, "down exit up ");
  EXPECT_EQ(sea.heard, "");
}

TEST_F(Pointers, LosingFocusReleasesEveryFingerWithoutAClick) {
  input().press(1, {500, 0});
  input().lose_focus();
  frames();
  EXPECT_EQ(button.heard, "down up ");
  EXPECT_EQ(sea.heard, "down up ");
}

TEST_F(Pointers, DraggingAListLetsGoOfItsButton) {
  // The list is the button's parent. The finger stays within the button's strip, so it is the drag
  // that takes the click away.
  const Draggable& scroll = list.add<Draggable>();
  input().release(0, {50, 200});
  frames();
  EXPECT_EQ(button.heard, "down up ");
  EXPECT_EQ(scroll.dragged, 200);
}

}  // namespace
}  // namespace engine
