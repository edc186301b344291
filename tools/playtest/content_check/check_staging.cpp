/*
 * Checks rules that the game relies on while it shows its content and that an edit to a document
 * could break unnoticed. Some are read straight from the JSON by require_of(), which finds a
 * member at any depth through walk(). Others look at loaded data: the texts of cutscenes, the
 * transitions of animators and the sheets of the sea chart. The fish are made for real in the
 * scene, so both the data and the world must be up before check_staging() is called.
 */
#include <algorithm>
#include <functional>

#include "core/language_table.h"
#include "core/string_format.h"
#include "data/data.h"
#include "data/data_cutscene.h"
#include "data/data_fish.h"
#include "data/data_place.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/enum_names.h"
#include "engine/content/content_store.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "playtest/content_check/checks.h"
#include "world/map/map_background.h"

namespace reeflark::playtest {
namespace {

using engine::Json;

void walk(const Json& json, std::string_view key, const std::function<void(const Json&)>& visit) {
  // A member that matches is handed over and not searched further, so the same key inside it is
  // not visited.
  for (const auto& member : json.members()) member.key == key ? visit(member.value) : walk(member.value, key, visit);
  for (const Json& element : json.elements()) walk(element, key, visit);
}

// For a rule on every member of that name, at any depth of a document.
void require_of(ContentProblems& problems, const std::string& path, std::string_view key, std::string_view reason,
                const std::function<bool(const Json&)>& holds) {
  // Counted so that a renamed or deleted member is reported; otherwise a rule with nothing to test
  // would pass.
  int found = 0;
  const std::string where = path + ".json: " + std::string(key);
  std::shared_ptr<const Json> document;
  try {
    document = engine::content().document(path);
  } catch (const engine::ContentError& error) {
    // A document that cannot be read is one problem, and the checks after this one still run.
    return problems.add(where, error.what());
  }
  walk(*document, key, [&](const Json& value) {
    ++found;
    problems.require(holds(value), where, reason);
  });
  problems.require(found > 0, where, "it is missing");
}

bool penalty_comes_first(const Json& kinds) {
  const auto is_penalty = [](const Json& kind) { return kind["score"].as_int() < 0; };
  // Scores of -5, 10, 20 pass; 10, -5 fails by order and -5, -3 by count.
  return is_penalty(kinds[0]) && std::ranges::count_if(kinds.elements(), is_penalty) == 1;
}

// The camera eases each angle by itself, so from 350 to 10 degrees it would swing the long way round.
bool turn_the_short_way(const Json& viewpoints) {
  constexpr float kHalfTurn = 180;
  // Starting from the infinities, the first rotation sets both bounds.
  engine::Vec3 lowest(INFINITY);
  engine::Vec3 highest(-INFINITY);
  walk(viewpoints, "rotation", [&](const Json& angles) {
    lowest = glm::min(lowest, engine::read_as<engine::Vec3>(angles));
    highest = glm::max(highest, engine::read_as<engine::Vec3>(angles));
  });
  // Each axis is judged alone. Angles of 350 and 10 are 340 apart and fail; written as -10 and 10
  // they are 20 apart and pass. Exactly 180 fails too, as neither way round is shorter.
  return glm::all(glm::lessThan(highest - lowest, engine::Vec3(kHalfTurn)));
}

// They are typed out letter by letter.
void check_lines(const data_cutscene_element& cutscene, ContentProblems& problems) {
  const LanguageTable& table = stringFormat::lang_json();
  for (const std::string_view code : table.codes()) {
    // The underscore keeps a name ending in 1 from taking in the lines of one ending in 10.
    if (!code.starts_with(cutscene.name + '_')) continue;
    const bool tagged = std::ranges::any_of(engine::enum_values<stringFormat::lang_type>(), [&](auto lang) {
      return table.text(code, lang).find('<') != std::string_view::npos;
    });
    problems.require(!tagged, cutscene, std::string(code) + " must carry no tags");
  }
}

// The fishing loop reads a clip's length one frame after asking for it.
bool changes_state_at_once(const engine::AnimatorController& controller) {
  const auto instant = [](const std::vector<engine::AnimatorTransition>& transitions) {
    return std::ranges::all_of(transitions, [](const auto& transition) { return transition.duration == 0; });
  };
  // Only the first layer is looked at, and the controller must have one. Both the transitions from
  // any state and those of each state count.
  const engine::AnimatorLayer& layer = controller.layers.front();
  return instant(layer.from_any) && std::ranges::all_of(layer.states, instant, &engine::AnimatorState::transitions);
}

// It is made at the bite, and must not be seen before it leaps.
void check_fish(const data_fish_element& fish, ContentProblems& problems) {
  engine::Node* model = engine::instantiate(fish.prefab(), engine::world().scene());
  if (!model) return;
  // Asked for at once so that each return below leaves nothing behind. The node is still used
  // afterwards, so this relies on destroy() taking effect later.
  model->destroy();
  auto* animator = model->get_in_children<engine::Animator>();
  if (!animator || !animator->controller()) return problems.add(fish.origin(), "its template has no animator");

  problems.require(changes_state_at_once(*animator->controller()), fish, "its transitions must have no duration");
  animator->play("idle");
  // Applies the clip now, without waiting for a frame, so that the search below sees what idle
  // leaves active.
  animator->animate();
  problems.require(!model->get_in_children<engine::Model>(), fish, "its idle clip must hide it");
  // Keeps the fish out of sight until it is gone.
  model->set_active(false);
}

bool chart_shows_in(Dimension_Type dimension) {
  const auto sheets = engine::world().scene().all_in_children<map_background>(engine::Inactive::include);
  return std::ranges::any_of(sheets, [dimension](const map_background* sheet) {
    // A sheet tied to a place does not count, even if it fits the dimension.
    return !sheet->place && (sheet->target_Dimension == Dimension_Type::Both || sheet->target_Dimension == dimension);
  });
}

}  // namespace

void check_staging(ContentProblems& problems) {
  const auto place = [](std::string_view name) { return data::ins->place->dic.at(name)->prefab(); };
  require_of(problems, place("place_special_000"), "scores", "their number must divide 360",
             [](const Json& scores) { return scores.size() > 0 && 360 % scores.size() == 0; });
  require_of(problems, place("place_special_001"), "mole_types", "the first kind, and no other, is the penalty",
             penalty_comes_first);
  require_of(problems, "Prefab/ambience/ambience", "anim_cloud", "it needs at least two templates",
             [](const Json& clouds) { return clouds["prefabs"].size() >= 2; });
  require_of(problems, "Prefab/camera/fishing", "viewpoints", "their angles must not cross from 360 to 0 degrees",
             turn_the_short_way);
  for (const data_cutscene_element* cutscene : data::ins->cutscene->elements) check_lines(*cutscene, problems);

  problems.require(
      changes_state_at_once(engine::AnimatorController(*engine::content().document("Res/animation/angler"))),
      "Res/animation/angler.json", "its transitions must have no duration");
  for (const data_fish_element* fish : data::ins->fish->list) check_fish(*fish, problems);
  // One sheet for both dimensions satisfies both halves.
  problems.require(chart_shows_in(Dimension_Type::Base) && chart_shows_in(Dimension_Type::Parallel), "the sea chart",
                   "each dimension needs a sheet that is always visible");
}

}  // namespace reeflark::playtest
