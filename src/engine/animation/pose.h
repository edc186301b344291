// The values that one animator's layers give to its targets, and their way into the scene.
#pragma once

#include <span>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

class Pose {
 public:
  // Whatever the targets hold now is their resting value. One that is missing is logged and left out.
  Pose(Node& root, const std::vector<ClipTarget>& targets, size_t layer_count);

  // Keeps the layer as it stands, as what the next samples blend from.
  void freeze(int layer);
  // `weight` is how far the blend has come; `clock` is the time since the clip began, for its wobbles.
  void sample(int layer, const Clip& clip, float time, double clock, std::span<const float> parameters, float weight);
  void apply();

 private:
  struct Binding {
    const ClipTarget* target = nullptr;
    Handle<Node> node;
    Handle<Component> component;
    Vec4 rest{0};
    std::optional<Vec4> written;
  };

  struct Layer {
    std::vector<Vec4> values;
    std::vector<Vec4> frozen;
  };

  static Binding bind(Node& root, const ClipTarget& target);
  Vec4 combined(size_t index) const;
  static void write(Binding& binding, Vec4 value);

  std::vector<Binding> bindings_;
  std::vector<Vec4> neutral_;  // what a layer holds for a target that its clip leaves alone
  std::vector<Layer> layers_;
};

}  // namespace engine
