#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "playtest/playtest.h"

// One finger, which goes through the real hit test. Points are the engine's: pixels from the bottom left.
namespace reeflark::playtest {

struct Control {
  engine::Node* node;
  engine::Vec2 point;
};

// The active nodes whose path ends with the text, at a "/".
std::vector<engine::Node*> nodes_named(std::string_view path_end);
// A point where a press reaches the node or something in it; none when it is hidden, covered or off screen.
std::optional<engine::Vec2> reach(const engine::Node& node);
// The same, but only its middle will do, which is far quicker to rule out.
std::optional<engine::Vec2> reach_middle(const engine::Node& node);
// The same for the first such node that can be reached.
std::optional<engine::Vec2> reach(std::string_view path_end);
std::vector<Control> reachable_controls();

// "X,Y" from the top left, or the end of a node path. Throws Failure, with the reason, when it cannot be reached.
engine::Vec2 locate(std::string_view target);
std::string describe_point(engine::Vec2 point);

// Each takes a frame; a tap takes two.
void press(Playtest& playtest, engine::Vec2 point);
void move(Playtest& playtest, engine::Vec2 point);
void release(Playtest& playtest);
void tap(Playtest& playtest, engine::Vec2 point);
void press_key(Playtest& playtest, std::string_view name);

}  // namespace reeflark::playtest
