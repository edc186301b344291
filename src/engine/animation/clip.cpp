/*
 * Reads a clip's JSON into tracks and time-ordered events, and registers what they drive in the
 * controller's ClipNames. read_tracks splits an entry's key into nodes and a property, gives the
 * nodes indices through declare_targets, and makes one track per driven axis. Targets and
 * parameters are appended and never reordered here, so indices held by clips read earlier stay
 * good.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <sstream>

#include "engine/content/content_store.h"

namespace engine {
namespace {

using Kind = ClipTarget::Kind;

// What the text after the colon means: a target still without its node, and the run of axes that
// it drives.
struct Property {
  ClipTarget target;
  int first_axis = 0;
  int axis_count = 1;
};

// The first half is empty when the mark is missing.
std::pair<std::string, std::string> split_at(const std::string& text, char mark) {
  // Splits at the last mark, so the first half may hold further ones.
  const size_t at = text.rfind(mark);
  if (at == std::string::npos) return {"", text};
  return {text.substr(0, at), text.substr(at + 1)};
}

Property read_property(const std::string& text) {
  if (text == "active") return {{.kind = Kind::active}};

  const auto [owner, member] = split_at(text, '.');
  // The comparison relies on the enum's order: position, rotation and scale stand before `active`.
  // "position" gives axes 0 to 2, while "position.y" gives first axis 1 and a count of 1.
  if (const std::optional<Kind> kind = enum_from<Kind>(owner.empty() ? member : owner); kind && *kind < Kind::active) {
    if (owner.empty()) return {{.kind = *kind}, 0, 3};
    if (member == "x" || member == "y" || member == "z") return {{.kind = *kind}, member[0] - 'x', 1};
  }
  if (const ComponentType* type = ComponentType::find(owner)) {
    const auto field = type->fields.find(member);
    if (field != type->fields.end() && field->second.drive) {
      return {{.kind = Kind::field, .component = type, .field = &field->second}, 0, 4};
    }
  }
  throw ContentError(text, "a clip cannot drive this");
}

std::vector<int> declare_targets(const std::string& nodes, ClipTarget target, std::vector<ClipTarget>& targets) {
  std::vector<int> indices;
  // The added comma makes an empty list yield one empty name, the animator's own node; "a,b" still
  // yields just two.
  std::istringstream list(nodes + ',');
  while (std::getline(list, target.node, ',')) {
    target.optional = target.node.ends_with('?');
    if (target.optional) target.node.pop_back();
    // The "?" is already cut off, so "arm" and "arm?" share a target, and the first mention
    // settles whether it is optional.
    const auto known = std::ranges::find_if(targets, [&](const ClipTarget& other) {
      return other.node == target.node && other.kind == target.kind && other.field == target.field;
    });
    // Taken before push_back, which may invalidate `known`. For a new target the distance equals
    // the old size, which is the slot it is about to fill.
    indices.push_back(static_cast<int>(known - targets.begin()));
    if (known == targets.end()) targets.push_back(target);
  }
  return indices;
}

void read_tracks(const Json::Member& entry, ClipNames& names, Clip& clip) {
  const auto [nodes, property_text] = split_at(entry.key, ':');
  const Property property = read_property(property_text);
  const std::vector<int> targets = declare_targets(nodes, property.target, names.targets);
  const int by = names.parameter(entry.value["by"].as_string());

  for (int i = 0; i < property.axis_count; ++i) {
    const int axis = property.first_axis + i;
    // The curve is read at i, not at `axis`: for "position.y" the value's first component drives
    // axis 1. A scale with only a wobble rests at 1 because scales multiply.
    const Curve curve = read_curve_axis(entry.value, i, property.target.kind == Kind::scale ? 1 : 0);
    for (const int index : targets) {
      ClipTarget& target = names.targets[index];
      // The first track to drive an axis sets its value; later ones find the bit set and leave it.
      if (!(target.axes & 1U << axis)) target.first_value[axis] = curve.evaluate(0);
      target.axes |= 1U << axis;
    }
    clip.length = std::max(clip.length, curve.keys.back().time);
    clip.wobbles |= curve.sine != 0;
    clip.tracks.push_back({targets, axis, by, curve});
  }
}

}  // namespace

int ClipNames::find_parameter(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name);
  return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

// The empty name is never stored, so the search gives -1 for it.
int ClipNames::parameter(std::string_view name) {
  if (!name.empty() && find_parameter(name) < 0) parameters.emplace_back(name);
  return find_parameter(name);
}

Clip read_clip(const Json& json, ClipNames& names) {
  Clip clip;
  for (const Json::Member& entry : json["clip"].members()) read_tracks(entry, names, clip);
  for (const Json& event : json["events"].elements()) {
    Call call = read_as<Call>(event[1]);
    call.argument = event[2];
    clip.events.push_back({read_as<float>(event[0]), std::move(call)});
  }
  // Stable, so events at the same time keep their order in content.
  std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);

  const float last_event = clip.events.empty() ? 0 : clip.events.back().time;
  // With a last key at 0.5 and a last event at 0.8 the default is 0.8. A given length may cut keys
  // off, but not events.
  clip.length = read_or(json["length"], std::max(clip.length, last_event));
  if (clip.length < last_event) throw_expected("a length that holds all the clip's events", json["length"]);
  // A clip of length 0 does not loop, whatever the content says.
  clip.loop = read_or(json["loop"], false) && clip.length > 0;
  return clip;
}

}  // namespace engine
