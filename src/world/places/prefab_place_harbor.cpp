/*
 * Registers one method by name for each of two components, and defines OnClick, which opens the
 * window "win_skinrank".
 */
#include "world/places/prefab_place_harbor.h"

#include "engine/scene/registry.h"
#include "ui/ui.h"
#include "ui/ui_win.h"

namespace reeflark {

ENGINE_COMPONENT(prefab_place_harbor_003) { type.method("OnClick", &prefab_place_harbor_003::OnClick); }

ENGINE_COMPONENT(prefab_har_004) { type.method("Open_win", &prefab_har_004::Open_win); }

void prefab_place_harbor_003::OnClick() { ui::ins->window->Open("win_skinrank"); }

}  // namespace reeflark
