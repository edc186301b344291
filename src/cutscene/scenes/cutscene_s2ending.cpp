/*
 * Plays the closing voyage from an animation clip: startCutscene triggers it, and the other
 * registered methods can be called by name to start the music, step the sky through the day and
 * end the scene. The sky is held by a lock on the shared ambient, which OnFinished has to release
 * because the ambient outlives the scene. A second component keeps the camera's background and aim
 * up to date.
 */
#include "cutscene/player_cutscene.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "presentation/ambience/ambient_controller.h"
#include "presentation/ambience/anim_ambient.h"
#include "presentation/anim.h"

namespace reeflark {

// The voyage home. It has no cuts: its clip takes the world's own sky through a day, and then ends it.
class cutscene_s2ending : public engine::Component {
 public:
  engine::Handle<engine::Animator> myAnim;
  engine::Handle<engine::AudioSource> bgm;

  void startCutscene() { myAnim->set_trigger("play"); }
  void Play_BGM() { bgm->play(); }

  void Set_Ambient(anim_ambient::LockState state, float time) {
    // Without the shared anim object there is no sky to set, and the call does nothing.
    if (!anim::ins) return;
    engine::log_info(engine::enum_name(state));
    anim::ins->ambient->Set_LockState(state, time);
  }

  // The step is a template argument so that each time of day becomes a method without parameters,
  // which can be registered under its own name. Set_Ambient_02, for example, picks 0.25.
  template <int Step>
  void Set_Ambient_Step() {
    constexpr std::array kTimesOfDay{0.05F, 0.12F, 0.25F, 0.4F, 0.6F};
    Set_Ambient(anim_ambient::LockState::normal, kTimesOfDay[Step]);
  }

  void OnFinished() {
    engine::log_info("Cutscene_Finished");
    // This leads to player_cutscene::Finish, which destroys the scene this component belongs to,
    // so the line after it uses only the global anim and no member.
    player_cutscene::finish_scene();
    if (anim::ins) anim::ins->ambient->Unset_LockState();
  }
};

class cutscene_s2ending_cam : public engine::Component {
 public:
  engine::Handle<engine::Camera> mainCam;
  engine::Handle<engine::Node> trans_lookAt;

  void late_update() override {
    // Without an ambient controller the background stays as it was, but the camera still turns to
    // its target.
    if (Ambient_Controller::ins) mainCam->background = Ambient_Controller::ins->color_sky;
    node().set_world_euler(engine::euler_toward(trans_lookAt->world_position() - node().world_position()));
  }
};

ENGINE_COMPONENT(cutscene_s2ending) {
  using S = cutscene_s2ending;
  type.field("myAnim", &S::myAnim).field("bgm", &S::bgm);
  type.method("startCutscene", &S::startCutscene).method("Play_BGM", &S::Play_BGM).method("OnFinished", &S::OnFinished);
  type.method("Set_Ambient_00", &S::Set_Ambient_Step<0>).method("Set_Ambient_01", &S::Set_Ambient_Step<1>);
  type.method("Set_Ambient_02", &S::Set_Ambient_Step<2>).method("Set_Ambient_03", &S::Set_Ambient_Step<3>);
  type.method("Set_Ambient_04", &S::Set_Ambient_Step<4>);
}

ENGINE_COMPONENT(cutscene_s2ending_cam) {
  type.field("mainCam", &cutscene_s2ending_cam::mainCam).field("trans_lookAt", &cutscene_s2ending_cam::trans_lookAt);
}

}  // namespace reeflark
