/*
 * Drives a story scene through nested coroutines: startCutscene launches IE_Cutscene, which awaits
 * IE_Cut for each cut in order, and IE_Cut awaits IE_Type for the words and IE_Wait_For for the
 * condition to go on. The methods registered below let events steer it from outside. The
 * printNextScript flag links the two sides: PrintNextScript sets it, and a cut that waits for an
 * event uses it up. The animator's speed is switched between 0 and 1 to hold the timeline or let
 * it run.
 */
#include "cutscene/cutscene_controller.h"

#include <algorithm>

#include "cutscene/player_cutscene.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace reeflark {

ENGINE_COMPONENT(TolvarCutsceneController) {
  using C = TolvarCutsceneController;
  type.field("screenFader", &C::screenFader).field("audioPlayer", &C::audioPlayer).field("cuts", &C::cuts);
  type.field("letterboxBottom", &C::letterboxBottom).field("letterboxTop", &C::letterboxTop);
  type.field("letterboxSpawnTime", &C::letterboxSpawnTime).field("letterToPrintPerSecond", &C::letterToPrintPerSecond);
  type.field("cutsceneEventObject", &C::cutsceneEventObject).field("scriptPanelObject", &C::scriptPanelObject);
  type.field("cutscenePortraitUI", &C::cutscenePortraitUI).field("cutsceneTextUI", &C::cutsceneTextUI);
  type.field("tapHint", &C::tapHint);
  type.method("startCutscene", &C::startCutscene).method("PrintNextScript", &C::PrintNextScript);
  type.method("pauseAndPrintNextScript", &C::pauseAndPrintNextScript).method("clearScriptUI", &C::clearScriptUI);
  type.method("activateScriptUIs", &C::activateScriptUIs).method("inactivateScriptUIs", &C::inactivateScriptUIs);
}

namespace {

constexpr float kFadeTime = 2;
constexpr float kBreath = 0.15F;

int count_letters(std::string_view utf8) {
  // Counts every byte except UTF-8 continuation bytes, whose top two bits are 10. An "é", stored
  // as C3 A9, therefore counts once.
  return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

void TolvarCutsceneController::set_animation_speed(float speed) {
  // A node without an animator is allowed; the call then does nothing.
  if (auto* animator = node().get<engine::Animator>()) animator->speed = speed;
}

void TolvarCutsceneController::startCutscene() {
  // Ends a scene already in progress, so that two never type into the same label. The event is
  // raised before the new routine is started.
  stop_routines();
  onCutsceneStarted.raise();
  start_routine(IE_Cutscene());
}

void TolvarCutsceneController::pauseAndPrintNextScript() {
  set_animation_speed(0);
  PrintNextScript();
}

void TolvarCutsceneController::activateScriptUIs() { cutsceneTextUI->node().set_active(true); }
void TolvarCutsceneController::inactivateScriptUIs() { cutsceneTextUI->node().set_active(false); }

void TolvarCutsceneController::clearScriptUI() {
  cutscenePortraitUI->node().set_active(false);
  cutsceneTextUI->set_text("");
}

engine::Routine TolvarCutsceneController::IE_Cutscene() {
  // The timeline has been held at speed 0 since wake, and starts together with the fade-in.
  set_animation_speed(1);
  screenFader->fadeIn(kFadeTime);
  co_await screenFader->IE_Wait();

  scriptPanelObject->set_active(false);
  letterboxBottom->showLetterbox(letterboxSpawnTime);
  letterboxTop->showLetterbox(letterboxSpawnTime);
  // Both bars slide in routines of their own, so this waits out the time they were given before
  // any words appear.
  co_await engine::seconds(letterboxSpawnTime);

  scriptPanelObject->set_active(true);
  // No frame passes between showing the panel and clearing it, so the portrait and words of an
  // earlier run are not seen.
  clearScriptUI();
  activateScriptUIs();
  for (const TolvarCutscene_Cut& cut : cuts) co_await IE_Cut(cut);

  letterboxBottom->hideLetterbox(letterboxSpawnTime);
  letterboxTop->hideLetterbox(letterboxSpawnTime);
  scriptPanelObject->set_active(false);
  audioPlayer->fadeOutAll();
  screenFader->fadeOut(kFadeTime);
  // The game is handed back only when the black sheet has fully closed.
  co_await screenFader->IE_Wait();
  player_cutscene::finish_scene();
}

// The cut is taken by value, so the coroutine keeps its own copy across every suspension.
engine::Routine TolvarCutsceneController::IE_Cut(TolvarCutscene_Cut cut) {
  if (cut.resume_animator) set_animation_speed(1);
  co_await engine::seconds(kBreath);
  for (const engine::Call& call : cut.eventBeforeScript) call.make(node());
  co_await IE_Type(cut);
  for (const engine::Call& call : cut.eventAfterScript) call.make(node());
  // Moves on to a new frame before the wait begins, so input is not examined in the frame in which
  // the typing ended.
  co_await engine::next_frame();
  co_await IE_Wait_For(cut.printNextScriptCondition);
  co_await engine::seconds(kBreath);
}

engine::Routine TolvarCutsceneController::IE_Type(TolvarCutscene_Cut cut) {
  cutscenePortraitUI->sprite = cut.portraitSprite;
  cutscenePortraitUI->node().set_active(!cut.portraitSprite.empty());
  // A cut without words still changes the portrait, but leaves the previous text in the label.
  if (cut.script_code.empty()) co_return;

  // The whole line is laid out from the start, so that no word jumps to the next row while it is typed.
  const std::string line = languageStaringAdapter->get_language(cut.script_code);
  // At 4 letters a second and a scriptSpeed of 2 this is 1 / 8, or 0.125 seconds a letter.
  const float interval = 1 / (letterToPrintPerSecond * cut.scriptSpeed);
  float timer = 0;
  for (int shown = 0, letters = count_letters(line); shown < letters;) {
    // At most one letter is added per frame, and time beyond the interval is dropped. The first
    // letter comes after a full interval, and until then the label keeps its previous text.
    if (timer >= interval) {
      timer = 0;
      cutsceneTextUI->set_text(line);
      cutsceneTextUI->visible_characters = ++shown;
    }
    timer += engine::delta_time();
    co_await engine::next_frame();
  }
}

// ScriptFinished matches neither branch and returns at once. For WaitForEvent, the exchange clears
// the flag as it reads it, so one signal releases one cut; several signals sent before the wait
// count as one.
engine::Routine TolvarCutsceneController::IE_Wait_For(TolvarNextScriptConditionType condition) {
  if (condition == TolvarNextScriptConditionType::AnyKeyDown) {
    tapHint->set_active(true);
    while (engine::input().presses().empty()) co_await engine::next_frame();
    tapHint->set_active(false);
  } else if (condition == TolvarNextScriptConditionType::WaitForEvent) {
    while (!std::exchange(printNextScript, false)) co_await engine::next_frame();
  }
}

}  // namespace reeflark
