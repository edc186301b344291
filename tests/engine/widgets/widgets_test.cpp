#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_input.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class WidgetsTest : public EngineTest {
 protected:
  WidgetsTest() {
    device().screen_size = {720, 1280};
    canvas.add<Canvas>();
    canvas.add<CanvasRaycaster>();
  }

  static Rect& add(Node& parent, Vec2 size) {
    Rect& rect = parent.add_child("widget").add<Rect>();
    rect.size = size;
    return rect;
  }

  static Vec2 on_screen(const Component& part) { return input().aim_at(part.node()).value_or(Vec2(-1)); }

  void drag(Vec2 from, Vec2 to) {
    input().press(0, from);
    input().release(0, to);
    frames();
  }

  Node& canvas = world.scene().add_child("canvas");
};

TEST_F(WidgetsTest, ACanvasIsNeverSmallerThanItsReference) {
  for (const auto& [screen, units] :
       {std::pair<glm::ivec2, Vec2>{{540, 960}, {360, 640}}, {{360, 800}, {360, 800}}, {{768, 1024}, {480, 640}}}) {
    device().screen_size = screen;
    lay_out(canvas);
    EXPECT_LT(glm::distance(Rect::of(canvas)->extent(), units), 0.01F);
  }
}

TEST_F(WidgetsTest, ARowSharesItsRoomAmongActiveChildrenAndTextGivesWay) {
  Node& row = add(canvas, {100, 20}).node();
  auto& stack = row.add<Stack>();
  stack.axis = Axis::horizontal;
  stack.gap = 10;
  const Rect& fixed = add(row, {30, 0});
  Rect& growing = add(row, {0, 0});
  growing.grow = 1;
  auto& label = row.add_child("label", false).add<Label>();
  lay_out(fixed.node());
  EXPECT_EQ(growing.extent(), Vec2(60, 20));

  label.node().set_active(true);
  label.set_text("shrinks to fit");
  lay_out(fixed.node());
  EXPECT_EQ(fixed.extent().x, 30);
  EXPECT_FLOAT_EQ(label.rect().extent().x, 50);
  EXPECT_FALSE(label.overflows());
  label.set_text("far too long to be read in so little room");
  EXPECT_TRUE(label.overflows());
}

TEST_F(WidgetsTest, TheTopmostTouchableIsHitUnlessClippedOrShutOut) {
  Rect& below = add(canvas, {200, 200});
  Rect& frame = add(canvas, {20, 20});
  Rect& above = add(frame.node(), {100, 100});
  below.touchable = above.touchable = true;
  const Vec2 middle = on_screen(frame), beside = middle + Vec2(60, 0);
  EXPECT_EQ(input().hit(beside), &above.node());

  frame.clips = true;
  EXPECT_EQ(input().hit(beside), &below.node());
  EXPECT_EQ(input().hit(middle), &above.node());
  frame.node().add<Group>().takes_touches = false;
  EXPECT_EQ(input().hit(middle), &below.node());
  below.node().scale = Vec3(0);
  EXPECT_EQ(input().hit(middle), nullptr);
}

TEST_F(WidgetsTest, AWorldCanvasIsTouchedWhereItsCameraSeesIt) {
  auto& camera = world.scene().add_child("camera").add<Camera>();
  camera.node().position = {0, 1, -10};
  Rect& sign = add(world.scene(), {100, 50});
  sign.touchable = true;
  sign.node().position = {1, 2, 3};
  sign.node().scale = Vec3(0.01F);
  {
    const Assembly assembly;
    sign.node().add<Canvas>().space = Canvas::Space::world;
    sign.node().add<CanvasRaycaster>();
  }
  EXPECT_EQ(input().hit(camera.world_to_screen({1.45F, 2, 3})), &sign.node());
  EXPECT_EQ(input().hit(camera.world_to_screen({1.55F, 2, 3})), nullptr);
}

TEST_F(WidgetsTest, AListFollowsDragsAndTheWheelAndSettlesInsideItsEnds) {
  auto& view = add(canvas, {100, 100}).node().add<ScrollView>();
  Node& content = add(view.node(), {0, 0}).node();
  content.add<Stack>();
  for (int i = 0; i < 6; ++i) add(content, {0, 50});
  Node& last = *content.children().back();
  const Vec2 middle = on_screen(view);
  EXPECT_FALSE(input().aim_at(last));

  drag(middle, middle + Vec2(0, 100));
  EXPECT_FLOAT_EQ(view.position(), 0.75F);
  input().turn_wheel(middle, 100);
  frames();
  EXPECT_EQ(view.position(), 1);
  drag(middle, middle - Vec2(0, 90));
  frames(30);
  EXPECT_EQ(input().aim_at(*content.children().front()), middle + Vec2(0, 50));
  view.reveal(last);
  EXPECT_NEAR(view.position(), 0, 0.001F);
}

TEST_F(WidgetsTest, ASliderTellsOnlyOfThePlayersChanges) {
  auto& slider = add(canvas, {100, 20}).node().add<Slider>();
  std::vector<float> told;
  slider.on_change.add(slider, [&](float value) { told.push_back(value); });
  slider.set_value(0.1F);
  drag(on_screen(slider), {5000, 0});
  EXPECT_THAT(told, testing::ElementsAre(0.5F, 1));
}

TEST_F(WidgetsTest, AFieldEditsByCharactersAndKeepsAnUnfinishedSyllable) {
  auto& field = add(canvas, {100, 20}).node().add<TextInput>();
  field.character_limit = 4;
  std::string ended;
  field.on_end_edit.add(field, [&](const std::string& text) { ended = text; });
  drag(on_screen(field), on_screen(field));
  EXPECT_TRUE(device().text_input);

  input().type_text("魚<é\nxyz");
  for (const char* key : {"backspace", "left", "backspace"}) input().press_key(key);
  input().compose_text("바");
  input().press_key("backspace");
  drag({1, 1}, {1, 1});
  EXPECT_EQ(ended, "魚바é");
  EXPECT_FALSE(device().text_input);
}

}  // namespace
}  // namespace engine
