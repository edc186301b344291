/*
 * Queues popups in a running fishing game and works them as a player would, by touching controls
 * found by name on the screen. The tests then look at the state behind the popups: finished
 * quests, the ship's place, the skin worn or owned, the camera mode and what is left in the queue.
 * The last one plants faulty controls and checks that the layout audit reports them.
 */
#include "data/data_quest.h"
#include "player/player_quest.h"
#include "player/player_skin.h"
#include "playtest/eye.h"
#include "playtest/hand.h"
#include "presentation/cam.h"
#include "support/fishing_test.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark {
namespace {

using playtest::reach;
using playtest::text_visible;

class Popups : public FishingTest {
 protected:
  static ui_popup& queue() { return *ui::ins->popup; }

  // Waits first so that the popup can settle, and afterwards so that the touch can take effect. A
  // failed ASSERT leaves this helper alone; the test that called it carries on.
  void tap(std::string_view control) {
    wait(0.3F);
    const std::optional<engine::Vec2> point = reach(control);
    ASSERT_TRUE(point) << control;
    engine::input().press(0, *point);
    engine::input().release(0, *point);
    wait(0.3F);
  }

  // Puts the quest among those under way before its popup is queued. An unknown name makes at()
  // throw.
  static const data_quest_element* show_quest(std::string_view name) {
    const data_quest_element* quest = data::ins->quest->quest_dic.at(name);
    me().quest->doing[quest] = 0;
    queue().Add_Quest(quest, ui_popup::State::none);
    return quest;
  }
};

TEST_F(Popups, AQuestsShortcutSailsToItsRewardWhereItCanThenBeFinished) {
  reach_rank(data_setting::MAX_RANK);
  const data_quest_element* quest = show_quest("quest_sub_portal_000");
  // The ship is not at the reward place yet, so this tap must change nothing.
  tap("finish");
  EXPECT_FALSE(me().quest->Is_Completed_Quest(quest));
  tap("arrive/shortcut");
  EXPECT_EQ(me().ship->place(), quest->reward_place);

  moor_at(quest->reward_place);
  Refresher::UI.raise();
  // Once the ship is there the shortcut has no use and must be out of reach.
  EXPECT_FALSE(reach("arrive/shortcut"));
  tap("finish");
  EXPECT_TRUE(me().quest->Is_Completed_Quest(quest));
}

TEST_F(Popups, AShortcutIntoTheParallelDimensionLeadsToThePortal) {
  reach_rank(data_setting::MAX_RANK);
  me().quest->done.push_back(data::ins->quest->quest_dic.at("quest_sub_portal_000"));
  show_quest("quest_sub_portal_001");
  tap("task/shortcut");
  EXPECT_TRUE(text_visible(stringFormat::get_language("alert_need_to_go_parallel_dimension")));
  EXPECT_EQ(me().ship->place(), place("place_special_portal"));
}

TEST_F(Popups, ASkinIsTriedOnWithoutTouchingAnythingElseAndThenBought) {
  const data_skin_element* skin = data::ins->skin->Get_item("skin_rod_001");
  // Holds exactly the price, so buying at the end has just enough.
  wallet().get_currency(skin->price.currency).num = skin->price.num;
  queue().Add_Skin(skin, ui_popup::SkinState::buy);
  tap("buttons/preview");
  EXPECT_EQ(me().skin->selected(skin->type), skin);
  // During the preview one control can be reached, the one that closes it.
  EXPECT_EQ(playtest::reachable_controls().size(), 1U);

  tap("close");
  EXPECT_EQ(cam::ins->mode_now, cam::mode::main);
  EXPECT_NE(me().skin->selected(skin->type), skin);
  tap("buy");
  EXPECT_TRUE(me().skin->owns(skin));
  EXPECT_TRUE(queue().list.empty());
}

TEST_F(Popups, ACutsceneThatHidesThePreviewKeepsItsViewMode) {
  queue().Add_Previes(data::ins->skin->Get_item("skin_rod_001"));
  frames(2);
  // The camera leaves the preview from outside. Taking the preview down must not put an earlier
  // mode back over the cutscene.
  cam::ins->Set_Mod(cam::mode::cutscene);
  EXPECT_EQ(cam::ins->mode_now, cam::mode::cutscene);
  EXPECT_EQ(me().skin->preview, nullptr);
}

TEST_F(Popups, ALapsedLegendOfferTakesOnlyItselfAway) {
  queue().Add_lv(7);
  loop().fish->time_legend_bonus = 1;
  // Added last, so it stands in front of the level popup. It is still there half a second in and
  // gone at two seconds, and the level popup must then come forward.
  queue().Add_legend(10, {});
  wait(0.5F);
  EXPECT_TRUE(reach("watch"));
  wait(1.5F);
  EXPECT_TRUE(reach("popup_lv/panel/close"));
  EXPECT_EQ(queue().list.size(), 1U);
}

TEST_F(Popups, TheLayoutAuditNoticesEachKindOfFault) {
  const kit::Ui layer = kit::Ui(*ui::ins->globalUI).child("faulty").blocks();
  layer.caption("no_such_code");
  layer.label("markup")->set_text("<styel=green>1");
  // Too long for one line, it ends in an ellipsis; too low even for that, it overflows.
  layer.label("long").size(20, 4)->set_text("much too long for this");
  layer.button("under", Tone::green, {}).size(40);
  layer.button("over", Tone::green, {}).size(50);
  layer.button("outside", Tone::green, {}).size(40).at(At::left, -20);
  layer.button("far_outside", Tone::green, {}).size(40).at(At::left, -300);
  using testing::ContainsRegex;
  // ElementsAre wants these six faults in this order and no others, so a fault elsewhere in the
  // interface fails the test too. The slash in "/outside" keeps that pattern from matching
  // "far_outside".
  EXPECT_THAT(playtest::layout_faults(),
              testing::ElementsAre(ContainsRegex("missing"), ContainsRegex("raw markup"), ContainsRegex("overflows"),
                                   ContainsRegex("under: .* covered"), ContainsRegex("/outside: .* off screen"),
                                   ContainsRegex("far_outside: .* off screen")));
}

}  // namespace
}  // namespace reeflark
