/*
 * Blends the curves of several animation layers into one value for each target and writes the
 * results to nodes and components. The constructor resolves the targets once and records their
 * resting values; sample() then fills one layer from a clip, and apply() folds the layers over the
 * rest. Bindings, neutral values and layer values share one index, the target's place in the list
 * given to the constructor. Bindings point into that list, so it must outlive the pose and stay
 * where it is.
 */
#include "engine/animation/pose.h"

#include <fmt/format.h>

#include "engine/base/log.h"

namespace engine {
namespace {

using Kind = ClipTarget::Kind;

Vec3& transform_part(Node& node, Kind kind) {
  return kind == Kind::position ? node.position : kind == Kind::rotation ? node.euler : node.scale;
}

Component* component_of(const Node& node, const ComponentType* type) {
  for (const auto& component : node.components()) {
    if (ComponentType::of(*component) == type) return component.get();
  }
  return nullptr;
}

}  // namespace

Pose::Pose(Node& root, const std::vector<ClipTarget>& targets, size_t layer_count) {
  for (const ClipTarget& target : targets) {
    const Binding& binding = bindings_.emplace_back(bind(root, target));
    if (!binding.node && !target.optional) {
      log_warning(fmt::format("{}: its clips drive \"{}\", which is missing", root.path(), target.node));
    }
    // Position and rotation layers are added, so their neutral is 0, and scale layers multiply, so
    // theirs is 1. Flags and fields are replaced, so theirs is the resting value.
    neutral_.push_back(target.kind >= Kind::active ? binding.rest : Vec4(target.kind == Kind::scale ? 1 : 0));
  }
  layers_.assign(layer_count, {neutral_, neutral_});
}

Pose::Binding Pose::bind(Node& root, const ClipTarget& target) {
  Node* node = find_named(root, target.node);
  if (!node) return {&target};
  if (target.kind == Kind::active) return {&target, node, nullptr, Vec4(node->active_self() ? 1 : 0, 0, 0, 0)};
  if (target.kind != Kind::field) return {&target, node, nullptr, Vec4(transform_part(*node, target.kind), 0)};

  Component* component = component_of(*node, target.component);
  // Without its node the binding counts as a missing target: logged unless optional, and skipped
  // by apply().
  if (!component) return {&target};
  return {&target, node, component, target.field->sample ? target.field->sample(*component) : target.first_value};
}

void Pose::freeze(int layer) {
  layers_[layer].frozen = layers_[layer].values;
  for (Binding& binding : bindings_) binding.written.reset();
}

void Pose::sample(int layer, const Clip& clip, float time, double clock, std::span<const float> parameters,
                  float weight) {
  auto& [values, frozen] = layers_[layer];
  values = neutral_;
  for (const Clip::Track& track : clip.tracks) {
    const float value = track.curve.keyed(time) + track.curve.wobble(clock);
    for (const int target : track.targets) {
      float& slot = values[target][track.axis];
      // A track with a parameter adds its share to what earlier tracks left: from a neutral of 0,
      // a value of 10 at parameter 0.25 adds 2.5.
      slot = track.by < 0 ? value : slot + (value - neutral_[target][track.axis]) * parameters[track.by];
    }
  }

  if (weight >= 1) return;
  for (size_t i = 0; i < values.size(); ++i) {
    // An active flag cannot be half on, so it takes the new clip's value at once.
    if (bindings_[i].target->kind != Kind::active) values[i] = lerp(frozen[i], values[i], weight);
  }
}

// Folds the layers in order: a resting scale of 2 under layers of 1.5 and 1 gives 3.
Vec4 Pose::combined(size_t index) const {
  const Kind kind = bindings_[index].target->kind;
  Vec4 value = bindings_[index].rest;
  for (const Layer& layer : layers_) {
    const Vec4& own = layer.values[index];
    if (kind == Kind::scale) {
      value *= own;
    } else if (kind < Kind::scale) {
      value += own;
    } else if (own != neutral_[index]) {
      // The last layer that differs from neutral wins; one that holds exactly the resting value
      // lets the layers before it through.
      value = own;
    }
  }
  return value;
}

void Pose::apply() {
  for (size_t i = 0; i < bindings_.size(); ++i) {
    if (bindings_[i].node) write(bindings_[i], combined(i));
  }
}

void Pose::write(Binding& binding, Vec4 value) {
  const ClipTarget& target = *binding.target;
  if (target.kind < Kind::active) {
    Vec3& part = transform_part(*binding.node, target.kind);
    for (int axis = 0; axis < 3; ++axis) {
      // Bit 0 is x, so axes of 5 write x and z and leave y to others.
      if (target.axes & 1U << axis) part[axis] = value[axis];
    }
    return;
  }

  // A change made elsewhere stands until the animated value changes or freeze() clears the record.
  if (binding.written == value) return;
  binding.written = value;
  if (target.kind == Kind::active) {
    binding.node->set_active(value.x >= 0.5F);
  } else if (binding.component) {
    target.field->drive(*binding.component, value);
  }
}

}  // namespace engine
