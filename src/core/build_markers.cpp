/*
 * Gives the marker components their behaviour and registers them with the engine. Two of the
 * edition markers have no code beyond registration; the others act on their own node when they
 * start or wake.
 */
#include "core/build_markers.h"

#include "core/main_hub.h"
#include "core/my_debug.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "platform/cloud_services.h"

namespace reeflark {

ENGINE_COMPONENT(DestroyOnGlobalBuild) {}
ENGINE_COMPONENT(DestroyOnChinaBuild) {}
ENGINE_COMPONENT(DeActivateOnChinaBuild) {}
ENGINE_COMPONENT(DestroyOnTesterMode) {}

ENGINE_COMPONENT(PlatformEnabler) {
  type.field("Ios", &PlatformEnabler::Ios)
      .field("Ios_Ipad", &PlatformEnabler::Ios_Ipad)
      .field("Android", &PlatformEnabler::Android);
}

ENGINE_COMPONENT(InitializeEngineServices) { type.field("environment", &InitializeEngineServices::environment); }

namespace {

// Hidden at once, so that it is not drawn in the frame at whose end it goes.
void remove(engine::Node& object) {
  object.set_active(false);
  object.destroy();
}

}  // namespace

void DestroyOnGlobalBuild::start() { remove(node()); }

void DestroyOnTesterMode::start() {
  // Reads Main::ins without a test, so a node with this marker needs a scene in which Main is
  // already awake.
  if (!Main::ins->BuildOptions.TesterMod) return;
  MyDebug::Log("Tester Mode Destroying : " + node().name);
  remove(node());
}

// Only Android decides; the two Ios flags are registered as fields but not consulted.
void PlatformEnabler::wake() { node().set_active(Android); }

void InitializeEngineServices::start() { start_routine(engine::service<CloudServices>().initialize(environment)); }

}  // namespace reeflark
