/*
 * Drives the automatic travel of the fishing loop and checks where the ship heads. Play() starts
 * it with a set of wishes and a mode, raising Refresher::UI makes it look again at where to go,
 * and heading() reads the place the ship has afterwards. The fixture puts the player at rank 5
 * with the first level of "move".
 */
#include "gameplay/game_automove.h"

#include "core/refresher.h"
#include "data/data_item.h"
#include "player/player_inven.h"
#include "support/fishing_test.h"

namespace reeflark {
namespace {

using State = game_automove::State;

class AutomaticTravel : public FishingTest {
 protected:
  AutomaticTravel() {
    reach_rank(5);
    learn("move", 1);
  }

  static std::string heading() { return me().ship->place() ? me().ship->place()->name : "nowhere"; }
};

TEST_F(AutomaticTravel, TriesItsTargetsInOrderAndChoosesByMode) {
  struct Case {
    bool gem, mastery, boss;
    State mode;
    const char* expected;
  };
  // With gem alone the mode decides: near gives place_field_000 and rare gives place_field_004.
  // Adding boss turns the near answer into place_field_005, and adding mastery as well into
  // place_special_000, so mastery is tried before boss and boss before gem.
  for (const Case& wish :
       {Case{true, false, false, State::near, "place_field_000"},
        Case{true, false, false, State::rare, "place_field_004"},
        Case{true, false, true, State::near, "place_field_005"},
        Case{true, true, true, State::near, "place_special_000"}, Case{false, false, false, State::near, "nowhere"}}) {
    // Stopping and clearing the place keeps the answer of one case from passing for the answer of
    // the next.
    loop().automove->Stop();
    me().ship->set_place(nullptr);
    loop().automove->Play(wish.gem, wish.mastery, true, wish.boss, false, wish.mode);
    EXPECT_EQ(heading(), wish.expected);
  }
}

TEST_F(AutomaticTravel, StaysWhileThePlaceIsChargedAndStopsWhenThePlayerSteers) {
  moor_at("place_field_001");
  loop().automove->Play(true, false, false, false, false, State::rare);
  EXPECT_EQ(heading(), "place_field_001");

  progress("place_field_001").Use_charge();
  Refresher::UI.raise();
  EXPECT_EQ(heading(), "place_field_004");

  // A place that the save knows nothing of is not charged.
  me().place->dic.erase("place_field_004");
  moor_at("place_field_001");
  Refresher::UI.raise();
  EXPECT_EQ(heading(), "place_field_003");

  // Set_Place() during the travel counts as steering by the player and turns it off.
  me().ship->Set_Place(place("place_field_002"));
  EXPECT_EQ(loop().automove->state_now, State::off);
}

TEST_F(AutomaticTravel, AFullBagTurnsTheShipToAHarborWhereItSellsOrWaits) {
  for (const int pin : {1, 2}) {
    learn("chargepin", pin);
    wallet().autosell().num = 1;
    loop().automove->Stop();
    me().inven->item_list.clear();
    me().ship->set_place(nullptr);
    me().ship->set_position(place("place_harbor_000")->position + engine::Vec2(3, 0));
    loop().automove->Play(false, false, false, true, true, State::near);

    while (!me().inven->isFull()) me().inven->Add(data::ins->item->Get_element("shell", false));
    Refresher::UI.raise();
    EXPECT_EQ(heading(), "place_harbor_000");

    wait(5);
    // With level 1 of the pin the bag is still full after five seconds and the ship stays in the
    // harbor. With level 2 there is room again, and the ship goes on to the place it wanted.
    EXPECT_EQ(me().inven->isFull(), pin == 1);
    EXPECT_EQ(heading(), pin == 1 ? "place_harbor_000" : "place_field_005");
  }
}

}  // namespace
}  // namespace reeflark
