/*
 * Turns an animator's JSON into layers of states and transitions that refer to one another by
 * index. The constructor registers the triggers of the base and of all layers, counts them, and
 * then runs a LayerReader over the top-level object and over each entry of "layers". The readers
 * share the controller as their ClipNames, so parameters and clip targets have one numbering
 * across the layers. Reading states adds further parameters, so the count has to be taken before
 * it starts.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <sstream>

#include "engine/content/content_store.h"

namespace engine {
namespace {

using Test = AnimatorTransition::Test;

// Reads one layer. It keeps references to the JSON and the names, so both must outlive it; the
// constructor below makes a temporary reader per layer.
class LayerReader {
 public:
  LayerReader(const Json& json, ClipNames& names, int trigger_count)
      : json_(json), names_(names), trigger_count_(trigger_count) {}

  AnimatorLayer read(std::string name) {
    if (json_["states"].size() == 0) throw_expected("at least one state", json_["states"]);

    AnimatorLayer layer{.name = std::move(name)};
    if (json_.has("start")) layer.start = state_index(json_["start"].as_string());
    for (const auto& [state_name, state] : json_["states"].members()) {
      layer.states.push_back(read_state(state_name, state));
      if (state.has("on")) layer.from_any.push_back(read_transition(state_name, state["on"]));
    }
    return layer;
  }

 private:
  // The position in "states" is also the index in AnimatorLayer::states, because read() pushes
  // them in that order. The search is in the JSON, so a transition can lead to a state that has
  // not been read yet.
  int state_index(std::string_view name) const {
    const auto& states = json_["states"].members();
    const auto found = std::ranges::find(states, name, &Json::Member::key);
    if (found == states.end()) throw ContentError(name, "the animator has no such state");
    return static_cast<int>(std::distance(states.begin(), found));
  }

  AnimatorState read_state(const std::string& name, const Json& json) {
    AnimatorState state{
        .name = name,
        .clip = read_clip(json, names_),
        .speed = read_or(json["speed"], 1.0F),
        .blend = read_or(json["blend"], read_or(json_["blend"], 0.0F)),
        .speed_by = names_.parameter(json["speed_by"].as_string()),
        .time_by = names_.parameter(json["time_by"].as_string()),
        .offset_by = names_.parameter(json["offset_by"].as_string()),
        .hook = ComponentType::find(json["hook"].as_string()),
    };
    if (state.speed <= 0) throw_expected("a speed above 0", json["speed"]);
    if (json.has("hook") && !state.hook) throw_expected("the name of a component", json["hook"]);
    for (const auto& [to, condition] : json["to"].members())
      state.transitions.push_back(read_transition(to, condition));
    // Pushed after the transitions of "to", so it stands last in the list.
    if (json.has("next")) state.transitions.push_back(read_transition(json["next"].as_string(), "end"));
    return state;
  }

  AnimatorTransition read_transition(std::string_view to, const Json& json) {
    AnimatorTransition transition{.to = state_index(to), .duration = read_or(json["duration"], 0.0F)};
    // "anger > 2 & end" is cut into "anger > 2 " and " end": the first becomes a comparison, the
    // second sets at_end.
    std::istringstream tests(read_as<std::string>(json.is_object() ? json["when"] : json));
    for (std::string test; std::getline(tests, test, '&');) read_test(test, transition);
    return transition;
  }

  void read_test(const std::string& text, AnimatorTransition& transition) {
    std::string name;
    std::string sign;
    std::string value;
    // Splits on white space, so a sign needs spaces around it; a bare name leaves sign and value
    // empty.
    std::istringstream(text) >> name >> sign >> value;
    if (name == "end") {
      transition.at_end = true;
      return;
    }

    const bool negated = name.starts_with('!');
    const int parameter = names_.parameter(name.substr(negated ? 1 : 0));
    // The index is -1 when no name is left, as for "!" alone or nothing between two "&".
    if (parameter < 0) throw_expected("a condition", text);
    if (parameter < trigger_count_) {
      transition.trigger = parameter;
    } else if (sign.empty()) {
      // A bare name holds while the parameter is not 0, and "!name" while it is 0.
      transition.tests.push_back({parameter, negated ? Test::Kind::equal : Test::Kind::unequal, 0});
    } else {
      transition.tests.push_back({parameter, read_sign(sign), Json(value).as_float()});
    }
  }

  static Test::Kind read_sign(const std::string& sign) {
    if (sign == "==") return Test::Kind::equal;
    if (sign == "!=") return Test::Kind::unequal;
    if (sign == "<") return Test::Kind::less;
    if (sign == ">") return Test::Kind::greater;
    throw_expected("one of == != < >", sign);
  }

  const Json& json_;
  ClipNames& names_;
  int trigger_count_;
};

// An "on" with a space, "!" or "&" is more than a lone name, so it declares no trigger.
void declare_triggers(const Json& layer, ClipNames& names) {
  for (const Json& trigger : layer["triggers"].elements()) names.parameter(trigger.as_string());
  for (const auto& [name, state] : layer["states"].members()) {
    const std::string& on = (state["on"].is_object() ? state["on"]["when"] : state["on"]).as_string();
    if (on.find_first_of(" !&") == std::string::npos) names.parameter(on);
  }
}

}  // namespace

bool AnimatorTransition::Test::passes(float actual) const {
  switch (kind) {
    case Kind::equal: return actual == value;
    case Kind::unequal: return actual != value;
    case Kind::less: return actual < value;
    case Kind::greater: return actual > value;
  }
  return false;
}

AnimatorController::AnimatorController(const Json& json) {
  // The triggers come first among the parameters, which is how a condition tells them from the rest.
  declare_triggers(json, *this);
  for (const auto& [name, layer] : json["layers"].members()) declare_triggers(layer, *this);
  // With "touch" listed and "idle" alone in an "on", they get 0 and 1 and the count is 2; the next
  // new name gets 2 and is an ordinary parameter.
  const int trigger_count = static_cast<int>(parameters.size());

  layers.push_back(LayerReader(json, *this, trigger_count).read("Base"));
  for (const auto& [name, layer] : json["layers"].members()) {
    layers.push_back(LayerReader(layer, *this, trigger_count).read(name));
  }
}

}  // namespace engine
