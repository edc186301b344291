// What a cutscene and the credit roll draw over their picture. Each works on the graphic of its own node.
#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace reeflark {

// A new fade replaces a running one, whose callback is then never run.
class alpha_fader : public engine::Component {
 public:
  using Action = std::function<void()>;

  bool fading() const { return startFade; }
  // Lasts until the running fade has ended.
  engine::Routine IE_Wait() const;

  void update() override;

 protected:
  void fade(float to_alpha, float seconds, Action finished);

 private:
  void show(float progress);

  bool startFade = false;
  float target_alpha_ = 0;
  float fadeTime = 0;
  float fadeTimeCount = 0;
  Action onFadeFinished;
};

// A black sheet over the screen: fading in clears it.
class TolvarScreenFader : public alpha_fader {
 public:
  void fadeIn(float seconds, Action finished = {}) { fade(0, seconds, std::move(finished)); }
  void fadeOut(float seconds, Action finished = {}) { fade(1, seconds, std::move(finished)); }
};

class TolvarUIImageFader : public alpha_fader {
 public:
  void fadeIn(float seconds, Action finished = {}) { fade(1, seconds, std::move(finished)); }
  void fadeOut(float seconds, Action finished = {}) { fade(0, seconds, std::move(finished)); }
};

class TolvarScreenFlasher : public engine::Component {
 public:
  engine::Handle<engine::Node> flashImage;
  engine::Color flashColor;

  void Flash(float flashTime) { Flash(flashTime, flashColor); }
  void Flash(float flashTime, engine::Color targetColor);

 private:
  engine::Routine IE_Flash(float flashTime);

  engine::RoutineHandle flashRoutine;
};

// One bar, which grows from its pivot.
class cutscene_letterbox_controller : public engine::Component {
 public:
  void showLetterbox(float spawnTime) { slide(spawnTime, true); }
  void hideLetterbox(float spawnTime) { slide(spawnTime, false); }

 private:
  void slide(float spawnTime, bool shown);
  engine::Routine IE_Slide(float spawnTime, bool shown);
};

}  // namespace reeflark
