#pragma once

#include <vector>

#include "cutscene/faders.h"
#include "engine/animation/call.h"

namespace engine {
class Label;
}

namespace reeflark {

// A roll of numbered pictures, started by the P key wherever the game is.
class TolvarCreditController : public engine::Component {
 public:
  engine::Handle<engine::Node> screen;  // shown for as long as the roll runs
  engine::Handle<TolvarScreenFader> screenFader;
  std::vector<engine::Handle<TolvarUIImageFader>> creditImages;
  engine::Handle<engine::Label> creditText;
  std::vector<engine::Call> onCreditStarted;
  std::vector<engine::Call> onCreditFinished;

  void startCreditCutscene();

  void update() override;
  void on_disable() override;

 private:
  engine::Routine IE_Roll();
  engine::Routine IE_Picture(size_t index);
};

}  // namespace reeflark
