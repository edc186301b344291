/*
 * Checks how a story scene's boat is dressed with the player's turrets when the two counts differ.
 * The fixture builds a boat from a JSON description made on the spot, and the test compares each
 * mount node with the player's turret list and with the positions held by the ship found under the
 * boat.
 */
#include <fmt/format.h>

#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "player/player.h"
#include "presentation/actors/prefab_ship.h"
#include "support/game_test.h"

namespace reeflark {
namespace {

class DressingTest : public GameTest {
 protected:
  // A boat of a story scene, with its own number of turret mounts.
  static engine::Node& boat_with_mounts(int mounts) {
    engine::Json names = engine::Json::array();
    engine::Json children =
        engine::Json::object().set("angler", engine::Json::object()).set("pet", engine::Json::object());
    // Each mount name goes into two places that must agree: the skin's pos_turrets list and the
    // child node of that name.
    for (int i = 0; i < mounts; ++i) {
      names.append(engine::Json(fmt::format("turret_{}", i)));
      children.set(fmt::format("turret_{}", i), engine::Json::object());
    }
    const engine::Json skin = engine::Json::object()
                                  .set("pos_character", engine::Json("angler"))
                                  .set("pos_pet", engine::Json("pet"))
                                  .set("pos_turrets", names);
    const engine::Json description = engine::Json::object()
                                         .set("components", engine::Json::object().set("cutscene_skin", skin))
                                         .set("children", children);

    engine::Node& boat = engine::world().scene().add_child(fmt::format("boat_{}", mounts));
    // Lives until the function returns, so the whole template is applied within its scope.
    const engine::Assembly assembly;
    engine::apply_template(description, boat);
    return boat;
  }
};

TEST_F(DressingTest, TheTurretsGoAsFarAsBothTheMountsAndThePlayersTurrets) {
  start();
  const auto& turrets = player::ins->turret;
  // With at least three turrets, the two mounts of the first round are sure to be too few.
  ASSERT_GE(turrets.size(), 3);
  // Covers both sides of the limit. With three turrets the boats have 2 and 5 mounts: the first
  // fills both, the second fills 0 to 2 and leaves 3 and 4 empty.
  for (const int mounts : {2, static_cast<int>(turrets.size()) + 2}) {
    engine::Node& boat = boat_with_mounts(mounts);
    frames(2);
    const prefab_ship* ship = boat.get_in_children<prefab_ship>();
    ASSERT_NE(ship, nullptr);
    for (int i = 0; i < mounts; ++i) {
      const engine::Node& mount = *boat.find(fmt::format("turret_{}", i));
      EXPECT_EQ(!mount.children().empty(), i < std::ssize(turrets)) << mounts << " mounts, number " << i;
      // The ship may hold fewer positions than the boat has mounts, so the index is checked before
      // pos_turret is read.
      if (i < std::ssize(ship->pos_turret))
        EXPECT_EQ(mount.world_position(), ship->pos_turret[i]->world_position()) << mounts << " mounts, number " << i;
    }
  }
}

}  // namespace
}  // namespace reeflark
