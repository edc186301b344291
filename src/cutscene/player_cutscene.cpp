/*
 * Plays story scenes one at a time over a blacked-out game and keeps the list of seen ones in the
 * save. Show either starts a request or queues it; IE_Show then darkens the screen, open_scene
 * builds the scene, and Finish with IE_Finish removes it and fades the game back in. showing_
 * stays set for that whole span and so marks the player as busy, and the queue is drained only
 * after it has been reset.
 */
#include "cutscene/player_cutscene.h"

#include <algorithm>

#include "cutscene/cutscene_mgr.h"
#include "data/data.h"
#include "data/data_cutscene.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/widgets/widget.h"
#include "gameplay/game.h"
#include "online/addon.h"
#include "online/addon_gc.h"
#include "platform/ads/addon_admob.h"
#include "player/player.h"
#include "player/player_dimension.h"
#include "player/player_setting.h"
#include "player/player_ship.h"
#include "presentation/cam.h"
#include "presentation/sound.h"
#include "ui/ui.h"
#include "ui/ui_loading.h"

namespace reeflark {
namespace {

constexpr float kFadeTime = 1;
constexpr float kTimeInTheDark = 3;

engine::Graphic& fader() { return *ui::ins->loading->Panel_Fader; }
engine::Color black(float alpha) { return {0, 0, 0, engine::clamp01(alpha)}; }

}  // namespace

void player_cutscene::Load(const engine::Json& save) {
  list.clear();
  for (const engine::Json& name : save["cutscene"].elements()) {
    // A name whose lookup gives null is dropped, because Save dereferences each entry of the list.
    if (const auto* cutscene = data::ins->cutscene->Get_element(name.as_string(), false)) list.push_back(cutscene);
  }
}

void player_cutscene::Save(engine::Json& save) {
  if (list.empty()) return;
  engine::Json& names = save.edit("cutscene") = engine::Json::array();
  // Written without the prefix, to match the false that Load passes to its lookup.
  for (const data_cutscene_element* cutscene : list) names.append(cutscene->name_withoutPrefix());
}

bool player_cutscene::has_seen(const data_cutscene_element* cutscene) const {
  return std::ranges::find(list, cutscene) != list.end();
}

bool player_cutscene::requested(const data_cutscene_element* cutscene) const {
  return (showing_ && showing_->cutscene == cutscene) ||
         std::ranges::find(waiting_, cutscene, &Request::cutscene) != waiting_.end();
}

void player_cutscene::Show(const data_cutscene_element* cutscene, std::function<void()> action) {
  // A scene joins the list only when it finishes, so requested() is what stops a second request
  // while the first is on show or waiting.
  if (!cutscene || has_seen(cutscene) || requested(cutscene)) return;
  if (!player::ins->dimension->is_base_dimension(false)) return;
  if (busy()) return waiting_.push_back({cutscene, std::move(action)});
  begin({cutscene, std::move(action)});
}

// Skips the seen and dimension checks, so a scene can be replayed. While another is on show the
// call is dropped, not queued.
void player_cutscene::Godmod_Show(const data_cutscene_element* cutscene) {
  if (cutscene && !busy()) begin({cutscene, {}});
}

void player_cutscene::finish_scene() {
  if (!player::ins) return;
  // The handler is taken out before it runs, so a second call for the same scene finds nothing and
  // Finish is not run twice.
  if (const auto handler = std::exchange(player::ins->cutscene->onCutsceneFinished, {})) handler();
}

void player_cutscene::begin(Request request) {
  showing_ = std::move(request);
  start_routine(IE_Show());
}

engine::Routine player_cutscene::IE_Show() {
  game::ins->Force_Idle();
  player::ins->ship->UnSet_Place();
  fader().node().set_active(true);
  fader().rect().touchable = true;

  for (float left = kFadeTime; left > 0;) {
    co_await engine::next_frame();
    left -= engine::delta_time();
    // With a fade of 1 s, 0.25 s in leaves 0.75 and an alpha of 0.25. The last frame can take left
    // below zero; black() clamps the alpha that then exceeds 1.
    fader().color = black(1 - left / kFadeTime);
    sound::ins->sfx->volume = std::max(sound::ins->sfx->volume - engine::delta_time(), 0.0F);
  }
  addon::ins->admob->Hide();
  co_await engine::seconds(kTimeInTheDark);
  open_scene();
}

void player_cutscene::open_scene() {
  cam::ins->Set_Mod(cam::mode::cutscene);
  scene_ = engine::instantiate(showing_->cutscene->prefab(), engine::world().scene());
  cutscene_mgr* manager = scene_ ? scene_->get_in_children<cutscene_mgr>() : nullptr;
  if (!manager) {
    engine::log_warning(showing_->cutscene->name + " has nothing to start it, and is skipped");
    // Finishing at once still marks the scene as seen and runs its action. Without it showing_
    // would stay set and every later request would wait forever.
    return Finish();
  }
  // Set before the start, so that a scene which ends inside Start_Cutscene still finds its
  // handler.
  onCutsceneFinished = [this] { Finish(); };
  manager->Start_Cutscene();
}

void player_cutscene::Finish() {
  if (scene_) scene_->destroy();
  // Godmod_Show can replay a seen scene, and this test keeps it from entering the list twice.
  if (!has_seen(showing_->cutscene)) list.push_back(showing_->cutscene);
  start_routine(IE_Finish());
  // Runs while showing_ is still set, so a scene that the action asks for is queued until the fade
  // is over.
  if (const auto action = std::exchange(showing_->action, {})) action();
}

engine::Routine player_cutscene::IE_Finish() {
  cam::ins->Set_Mod(cam::mode::main);
  co_await engine::seconds(kTimeInTheDark);

  addon::ins->gc->GC();
  sound::ins->sfx->volume = 1;
  player::ins->setting->Set_Admob();
  for (float left = kFadeTime; left > 0;) {
    co_await engine::next_frame();
    left -= engine::delta_time();
    fader().color = black(left / kFadeTime);
  }
  fader().rect().touchable = false;
  fader().node().set_active(false);

  showing_.reset();
  // The queue is emptied before the loop, or requested() would find each request in it and ignore
  // it. With A, B and C waiting, A starts and B and C are queued again in the same order.
  for (Request& request : std::exchange(waiting_, {})) Show(request.cutscene, std::move(request.action));
}

}  // namespace reeflark
