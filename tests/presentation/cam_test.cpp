/*
 * Switches cam between its modes and checks what the map then shows: which place markers are
 * active, and whether the player is told to sail to a harbor. The markers are revealed in steps as
 * frames pass, so the first test counts them between single frames. The second runs a table of
 * ship positions and bag contents, resetting the bag and the toast for each case.
 */
#include "presentation/cam.h"

#include "core/addon_setting.h"
#include "data/data.h"
#include "data/data_item.h"
#include "online/addon.h"
#include "player/player_inven.h"
#include "support/place_test.h"

namespace reeflark {
namespace {

using ViewModeTest = PlaceTest;

TEST_F(ViewModeTest, TheMarkersNearestTheShipComeFirstThreeAStepAndAgainOnEachOpening) {
  moor_at("place_harbor_001");
  const std::vector<engine::Node*>& markers = cam::ins->map_place_icon_holder->children();
  const auto shown = [&] {
    return std::ranges::count_if(markers, [](const engine::Node* one) { return one->active_self(); });
  };
  ASSERT_GT(markers.size(), 6);
  for (int opening = 0; opening < 2; ++opening) {
    cam::ins->Set_Mod(cam::mode::map);
    // Three markers are active before any frame has run and six after one. On the second pass the
    // map is already open, and setting the mode again must start over from three.
    ASSERT_EQ(shown(), 3);
    float farthest_shown = 0, nearest_hidden = std::numeric_limits<float>::max();
    for (const engine::Node* marker : markers) {
      const float distance = glm::distance(me().ship->position(), engine::Vec2(marker->position));
      if (marker->active_self()) farthest_shown = std::max(farthest_shown, distance);
      if (!marker->active_self()) nearest_hidden = std::min(nearest_hidden, distance);
    }
    EXPECT_LE(farthest_shown, nearest_hidden);
    frames();
    EXPECT_EQ(shown(), 6);
  }
  wait(1);
  EXPECT_EQ(shown(), markers.size());
}

TEST_F(ViewModeTest, AFullBagAwayFromAHarborIsToldToSailToOne) {
  addon::ins->setting->set_tip(0);
  const auto sail_to = [](std::string_view name) {
    me().ship->set_place(place(name));
    // The place set is the destination while the position stays at another place, so the ship is
    // still on its way there.
    me().ship->set_position(place("place_field_001")->position);
  };
  const std::vector<std::tuple<bool, std::function<void()>, bool>> cases{
      {true, [] { moor_at("place_harbor_000"); }, false},  {true, [&] { sail_to("place_harbor_000"); }, false},
      {true, [] { moor_at("place_field_001"); }, true},    {true, [&] { sail_to("place_field_002"); }, true},
      {true, [] { me().ship->set_place(nullptr); }, true}, {false, [] { moor_at("place_field_001"); }, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& [full, put_the_ship, told] = cases[i];
    me().inven->item_list.clear();
    // The bag was emptied just above, so a case that wants no full bag skips this loop. Copies of
    // one item are enough to fill it.
    while (full && !me().inven->isFull()) {
      me().inven->item_list.push_back(
          std::make_shared<player_inven_element>(player_inven_element{.element = data::ins->item->list.front()}));
    }
    put_the_ship();
    cam::ins->Set_Mod(cam::mode::main);
    // Closes a toast left from the case before, which toasts() could otherwise take for this
    // one's.
    ui::ins->alert->alert_close();
    wait(1);
    cam::ins->Set_Mod(cam::mode::map);
    wait(5);
    EXPECT_EQ(toasts("alert_tip_move_harbor"), told) << "case " << i;
  }
}

}  // namespace
}  // namespace reeflark
