/*
 * Runs the credits from one call: the start calls are made, the ending animation is triggered, and
 * after a fixed wait the text is hidden, the finish calls are made and the controller is
 * signalled.
 */
#include "cutscene/scenes/cutscene_event.h"

namespace reeflark {

// Hush hears his lullaby, and the credits roll over the sunrise.
class cutscene_event_03 : public cutscene_event {
 public:
  NodeRef creditText, endingAnimator;
  std::vector<engine::Call> onCreditStarted, onCreditFinished;

  void startCreditCutscene() {
    for (const engine::Call& call : onCreditStarted) call.make(node());
    start_routine(IE_Credits());
  }

 private:
  engine::Routine IE_Credits() {
    // The wait does not follow the animation, so a change in its length needs a change here.
    constexpr float kCreditTime = 58;
    trigger(endingAnimator, "play");
    co_await engine::seconds(kCreditTime);
    creditText->set_active(false);
    for (const engine::Call& call : onCreditFinished) call.make(node());
    signal();
  }
};

ENGINE_COMPONENT(cutscene_event_03) {
  using S = cutscene_event_03;
  type.field("creditText", &S::creditText).field("endingAnimator", &S::endingAnimator);
  type.field("onCreditStarted", &S::onCreditStarted).field("onCreditFinished", &S::onCreditFinished);

  // The holder knows this operation as startCredit, so calls through it must use that name.
  scene_operations(type, "cutscene_event_holder_03").add<&S::startCreditCutscene>("startCreditCutscene", "startCredit");
}

}  // namespace reeflark
