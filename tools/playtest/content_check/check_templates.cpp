/*
 * Makes the templates under Prefab one by one in the live scene and reports what goes wrong.
 * Problems arrive in two ways: as a ContentError, or as a log line above info that
 * check_templates() captures while the template is tried. bind_clips() relies on the second way,
 * so its warnings become problems only while that capture is alive.
 */
#include <fmt/core.h>

#include <algorithm>

#include "data/data_element.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/pose.h"
#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/render/model.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "playtest/content_check/checks.h"

namespace reeflark::playtest {
namespace {

bool is_taken(const engine::Call& call, engine::Node& from) {
  const engine::Node* receiver = engine::find_named(from, call.node);
  // The method may belong to any component of the receiver, but only registered component types
  // can be asked.
  return receiver && std::ranges::any_of(receiver->components(), [&](const auto& component) {
           const engine::ComponentType* type = engine::ComponentType::of(*component);
           return type && type->methods.contains(call.method);
         });
}

void bind_clips(const engine::Animator& animator) {
  const engine::AnimatorController* controller = animator.controller();
  if (!controller) return;
  // Nothing below reads the pose; making it is the trial of the controller's targets against this
  // node.
  const engine::Pose pose(animator.node(), controller->targets, controller->layers.size());
  for (const engine::AnimatorLayer& layer : controller->layers) {
    for (const engine::AnimatorState& state : layer.states) {
      for (const engine::Clip::Event& event : state.clip.events) {
        if (is_taken(event.call, animator.node())) continue;
        engine::log_warning(
            fmt::format(R"({}: nothing takes "{}:{}")", state.name, event.call.node, event.call.method));
      }
    }
  }
}

// Making a template only reads its fields. What the game leaves until it is first seen is done here too.
void try_template(const std::string& path) {
  engine::Node& stage = engine::world().scene().add_child("content_check", false);
  // Asked for before anything can throw, so that a broken template does not leave its stage
  // behind.
  stage.destroy();
  engine::instantiate_required(path, stage);
  stage.set_active(true);
  for (const auto* animator : stage.all_in_children<engine::Animator>(engine::Inactive::include)) bind_clips(*animator);
  // The mesh is not used; the call only has it made now.
  for (const auto* model : stage.all_in_children<engine::Model>(engine::Inactive::include)) model->mesh();
  stage.set_active(false);
}

}  // namespace

void check_templates(const Mentions& mentions, ContentProblems& problems) {
  // The last part of a path is tried as an entry name, "fishing" for "Prefab/camera/fishing".
  for (const std::string& path : engine::content().list_recursively("Prefab")) {
    // A base may lack its parameters; it is checked as part of whatever extends it.
    if (mentions.bases.contains(path) && !mentions.anywhere(path) && !find_entry(path.substr(path.rfind('/') + 1)))
      continue;

    // Lives for one pass of the loop, so each line is booked to the template being tried.
    const engine::LogCapture log([&](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::info) problems.add(path + ".json", line);
    });
    try {
      const bool is_material = engine::content().document(path)->has("palette");
      // A document with a palette is read but not made into nodes.
      if (!is_material) try_template(path);
    } catch (const engine::ContentError& error) {
      problems.add(path + ".json", error.what());
    }
  }
}

}  // namespace reeflark::playtest
