/*
 * Plays the credit roll as a coroutine: the screen sheet clears, the pictures are shown one at a
 * time in list order, and the sheet closes again. IE_Roll awaits IE_Picture for each picture, so
 * the next one starts only when the last has had its full time. The calls in onCreditStarted run
 * before the roll's routine is started, those in onCreditFinished once the screen is covered.
 */
#include "cutscene/credit_controller.h"

#include <fmt/format.h>

#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/widgets/label.h"

namespace reeflark {

ENGINE_COMPONENT(TolvarCreditController) {
  using C = TolvarCreditController;
  type.field("screen", &C::screen).field("screenFader", &C::screenFader);
  type.field("creditImages", &C::creditImages).field("creditText", &C::creditText);
  type.field("onCreditStarted", &C::onCreditStarted).field("onCreditFinished", &C::onCreditFinished);
}

namespace {

constexpr float kScreenFadeTime = 2;
constexpr float kPictureFadeTime = 1;
constexpr float kPictureTime = 9;

}  // namespace

// A "p" typed into a text field is a letter, not the key.
void TolvarCreditController::update() {
  if (engine::input().key_down("p") && !engine::device().text_input) startCreditCutscene();
}

void TolvarCreditController::on_disable() {
  if (screen) screen->set_active(false);
}

void TolvarCreditController::startCreditCutscene() {
  // A second start during a roll drops the running one, so that two rolls never switch the same
  // pictures.
  stop_routines();
  screen->set_active(true);
  for (const engine::Call& call : onCreditStarted) call.make(node());
  start_routine(IE_Roll());
}

engine::Routine TolvarCreditController::IE_Roll() {
  screenFader->fadeIn(kScreenFadeTime);
  co_await screenFader->IE_Wait();
  for (size_t i = 0; i < creditImages.size(); ++i) co_await IE_Picture(i);
  screenFader->fadeOut(kScreenFadeTime);
  co_await screenFader->IE_Wait();

  // These run while the screen node is still active; it is hidden only after the last of them.
  for (const engine::Call& call : onCreditFinished) call.make(node());
  screen->set_active(false);
}

engine::Routine TolvarCreditController::IE_Picture(size_t index) {
  const engine::Handle<TolvarUIImageFader> picture = creditImages[index];
  // Leaves just this picture active, whatever state an interrupted roll left the others in.
  for (const auto& other : creditImages) other->node().set_active(other == picture);
  picture->fadeIn(kPictureFadeTime);
  creditText->set_text(fmt::format("{:02}", index));
  // The fade-in runs inside this time: of the 9 seconds, 1 is spent fading and 8 at full strength.
  // With the fade-out below, a picture takes 10 seconds.
  co_await engine::seconds(kPictureTime);

  // The callback keeps its own copy of the handle, since it runs from the fader's update and not
  // from this coroutine.
  picture->fadeOut(kPictureFadeTime, [picture] { picture->node().set_active(false); });
  co_await engine::seconds(kPictureFadeTime);
}

}  // namespace reeflark
