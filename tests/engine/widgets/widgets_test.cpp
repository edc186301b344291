/*
 * Lays out small widget trees on a test device and checks their sizes, their text and their
 * answers to touches, wheel and keys. The fixture supplies one canvas; tests hang widgets on it
 * with add(), then either call lay_out() and read extents, or send input at positions found by
 * on_screen(). Layout sizes are in canvas units but input is in screen pixels, and on the
 * fixture's screen one unit is two pixels. Many expected numbers rest on that factor.
 */
#include <fmt/format.h>

#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/text/utf8.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_input.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class WidgetsTest : public EngineTest {
 protected:
  WidgetsTest() {
    // Set before the Canvas is added, so that it starts with this screen. The node itself already
    // exists, since members are initialised before the constructor's body runs.
    device().screen_size = {720, 1280};
    canvas.add<Canvas>();
    canvas.add<CanvasRaycaster>();
  }

  static Rect& add(Node& parent, Vec2 size) {
    Rect& rect = parent.add_child("widget").add<Rect>();
    rect.size = size;
    return rect;
  }

  // Falls back to (-1, -1), a point off the screen, when the part cannot be aimed at.
  static Vec2 on_screen(const Component& part) { return input().aim_at(part.node()).value_or(Vec2(-1)); }

  // Press and release are both queued before any frame is asked for here, and equal points make it
  // a plain tap.
  void drag(Vec2 from, Vec2 to) {
    input().press(0, from);
    input().release(0, to);
    frames();
  }

  Node& canvas = world.scene().add_child("canvas");
};

TEST_F(WidgetsTest, ACanvasIsNeverSmallerThanItsReference) {
  // The smaller of the two ratios to 360 by 640 sets the scale. For 768 by 1024 these are 2.13 and
  // 1.6, so the canvas is 768 / 1.6 = 480 by 640 units: the spare room goes to the width and
  // nothing is cut off.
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
  // 100 less the fixed 30 and one gap of 10. The inactive label takes neither room nor a gap.
  EXPECT_EQ(growing.extent(), Vec2(60, 20));

  label.node().set_active(true);
  label.set_text("shrinks to fit");
  lay_out(fixed.node());
  EXPECT_EQ(fixed.extent().x, 30);
  // Now there are two gaps, so 100 - 30 - 20 leaves 50. The label takes it all, leaving none to
  // the growing child, and shrinks its text to fit.
  EXPECT_FLOAT_EQ(label.rect().extent().x, 50);
  EXPECT_FALSE(label.overflows());
  label.set_text("far too long to be read in so little room");
  EXPECT_TRUE(label.overflows());
}

TEST_F(WidgetsTest, TextNeverShrinksPastItsFloorButTakesASecondLineOrEndsInAnEllipsis) {
  constexpr std::string_view kName = "An Audience with the Duchess";
  constexpr std::string_view kJoined = "바다의 친구가 채팅에 들어왔어요";
  struct Case {
    std::string_view font, text;
    Vec2 room;
    bool wraps;
    float smallest_scale;
    std::vector<std::string> lines;  // empty where only the properties below are checked
  };
  // Eleven characters in the second case break six and five, and not as many as fit followed by
  // the rest.
  const Case cases[] = {
      // Lines of even length, in place of a letter and a comma alone on the last.
      {"ch", "青竹钓竿", {32, 40}, true, 0.6F, {"青竹", "钓竿"}},
      {"ch", "在时间结束前连续点击，", {100, 40}, true, 0.6F, {"在时间结束前", "连续点击，"}},
      // A loanword in katakana stays whole.
      {"jp",
       "20分の間ゴールドと経験値を50%アップしますか？",
       {120, 40},
       true,
       0.6F,
       {"20分の間ゴールド", "と経験値を50%", "アップしますか？"}},
      {"kr", kName, {60, 30}, false, 0.6F, {}},
      {"kr", kName, {60, 13}, false, 0.6F, {}},
      {"kr", kJoined, {80, 14}, false, 1, {}},
  };
  for (const Case& test : cases) {
    auto& label = add(canvas, test.room).node().add<Label>();
    label.set_font(fmt::format("Fonts & Materials/{}", test.font));
    label.font_size = 10;
    // With a font size of 10 this puts the floor at a scale of 0.7, above the 0.6 that
    // smallest_scale would allow, so the stricter of the two limits has to win.
    label.smallest_size = 7;
    label.smallest_scale = test.smallest_scale;
    label.wraps = test.wraps;
    label.set_text(test.text);
    lay_out(label.node());
    const std::vector<std::string> lines = label.lines_shown();
    if (!test.lines.empty()) EXPECT_EQ(lines, test.lines) << test.text;
    EXPECT_FALSE(label.overflows()) << test.text;
    EXPECT_GE(label.scale_shown() * label.font_size, 7 - 1e-3F) << test.text;

    // What is cut short ends in an ellipsis after a whole character; the rest is the whole text.
    std::string shown = fmt::format("{}", fmt::join(lines, test.font == "ch" || test.font == "jp" ? "" : " "));
    // Lines were joined with a space for Korean fonts, because a break there replaces the space,
    // and with nothing for Chinese and Japanese. Only then can the result be compared with the
    // source text.
    if (shown.ends_with("\u2026")) {
      shown.resize(shown.size() - std::string_view("\u2026").size());
      EXPECT_TRUE(test.text.starts_with(shown)) << shown;
      EXPECT_LT(shown.size(), test.text.size());
    } else {
      EXPECT_EQ(shown, test.text);
    }
    // The room 30 high gets a second line although wraps is false; the rooms 13 and 14 high have
    // to make do with one.
    EXPECT_EQ(lines.size() > 1, test.room.y >= 30 || test.wraps) << test.text;
  }
}

