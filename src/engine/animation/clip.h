// A clip: curves that drive the nodes below an animator, and the calls that it makes on the way.
//
//   "length": 2, "loop": true,
//   "clip": { "<nodes>:<property>": <curve>, ... },
//   "events": [[<time>, "Method" or "<node>:Method", <argument>], ...]
//
// A node is a path or the name of any descendant, and the animator's own when empty; several are parted by commas, and
// one that ends in "?" may be missing. A property is position, rotation or scale (each also as .x, .y or .z), active,
// or Component.field. Positions and rotations are added to the node's own, and scales multiply it. A curve that has
// "by": "<parameter>" fades in with that parameter. Wobbles run on across a loop's seam and past a clip's end.
// Call a node by the same name throughout a controller, or its layers will not add up.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/call.h"
#include "engine/animation/curve.h"
#include "engine/scene/registry.h"

namespace engine {

// Something that the clips of one controller drive.
struct ClipTarget {
  enum class Kind { position, rotation, scale, active, field };

  std::string node;
  Kind kind = Kind::position;
  const ComponentType* component = nullptr;
  const ComponentType::Field* field = nullptr;
  bool optional = false;
  unsigned axes = 0;    // a bit for each one that some clip drives
  Vec4 first_value{0};  // stands in for the resting value of a field that cannot be read
};

// What the clips of one controller refer to by index.
struct ClipNames {
  std::vector<ClipTarget> targets;
  std::vector<std::string> parameters;

  int find_parameter(std::string_view name) const;  // -1 for none
  int parameter(std::string_view name);             // added when new; -1 for the empty name
};

struct Clip {
  struct Track {
    std::vector<int> targets;
    int axis = 0;
    int by = -1;
    Curve curve;
  };

  struct Event {
    float time = 0;
    Call call;
  };

  float length = 0;
  bool loop = false;
  bool wobbles = false;
  std::vector<Track> tracks;
  std::vector<Event> events;  // in the order of time
};

Clip read_clip(const Json& json, ClipNames& names);

}  // namespace engine
