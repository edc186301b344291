/*
 * Checks that show_only leaves one face active, taking the nearest end of the list for an index
 * outside it: -1 shows the first face and 7 the last of three.
 */
#include "world/fish/attacker.h"

#include "support/engine_test.h"

namespace reeflark {
namespace {

using Attacker = engine::EngineTest;

TEST_F(Attacker, AFaceOutsideTheListIsTheNearestThereIsAndNoFacesShowNothing) {
  std::vector<engine::Handle<engine::Node>> faces;
  for (const char* name : {"calm", "cross", "sad"}) faces.emplace_back(&world.scene().add_child(name));
  const auto shown = [&] {
    std::string names;
    for (const auto& face : faces) names += face->active_self() ? face->name : "";
    return names;
  };
  for (const auto& [index, face] : {std::pair{1, "cross"}, {-1, "calm"}, {2, "sad"}, {7, "sad"}}) {
    show_only(faces, index);
    EXPECT_EQ(shown(), face) << index;
  }
  // An empty list has no end to fall back on, so the call passes by returning normally.
  show_only({}, 1);
}

}  // namespace
}  // namespace reeflark
