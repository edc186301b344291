/*
 * Visits places through the shared place fixture and checks their scenery, purchases, sounds and
 * redraws. The purchase tests set the wallet, click, agree in the warning window and then compare
 * balance and level, with interruptions placed between those steps. Other tests change the
 * player's state and raise a refresher before they look at the scene again. The last one builds
 * its own small scene from a template in the text.
 */
#include "data/data_npc.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "player/player_farm.h"
#include "support/place_test.h"
#include "ui/controls/ui_button.h"
#include "world/places/prefab_place_farm_000.h"
#include "world/places/prefab_place_legend.h"
#include "world/places/prefab_place_monument.h"
#include "world/places/prefab_place_npc.h"

namespace reeflark {
namespace {

constexpr std::string_view kMonument = "place_monument_exp";
constexpr std::string_view kLegend = "place_legend_000";

TEST_F(PlaceTest, EveryPlaceSlidesInWithoutAComplaint) {
  // The capture has to live through the whole loop, since a line at a level other than info fails
  // the test at whichever place wrote it.
  const engine::LogCapture log(
      [](engine::LogLevel level, std::string_view line) { EXPECT_EQ(level, engine::LogLevel::info) << line; });
  for (const data_place_element* stop : data::ins->place->list) {
    engine::Node& scenery = engine::instantiate_required(stop->prefab(), engine::world().scene());
    frames(2);
    // A sign that names another place would sell that one's levels.
    if (const auto* sign = scenery.get<prefab_place_upgradable>()) EXPECT_EQ(sign->place, stop);
    scenery.destroy();
  }
}

TEST_F(PlaceTest, AMonumentChargesAtAgreementUnlessItIsGoneByThen) {
  const auto monument = visit<prefab_place_monument>(kMonument);
  wallet().amber().num = 0;
  monument->OnClick();
  ui::ins->warning->Agree();
  EXPECT_TRUE(toasts("alert_no_currency"));

  wallet().amber().num = 1000;
  // Taken before the purchase, so that it is the price of the level being bought.
  const double left = 1000 - progress(kMonument).Upgrade_need().num;
  monument->OnClick();
  ui::ins->warning->Agree();
  EXPECT_EQ(monument->text_lv->text(), "1");

  monument->OnClick();
  // The warning outlives the monument here. Agreeing to it afterwards must neither raise the level
  // nor charge a second time, so the balance stays at what the first purchase left.
  interrupt(Interruption::leave);
  ui::ins->warning->Agree();
  EXPECT_EQ(progress(kMonument).lv, 1);
  EXPECT_EQ(wallet().amber().num, left);
}

TEST_F(PlaceTest, ALegendUpgradeIsPaidAtItsEndOrNotAtAll) {
  const auto begin = [&] {
    wallet().amber().num = 1e6;
    // The save holds the full balance, so the load in the first case goes back to that amount.
    me().Save();
    visit<prefab_place_legend>(kLegend)->OnClick();
    ui::ins->warning->Agree();
    // This stops partway through the upgrade: the level has not changed yet, and one more second
    // is enough to finish it.
    wait(3.5F);
  };
  begin();
  interrupt(Interruption::load);
  wait(2);
  EXPECT_EQ(wallet().amber().num, 1e6);

  begin();
  // The balance is emptied after the agreement, which shows that it is checked again at the end.
  wallet().amber().num = 0;
  wait(2);
  EXPECT_EQ(progress(kLegend).lv, 0);

  begin();
  wait(1);
  EXPECT_EQ(progress(kLegend).lv, 1);
  EXPECT_LT(wallet().amber().num, 1e6);
}

TEST_F(PlaceTest, OnlyTheLegendsOwnPlaceRainsAndOffersEssenceAndNotDuringAFight) {
  const auto rain = [] {
    for (const engine::Voice& voice : engine::audio().voices()) {
      if (voice.clip->name == "ambient_rain") return voice.gain;
    }
    // A clip that is not playing counts as silent.
    return 0.0F;
  };
  for (const data_place_element* stop : data::ins->place->list) {
    // All legend places get the essence level, so the level cannot be what tells them apart and
    // only the place itself decides.
    if (stop->type == data_place::Type::legend) progress(stop->name).lv = player_place::LEGEND_ESSENCE_LV;
  }
  EXPECT_FALSE(visit<prefab_place_legend>(kLegend)->button_upgrade->interactable);
  wait(3);
  EXPECT_EQ(rain(), 0);

  // A full stock of traces rules out the price as a reason for the button to be disabled.
  wallet().trace().num = wallet().trace().element->max;
  const auto legend = visit<prefab_place_legend>(me().place->place_legend()->name);
  Refresher::UI.raise();
  wait(3);
  EXPECT_NEAR(rain(), 0.6F, 0.02F);
  EXPECT_TRUE(legend->button_upgrade->interactable);
  EXPECT_THAT(legend->text_price->text(), testing::EndsWith("×250"));

  loop().Set_State(state::found);
  EXPECT_FALSE(legend->button_upgrade->node().active());
}

TEST_F(PlaceTest, TheFarmRebuildsOnlyTheSlotWhosePartChanged) {
  using Slot = data_farm::Type;
  const auto farm = visit<prefab_place_farm_000>("place_farm_000");
  // This is a copy of the slots' handles. When a part is rebuilt its old handle here reads as
  // null, while an untouched slot still equals the farm's own.
  const auto before = farm->farm_prefab;
  me().farm->selected[Slot::dock] = data::ins->farm->Get_element("farm_dock_001", true);
  Refresher::Skin.raise();
  frames();
  EXPECT_FALSE(before.at(Slot::dock));
  EXPECT_THAT(farm->farm_prefab[Slot::dock]->path(), testing::EndsWith("dock/farm_dock_001"));
  EXPECT_TRUE(before.at(Slot::main) && farm->farm_prefab[Slot::main] == before.at(Slot::main));
}

TEST_F(PlaceTest, AKeeperSpeaksNowAndThenButNeverWithoutALine) {
  const auto keeper = visit<prefab_place_npc>("place_harbor_000");
  const auto speaking = [&] { return keeper->parent_dialogue->scale.x == 1; };
  EXPECT_TRUE(wait_until(speaking, 5));
  EXPECT_TRUE(wait_until([&] { return keeper->parent_dialogue->scale.x == 0; }, 8));

  data_npc_element stranger;
  stranger.name = "npc_without_lines";
  keeper->npc = &stranger;
  reach_rank(5);
  // The wait is much longer than the five seconds in which the keeper first spoke, so silence can
  // be put down to the missing lines.
  EXPECT_FALSE(wait_until(speaking, 20));
}

TEST_F(PlaceTest, TheLastConditionThatHoldsChoosesTheObjectAndNoneChangesNothing) {
  const engine::Json description = *engine::Json::parse(R"({
    "components": {"prefab_place_conditionchecker": {"conditions_list": [
      {"obj": "a", "condition_checker": {"Rank_Over": 2}},
      {"obj": "b", "condition_checker": false},
      {"obj": "c", "condition_checker": {"Rank_Over": 5}}]}},
    "children": {"a": {}, "b": {}, "c": {}}})");
  engine::Node& node = engine::world().scene().add_child("switch");
  {
    const engine::Assembly assembly;
    engine::apply_template(description, node);
  }
  // The order of the ranks matters. At 9 both a and c hold and the later one wins; at 3 only a
  // holds; at 0 none does, so a has to remain from the step before.
  for (const auto& [rank, expected] : {std::pair{9, "c"}, {3, "a"}, {0, "a"}}) {
    reach_rank(rank);
    Refresher::UI.raise();
    std::string shown;
    // The names are joined, so two active children would read as "ac" and fail.
    for (const engine::Node* child : node.children()) shown += child->active() ? child->name : "";
    EXPECT_EQ(shown, expected) << rank;
  }
}

}  // namespace
}  // namespace reeflark
