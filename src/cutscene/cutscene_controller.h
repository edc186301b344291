#pragma once

#include <memory>

#include "cutscene/cutscene_audio_player.h"
#include "cutscene/cutscene_cut.h"
#include "cutscene/faders.h"
#include "engine/animation/animator.h"
#include "engine/base/event.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace reeflark {

// Runs a story scene: fades in, types its cuts one after another, fades out and hands the game back. The animator on
// its node is the scene's own timeline, which the cuts and its clip events pause and resume so that each waits for the
// other.
class TolvarCutsceneController : public engine::Component {
 public:
  static constexpr std::string_view kTag = "CutsceneController";

  engine::Handle<TolvarScreenFader> screenFader;
  engine::Handle<cutscene_letterbox_controller> letterboxBottom;
  engine::Handle<cutscene_letterbox_controller> letterboxTop;
  float letterboxSpawnTime = 1.5F;
  TolvarCutscene_Cutscene cuts;
  engine::Handle<engine::Node> cutsceneEventObject;
  engine::Handle<engine::Node> scriptPanelObject;
  engine::Handle<engine::Image> cutscenePortraitUI;
  engine::Handle<engine::Label> cutsceneTextUI;
  engine::Handle<engine::Node> tapHint;
  engine::Handle<TolvarCutsceneAudioPlayer> audioPlayer;
  float letterToPrintPerSecond = 4;
  engine::Event<> onCutsceneStarted;
  std::unique_ptr<TolvarStringAdapterInterface> languageStaringAdapter = std::make_unique<StringAdapterMain>();

  void startCutscene();
  // The signal is kept until a cut waits for it.
  void PrintNextScript() { printNextScript = true; }
  void pauseAndPrintNextScript();
  void activateScriptUIs();
  void inactivateScriptUIs();
  void clearScriptUI();

  void wake() override { set_animation_speed(0); }

 private:
  void set_animation_speed(float speed);
  engine::Routine IE_Cutscene();
  engine::Routine IE_Cut(TolvarCutscene_Cut cut);
  engine::Routine IE_Type(TolvarCutscene_Cut cut);
  engine::Routine IE_Wait_For(TolvarNextScriptConditionType condition);

  bool printNextScript = false;
};

}  // namespace reeflark