TEST_F(WidgetsTest, AWrappingLabelAsksForItsWidestLineWithinEachWidthThatBoundsIt) {
  auto& label = add(canvas, {0, 0}).node().add<Label>();
  label.font_size = 10;
  label.wraps = true;
  label.set_text("a line that has to wrap in a narrow room");
  const auto asked = [&](float widest) {
    label.widest = widest;
    return label.content_width();
  };
  const float narrow = asked(60), wide = asked(150);
  EXPECT_LE(narrow, 60);
  EXPECT_GT(wide, narrow);
  EXPECT_LE(wide, 150);
  // Asking for 60 again after 150 has to give the first answer, so a width measured under one
  // bound must not be returned for another. The new text below must likewise displace the old
  // measurement.
  EXPECT_EQ(asked(60), narrow);
  label.set_text("a shorter line");
  EXPECT_LT(asked(150), wide);
}

TEST_F(WidgetsTest, TheTopmostTouchableIsHitUnlessClippedOrShutOut) {
  Rect& below = add(canvas, {200, 200});
  Rect& frame = add(canvas, {20, 20});
  Rect& above = add(frame.node(), {100, 100});
  below.touchable = above.touchable = true;
  // 60 pixels are 30 units: outside the frame, which reaches 10 from its middle, but inside its
  // child, which reaches 50.
  const Vec2 middle = on_screen(frame), beside = middle + Vec2(60, 0);
  EXPECT_EQ(input().hit(beside), &above.node());

  frame.clips = true;
  EXPECT_EQ(input().hit(beside), &below.node());
  EXPECT_EQ(input().hit(middle), &above.node());
  // The steps build on each other. Shutting the group out lets the touch fall through to the
  // widget below, and scaling that one to zero leaves nothing to hit.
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
  // 100 units at a scale of 0.01 are 1 wide in the world, so around x = 1 the sign ends at 1.5,
  // between the two points tried.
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
  // Six rows of 50 in a view of 100 leave 200 units to scroll. The drag of 100 pixels is 50 units,
  // a quarter of that, and position counts down from 1 at the top.
  EXPECT_FLOAT_EQ(view.position(), 0.75F);
  input().turn_wheel(middle, 100);
  frames();
  EXPECT_EQ(view.position(), 1);
  drag(middle, middle - Vec2(0, 90));
  frames(30);
  // Pulled past its top, the list needs the frames above to spring back. The first row's middle is
  // then 25 units, or 50 pixels, above the view's.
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
  // The value set by code is not told. The press at the middle gives 0.5, and the release far
  // beyond the right end is held at 1.
  EXPECT_THAT(told, testing::ElementsAre(0.5F, 1));
}

TEST_F(WidgetsTest, AFieldEditsByCharactersAndKeepsAnUnfinishedSyllable) {
  auto& field = add(canvas, {100, 20}).node().add<TextInput>();
  field.character_limit = 4;
  std::string ended;
  field.on_end_edit.add(field, [&](const std::string& text) { ended = text; });
  drag(on_screen(field), on_screen(field));
  EXPECT_TRUE(device().text_input);

  // Four characters fit, beginning with 魚, < and é. The first backspace takes the fourth, left
  // steps before é, and the second backspace takes the <.
  input().type_text("魚<é\nxyz");
  for (const char* key : {"backspace", "left", "backspace"}) input().press_key(key);
  input().compose_text("바");
  // While a syllable is being composed this key must leave the text alone, or 魚 would go. The tap
  // outside the field then commits the syllable.
  input().press_key("backspace");
  drag({1, 1}, {1, 1});
  EXPECT_EQ(ended, "魚바é");
  EXPECT_FALSE(device().text_input);
}

}  // namespace
}  // namespace engine
