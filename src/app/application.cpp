#include "app/application.h"

#include "app/scene/first_scene.h"
#include "app/services.h"
#include "core/string_format.h"
#include "engine/content/content_store.h"
#include "engine/host/paths.h"
#include "engine/input/input.h"
#include "engine/store/preferences.h"

namespace reeflark {

Application::Application(Launch launch) : launch_(std::move(launch)), world_(launch_.seed) {
  world_.provide<engine::ContentStore>(engine::content_roots("reeflark"));
  world_.provide<engine::Preferences>(
      launch_.data_dir, launch_.data_dir_named ? engine::Preferences::Folder::named : engine::Preferences::Folder::own);
  world_.provide<engine::Input>();
  if (launch_.prepare_host) launch_.prepare_host(world_);
  // Broken texts stop start-up here, not in the middle of some redraw.
  stringFormat::lang_json();
  provide_services(world_, launch_);
  world_.load_scene([this](engine::Node& scene) { build_first_scene(scene, launch_); });
}

Application::~Application() {
  // Whatever cannot be written now is lost with the session.
  engine::preferences().set_patience(engine::Preferences::kLongPatience);
  world_.quit();
}

}  // namespace reeflark
