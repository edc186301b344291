/*
 * Plays cutscenes and the credit roll in a running game and checks what reaches the screen. play()
 * instantiates the cutscene prefab, swaps in two short Korean lines and the test's cuts, and
 * starts it; the tests then send input, let time pass and read the label or the audio channels.
 * The credit test does not use play() and finds its roll in the scene.
 */
#include "cutscene/credit_controller.h"
#include "cutscene/cutscene_controller.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "support/game_test.h"

namespace reeflark {
namespace {

using enum TolvarNextScriptConditionType;

class ControllerTest : public GameTest {
 protected:
  void SetUp() override { start(); }

  void play(std::vector<TolvarCutscene_Cut> cuts) {
    controller = engine::instantiate_required("Prefab/cutscene/cutscene_06", engine::world().scene())
                     .get<TolvarCutsceneController>();
    controller->languageStaringAdapter =
        std::make_unique<StringAdapterTemporary>(R"({"a": {"kr": "안녕, 바다"}, "b": {"kr": "끝"}})");
    // Four letters per second and six characters in the first line make about a second and a half
    // of typing, well inside the five seconds the first test waits.
    controller->letterToPrintPerSecond = 4;
    controller->cuts = std::move(cuts);
    controller->startCutscene();
    ASSERT_TRUE(wait_until([&] { return !label().text().empty(); }));
  }

  void tap() {
    engine::input().press(0, {5, 5});
    engine::input().release(0, {5, 5});
    frames();
  }

  engine::Label& label() const { return *controller->cutsceneTextUI; }

  TolvarCutsceneController* controller = nullptr;
};

TEST_F(ControllerTest, ALineIsTypedByCharacterAndOnlyATapAfterItMovesOn) {
  play({{.script_code = "a"}, {.script_code = "b"}});
  EXPECT_EQ(label().visible_characters, 1);
  // One of six characters is visible here, so this tap must not be remembered and skip the line
  // once it is complete.
  tap();
  wait(5);
  EXPECT_EQ(label().text(), "안녕, 바다");
  EXPECT_EQ(label().visible_characters, 6);

  tap();
  wait(1);
  EXPECT_EQ(label().text(), "끝");
}

TEST_F(ControllerTest, AnEarlySignalIsKeptForTheCutThatWaitsAndThenUsedUp) {
  play({{.script_code = "a", .printNextScriptCondition = WaitForEvent},
        {.script_code = "b", .printNextScriptCondition = WaitForEvent}});
  // A single signal has to serve the first of two waiting cuts and then be spent: the second line
  // appears, and its panel is still open ten seconds later.
  controller->PrintNextScript();
  wait(10);
  EXPECT_EQ(label().text(), "끝");
  EXPECT_TRUE(controller->scriptPanelObject->active());
}

TEST_F(ControllerTest, ALoopPlayedTwiceKeepsOneChannelAndAnUnknownSoundOnlyWarns) {
  play({{.script_code = "a"}});
  TolvarCutsceneAudioPlayer& audio = *controller->audioPlayer;
  std::string logged;
  const engine::LogCapture log([&](engine::LogLevel, std::string_view line) { logged += line; });

  audio.Play("spell", true, true);
  wait(4);
  audio.Play("spell", true, true);
  audio.Play("kazoo", true, false);
  // The one child is channel_spell: the second Play reuses it, and kazoo adds none.
  ASSERT_EQ(audio.node().children().size(), 1);
  EXPECT_EQ(audio.node().find("channel_spell")->get<engine::AudioSource>()->volume, 0);
  EXPECT_THAT(logged, testing::HasSubstr("kazoo"));
}

TEST_F(ControllerTest, NoCreditPictureIsHiddenByTheOneBeforeIt) {
  const auto& roll = *engine::world().scene().get_in_children<TolvarCreditController>();
  engine::input().press_key("p");
  wait(7);
  // Samples fall at 7, 17, 27 seconds and so on, one per picture: at the second, the text must be
  // "01" and picture 1 the only active one.
  for (size_t i = 0; i < roll.creditImages.size(); ++i) {
    EXPECT_EQ(roll.creditText->text(), "0" + std::to_string(i));
    for (size_t other = 0; other < roll.creditImages.size(); ++other) {
      EXPECT_EQ(roll.creditImages[other]->node().active(), other == i);
    }
    wait(10);
  }
  EXPECT_FALSE(roll.screen->active());
}

}  // namespace
}  // namespace reeflark
