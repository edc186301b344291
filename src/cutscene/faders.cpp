/*
 * Changes alpha, visibility or scale over time for the sheets, pictures and bars of a cutscene.
 * The faders advance in update, and a coroutine can await their end through IE_Wait; flashes and
 * letterbox bars run as routines of their own. In each case a new request takes the place of the
 * one in progress.
 */
#include "cutscene/faders.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/widgets/widget.h"

namespace reeflark {

ENGINE_COMPONENT(TolvarScreenFader) {}
ENGINE_COMPONENT(TolvarUIImageFader) {}
ENGINE_COMPONENT(cutscene_letterbox_controller) {}

ENGINE_COMPONENT(TolvarScreenFlasher) {
  type.field("flashImage", &TolvarScreenFlasher::flashImage).field("flashColor", &TolvarScreenFlasher::flashColor);
}

void alpha_fader::fade(float to_alpha, float seconds, Action finished) {
  startFade = true;
  target_alpha_ = to_alpha;
  fadeTime = seconds;
  fadeTimeCount = 0;
  onFadeFinished = std::move(finished);
  show(0);
}

void alpha_fader::show(float progress) {
  // A fade runs from the opposite of its target, not from the present alpha, so targets are meant
  // to be 0 or 1. Fading to 0, a quarter of the way gives 0.75.
  if (auto* image = node().get<engine::Graphic>())
    image->color.a = engine::lerp(1 - target_alpha_, target_alpha_, progress);
}

void alpha_fader::update() {
  if (!startFade) return;
  fadeTimeCount += engine::delta_time();
  // With a fadeTime of 0 this test fails at the first update, so the fade completes without a
  // division by zero.
  if (fadeTimeCount < fadeTime) return show(fadeTimeCount / fadeTime);

  show(1);
  startFade = false;
  // The flag and the stored callback are cleared before the call, so a callback may start another
  // fade on this fader without having it wiped out.
  if (const Action finished = std::exchange(onFadeFinished, {})) finished();
}

engine::Routine alpha_fader::IE_Wait() const {
  // Waits through a handle and not through this, so the loop also ends if the fader is gone by the
  // next frame.
  for (const engine::Handle<const alpha_fader> self = this; self && self->fading();) co_await engine::next_frame();
}

void TolvarScreenFlasher::Flash(float flashTime, engine::Color targetColor) {
  // Otherwise the end of an earlier flash would hide the new one too soon.
  flashRoutine.stop();
  if (auto* image = flashImage->get<engine::Graphic>()) image->color = targetColor;
  flashRoutine = start_routine(IE_Flash(flashTime));
}

engine::Routine TolvarScreenFlasher::IE_Flash(float flashTime) {
  flashImage->set_active(true);
  co_await engine::seconds(flashTime);
  flashImage->set_active(false);
}

void cutscene_letterbox_controller::slide(float spawnTime, bool shown) {
  stop_routines();
  node().set_active(true);
  start_routine(IE_Slide(spawnTime, shown));
}

engine::Routine cutscene_letterbox_controller::IE_Slide(float spawnTime, bool shown) {
  for (float elapsed = 0; elapsed < spawnTime; elapsed += engine::delta_time()) {
    // Only the height changes: 0.75 of 1.5 seconds gives 0.5 either way. A spawnTime of 0 skips
    // the loop and goes straight to the end state.
    node().scale = {1, shown ? elapsed / spawnTime : 1 - elapsed / spawnTime, 1};
    co_await engine::next_frame();
  }
  node().scale = engine::Vec3(shown ? 1 : 0);
}

}  // namespace reeflark
