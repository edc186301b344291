// What an Animator plays, as read from content and shared between all that use it:
//
//   { "start": "idle",           the first state if not given
//     "blend": 0.12,             seconds over which the pose eases into a new state (a state may have its own)
//     "triggers": ["touch"],     besides those that stand alone in an "on"
//     "states": {
//       "idle": { <a clip, see clip.h>,
//         "on": "idle",          leads here from any state
//         "to": { "walk": "moving", "rage": {"when": "anger > 2 & end", "duration": 0.2} },
//         "next": "sleep",       short for "to": {"sleep": "end"}
//         "speed": 1, "hook": "<a StateHook class>",
//         "speed_by": "<parameter>", "time_by": "<parameter>", "offset_by": "<parameter>" } },
//     "layers": { "<name>": { <start, blend and states again> } } }
//
// A condition is tests joined by "&": a parameter, "!parameter", a comparison (== != < >), or "end", which holds once
// the clip has run through. Without a duration the state changes at once, and only the pose takes the blend's time.
#pragma once

#include "engine/animation/clip.h"

namespace engine {

struct AnimatorTransition {
  struct Test {
    enum class Kind { equal, unequal, less, greater };

    int parameter = 0;
    Kind kind = Kind::unequal;
    float value = 0;

    bool passes(float actual) const;
  };

  int to = 0;
  int trigger = -1;
  bool at_end = false;
  float duration = 0;
  std::vector<Test> tests;
};

struct AnimatorState {
  std::string name;
  Clip clip;
  float speed = 1;
  float blend = 0;
  int speed_by = -1;
  int time_by = -1;
  int offset_by = -1;
  const ComponentType* hook = nullptr;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
  std::string name;
  int start = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> from_any;
};

struct AnimatorController : ClipNames {
  // Throws ContentError.
  explicit AnimatorController(const Json& json);

  std::vector<AnimatorLayer> layers;
};

}  // namespace engine
