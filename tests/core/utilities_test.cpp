/*
 * Checks the cell pool, random picks, rounding and the component singleton on a bare engine world.
 * Each test needs no more than that world, which the fixture provides.
 */
#include "core/utilities.h"

#include "core/mathd.h"
#include "core/random_tools.h"
#include "core/simple_pool.h"
#include "core/singleton.h"
#include "support/engine_test.h"

namespace reeflark {
namespace {

using namespace std::chrono_literals;
using Utilities = engine::EngineTest;

// Names its node after the letter, so the order of the cells can be read from the node list.
struct LetterCell : SimplePool_element<char> {
  void Instantiate() override { node().name = std::string(1, Data()); }
};

TEST_F(Utilities, APoolReusesItsCellsAndKeepsThemInListOrder) {
  engine::Node& list = world.scene().add_child("list");
  SimplePool<char> pool(SimplePool<char>::cells_of<LetterCell>("cell"), list);
  const auto show = [&](std::string_view letters) {
    pool.Use_withList({letters.begin(), letters.end()});
    std::string shown;
    // A cell that is switched off shows as a dash, so spare cells are seen as well as used ones.
    for (const engine::Node* cell : list.children()) shown += cell->active() ? cell->name : "-";
    return shown;
  };
  EXPECT_EQ(show("abc"), "abc");
  const auto* cell_of_c = pool.Get_Element('c');
  EXPECT_EQ(show("ca"), "ca-");
  // A repeated item gets one cell, so four letters fill three.
  EXPECT_EQ(show("ddac"), "dac");
  EXPECT_EQ(pool.Get_Element('c'), cell_of_c);
  EXPECT_EQ(show(""), "---");
}

TEST_F(Utilities, PickDrawsDistinctItemsAndCanReachEveryOne) {
  const std::vector<int> items{1, 2, 3, 4, 5};
  std::set<int> drawn_first;
  for (int round = 0; round < 100; ++round) {
    const std::vector<int> picked = RandomTools::Pick(items, 3);
    EXPECT_EQ(std::set(picked.begin(), picked.end()).size(), 3U);
    drawn_first.insert(picked.front());
  }
  // In 100 even draws, missing one of five items has a chance of about one in a billion.
  EXPECT_EQ(drawn_first.size(), items.size());
  // Asking for more than there are gives each item once.
  EXPECT_THAT(RandomTools::Pick(items, 9), testing::UnorderedElementsAreArray(items));
}

TEST_F(Utilities, RoundingLandsWhereItShould) {
  // The plain result would be 99.995, so an end this close is reached exactly.
  EXPECT_EQ(Mathd::Lerp(0, 100, 0.99995F), 100);
  const Extentions::Moment half_past(12h + 30min);
  // The exact half goes down to 12:00, and one second more goes up to 13:00.
  EXPECT_EQ(Extentions::RoundToNearest(half_past, 1h), half_past - 30min);
  EXPECT_EQ(Extentions::RoundToNearest(half_past + 1s, 1h), half_past + 30min);
  EXPECT_EQ(Extentions::RoundUp(half_past, 30min), half_past);
}

struct Keeper : ComponentSingleton<Keeper> {
  static constexpr const char* kTypeName = "Keeper";
};

TEST_F(Utilities, AComponentSingletonIsAdoptedAndOutlivesItsScene) {
  const engine::Handle<Keeper> placed = world.scene().add_child("keeper").add<Keeper>();
  // The new scene is empty, so the keeper can still be found only if it was taken out of the old
  // one.
  world.load_scene([](engine::Node&) {});
  frames();
  EXPECT_EQ(placed, &Keeper::Instance());
  world.quit();
  frames();
  // After the quit both the handle and the singleton must report that it is gone.
  EXPECT_FALSE(placed || Keeper::InstanceExists());
}

}  // namespace
}  // namespace reeflark
