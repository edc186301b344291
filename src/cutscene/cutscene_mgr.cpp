/*
 * Starts a cutscene by making the calls listed in its template, and sets which layers show at the
 * outset. The P key starts the scene only while isGodmod holds.
 */
#include "cutscene/cutscene_mgr.h"

#include "devtools/godmod.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"

namespace reeflark {

ENGINE_COMPONENT(cutscene_mgr) { type.field("OnCutsceneStarted", &cutscene_mgr::OnCutsceneStarted); }

ENGINE_COMPONENT(TolvarCutsceneUIEnabler) {
  type.field("enabledOnCreate", &TolvarCutsceneUIEnabler::enabledOnCreate);
  type.field("disabledOnCreate", &TolvarCutsceneUIEnabler::disabledOnCreate);
}

void cutscene_mgr::Start_Cutscene() {
  for (const engine::Call& call : OnCutsceneStarted) call.make(node());
}

void cutscene_mgr::update() {
  if (engine::input().key_down("p") && godmod::isGodmod()) Start_Cutscene();
}

void TolvarCutsceneUIEnabler::wake() {
  // The hiding pass comes second, so a node named in both lists ends up hidden.
  for (const auto& object : enabledOnCreate) object->set_active(true);
  for (const auto& object : disabledOnCreate) object->set_active(false);
}

}  // namespace reeflark
