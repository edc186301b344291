/*
 * Connects a scene's script with its controller in both directions: the script climbs its parents
 * to reach the controller, and a holder finds the controller by tag to reach the script's node.
 */
#include "cutscene/scenes/cutscene_event.h"

#include "engine/content/content_store.h"

namespace reeflark {

TolvarCutsceneController& cutscene_event::controller() const {
  if (auto* found = node().get_in_parents<TolvarCutsceneController>()) return *found;
  throw engine::ContentError(node().path(), "a scene's script needs a controller above it");
}

void cutscene_event::trigger(const NodeRef& actor, std::string_view name) {
  if (auto* animator = actor ? actor->get<engine::Animator>() : nullptr) animator->set_trigger(name);
}

// Null when no node has the tag, when that node lacks the controller, or when the controller has
// no event object; a holder's relay then does nothing.
engine::Node* cutscene_event::current_object() {
  const engine::Node* tagged = engine::world().scene().find_tagged(TolvarCutsceneController::kTag);
  const auto* controller = tagged ? tagged->get<TolvarCutsceneController>() : nullptr;
  return controller ? controller->cutsceneEventObject.get() : nullptr;
}

engine::Routine cutscene_event::IE_Signal_After(float seconds) {
  co_await engine::seconds(seconds);
  signal();
}

}  // namespace reeflark
