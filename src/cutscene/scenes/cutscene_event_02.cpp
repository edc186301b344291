/*
 * Lowers wenna and glides the camera away as soon as the controller reports that the cutscene has
 * started. Both are hooked up in wake and send no signal; the one registered operation holds its
 * cut for 5 s.
 */
#include "cutscene/cutscene_camera.h"
#include "cutscene/scenes/cutscene_event.h"
#include "engine/animation/tween.h"

namespace reeflark {

// Ondine drifts down out of the storm cloud.
class cutscene_event_02 : public cutscene_event {
 public:
  NodeRef cutsceneMainCamera, campath_zoomout_to, wenna;
  float camZoomoutTime = 5;

  void scene_01_before_script() { signal_after(5); }

  void wake() override {
    wennaCloseEye();
    // controller() throws if none is found, so a misplaced script already fails on waking.
    controller().onCutsceneStarted.add(this, &cutscene_event_02::wennaFall);
    controller().onCutsceneStarted.add(*this,
                                       [this] { glide(*cutsceneMainCamera, *campath_zoomout_to, camZoomoutTime); });
  }

 private:
  void wennaCloseEye() { trigger(wenna, "CloseEye"); }

  void wennaFall() {
    constexpr float kLandingHeight = 3;
    constexpr float kFallTime = 6;
    // Only the height changes: from (2, 10, 4) she goes to (2, 3, 4) in 6 s, one second longer
    // than the camera's default glide.
    const engine::Vec3 aloft = wenna->world_position();
    engine::tween_position(*wenna, {aloft.x, kLandingHeight, aloft.z}, {kFallTime});
  }
};

ENGINE_COMPONENT(cutscene_event_02) {
  using S = cutscene_event_02;
  type.field("cutsceneMainCamera", &S::cutsceneMainCamera).field("campath_zoomout_to", &S::campath_zoomout_to);
  type.field("wenna", &S::wenna).field("camZoomoutTime", &S::camZoomoutTime);

  scene_operations(type, "cutscene_event_holder_02").add<&S::scene_01_before_script>("scene_01_before_script");
}

}  // namespace reeflark
