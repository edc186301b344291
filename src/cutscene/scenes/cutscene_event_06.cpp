/*
 * Sets a trigger on the boss's animator for each registered operation except wait_recovery, which
 * only waits. That one, laydown_to_idle and babaam signal the controller after a fixed time; the
 * others send no signal, so a cut that waits for an event cannot rely on them to move on.
 */
#include "cutscene/cutscene_camera.h"
#include "cutscene/scenes/cutscene_event.h"

namespace reeflark {

// The beaten Amber King gets up, and lets the song go.
class cutscene_event_06 : public cutscene_event {
 public:
  NodeRef lastboss_animator, main_camera, Cam_Zoom;

  void laydown_to_idle() {
    trigger(lastboss_animator, "laydown_to_idle");
    signal_after(2);
  }

  void babaam() {
    // The glide lasts 1 s and the signal comes after 3 s, so the camera has rested for 2 s when
    // the cut moves on.
    glide(*main_camera, *Cam_Zoom, 1);
    trigger(lastboss_animator, "babaam");
    signal_after(3);
  }

  void wait_recovery() { signal_after(2); }
  // The animator's present state is not checked here or in the operations below, so the order in
  // which the scene calls them has to fit.
  void babaam_to_smile() { trigger(lastboss_animator, "babaam_to_smile"); }
  void smile_to_question() { trigger(lastboss_animator, "smile_to_question"); }
  void idle_smile() { trigger(lastboss_animator, "idle_smile"); }
  void idle_question() { trigger(lastboss_animator, "idle_question"); }
  void smile_to_ahem() { trigger(lastboss_animator, "smile_to_ahem"); }
};

ENGINE_COMPONENT(cutscene_event_06) {
  using S = cutscene_event_06;
  type.field("lastboss_animator", &S::lastboss_animator)
      .field("main_camera", &S::main_camera)
      .field("Cam_Zoom", &S::Cam_Zoom);

  scene_operations operations(type, "cutscene_event_holder_06");
  operations.add<&S::laydown_to_idle>("laydown_to_idle");
  operations.add<&S::wait_recovery>("wait_recovery");
  operations.add<&S::babaam>("babaam");
  operations.add<&S::babaam_to_smile>("babaam_to_smile");
  operations.add<&S::smile_to_question>("smile_to_question");
  operations.add<&S::idle_smile>("idle_smile");
  operations.add<&S::idle_question>("idle_question");
  operations.add<&S::smile_to_ahem>("smile_to_ahem");
}

}  // namespace reeflark
