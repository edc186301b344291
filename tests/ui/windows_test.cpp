/*
 * Opens the game's windows on a late save and checks what they show and do. Buttons are pressed by
 * calling their handler directly, and texts are read from the labels under a window's node. Where
 * the date matters, the test goes offline and sets the clocks itself, so the result does not
 * depend on the day it runs. Changes made behind an open window reach it through a raised refresh
 * or the game's own switch.
 */
#include <fmt/core.h>

#include "core/refresher.h"
#include "core/simple_pool.h"
#include "data/data.h"
#include "data/value_pairs.h"
#include "engine/audio/audio_mixer.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/walk.h"
#include "gameplay/game.h"
#include "online/addon.h"
#include "online/addon_www.h"
#include "player/player_mail.h"
#include "player/player_test.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_tab.h"
#include "ui/kit/kit.h"
#include "ui/ui_win.h"
#include "ui/windows/ui_win_alchemy.h"

namespace reeflark {
namespace {

using testing::Contains;
using testing::Not;

class Windows : public PlayerTest {
 protected:
  Windows() {
    start(fixture("saves/late.json"));
    game::ins->Start_Game(true);
  }

  static engine::Node& window(std::string_view name) { return ui::ins->window->find(name)->node(); }

  static engine::Node& open(std::string_view name) {
    ui::ins->window->Open(name);
    return window(name);
  }

  // Goes past the touch input, so a button that is covered or off screen responds as well. The
  // name must exist under the node, as the result is used unchecked.
  static void click(engine::Node& within, std::string_view name) {
    within.find_descendant(name)->get<ui_button>()->A_OnPointerUp();
  }

  // Opens the festival window offline, with the server clock last heard and the device's clock both at `unix_time`.
  static engine::Node& open_festival_at(double unix_time) {
    // Switched off first, so that the time set next is not replaced by one from a real connection.
    addon::ins->www->set_enabled(false);
    addon::ins->www->Set_Connected(unix_time);
    engine::device().unix_time = unix_time;
    return open("win_events");
  }

  // Collects the labels of active nodes; hidden ones would have to be asked for with
  // Inactive::include.
  static std::vector<std::string> texts(const engine::Node& within) {
    std::vector<std::string> shown;
    for (const HyperText* label : within.all_in_children<HyperText>()) shown.push_back(label->text());
    return shown;
  }
};

TEST_F(Windows, ThePurseFollowsAChangeOfDimension) {
  engine::Node& purse = open("win_currency");
  // Kept as text, since wallet() gives the other dimension's purse after the switch. The check
  // relies on the save holding different amounts of gold in the two.
  const std::string base_gold = wallet().gold().toStringFormat(false);
  EXPECT_THAT(texts(purse), Contains(base_gold));
  const engine::Node* pill_marker = ui::ins->mainUI->find_descendant("purse")->find_descendant("other_dimension");
  ASSERT_NE(pill_marker, nullptr);
  const engine::Graphic& marker = *pill_marker->get<engine::Graphic>();
  EXPECT_FALSE(marker.enabled());

  me().dimension->switch_dimension();
  EXPECT_THAT(texts(purse), Not(Contains(base_gold)));
  EXPECT_THAT(texts(purse), Contains(wallet().gold().toStringFormat(false)));
  EXPECT_TRUE(marker.enabled()) << "the gold on the HUD is the other dimension's";
}

TEST_F(Windows, AlchemyOffersAtMostFiftyPotionsAndSurvivesAnEmptyPreview) {
  int poured = 0;
  // The first callback receives the number of potions, the second supplies the preview; its empty
  // list must give an empty text.
  ui::ins->window->alchemy->Open([&](int potions) { poured = potions; }, [](int) { return std::vector<CurNumPair>(); });
  engine::Node& alchemy = window("win_alchemy");
  engine::Slider& slider = *alchemy.get_in_children<engine::Slider>();
  // No potions are chosen yet, so there is nothing to confirm and no question may appear.
  click(alchemy, "brew");
  EXPECT_FALSE(asks());

  slider.set_value(999);
  // Raised by hand with the value that the slider kept, as a drag would do. From 999 the slider
  // keeps 50, the number poured in the end.
  slider.on_change.raise(slider.value());
  EXPECT_EQ(alchemy.find_descendant("preview")->get<HyperText>()->text(), "");
  click(alchemy, "brew");
  // The window closes as soon as the question is asked; the potions are poured only after the
  // player agrees.
  EXPECT_FALSE(alchemy.active());
  agree();
  EXPECT_EQ(poured, 50);
}

TEST_F(Windows, TheVipGiftSaysWhereItsDaysComeFromOnceNoneAreLeft) {
  addon::ins->www->set_enabled(false);
  addon::ins->www->Set_Connected(engine::DateTime{2025, 12, 30, 12}.to_unix());
  engine::Node& shop = open("win_shop");
  for (const double days : {9.0, 0.0}) {
    wallet().vip().num = days;
    Refresher::UI.raise();
    const std::string note = days > 0 ? stringFormat::get_language("win_shop_special_vip_left", {"9"})
                                      : stringFormat::get_language("win_shop_special_vip_none");
    EXPECT_THAT(texts(*shop.find_descendant("daily_vip_gift")), Contains(note)) << days;
  }
}

TEST_F(Windows, TheDreamDoorIsLoweredStepByStepAndOnlyThenClosed) {
  engine::Node& door = open("win_parallel");
  const player_dimension& dimension = *me().dimension;
  // The door starts at 3: two steps lower it to 1, closing leaves it at 1, and opening it again
  // brings back 3.
  for (const auto& [button, difficulty, is_open] :
       {std::tuple{"downgrade", 2, true}, {"downgrade", 1, true}, {"close_door", 1, false}, {"open_door", 3, true}}) {
    // The row offers one action at a time beside the help, so closing is not on offer while the
    // door can still be lowered.
    EXPECT_EQ(door.find_descendant(button)->parent()->all_in_children<ui_button>().size(), 2) << "it and the help";
    click(door, button);
    agree();
    EXPECT_EQ(std::pair(dimension.current_dimension_difficulty, dimension.dimension_door_active),
              std::pair(difficulty, is_open));
  }
}

TEST_F(Windows, AWindowThatIsDoneClosesItselfAndNoOther) {
  // Opened first and left alone, to show that the other two close themselves and not the window
  // beneath.
  engine::Node& logbook = open("win_rewards");
  click(open("win_autoMove"), "start_travel");
  click(open("win_share"), "facebook");
  wait(1.2F);
  EXPECT_FALSE(window("win_autoMove").active());
  EXPECT_FALSE(window("win_share").active());
  EXPECT_TRUE(logbook.active());
}

TEST_F(Windows, AfterSharingTheMenuClosesUpWhereTheShareTileWas) {
  engine::Node& menu = open("win_menu");
  // Bounds taken while the menu is still growing would not match those at the end, which are
  // compared exactly.
  wait(1);  // until it has grown to its size
  const engine::Bounds share = drawn(*menu.find_descendant("open_share"));
  click(menu, "open_share");
  click(window("win_share"), "facebook");
  wait(1.2F);
  ASSERT_FALSE(window("win_share").active());
  ASSERT_TRUE(menu.active());
  frames(2);
  EXPECT_FALSE(menu.find_descendant("open_share")->active());
  // The credit tile comes after the share tile, so it must move up into exactly the place that was
  // freed.
  const engine::Bounds credit = drawn(*menu.find_descendant("open_credit"));
  EXPECT_EQ(credit.min, share.min);
  EXPECT_EQ(credit.max, share.max);
}

TEST_F(Windows, ALongMailboxHasCellsOnlyForTheRowsInViewWhereverItIsScrolled) {
  using Cell = SimplePool_element<player_mail::Mail>;
  constexpr int kMails = 2000;
  constexpr size_t kMostCells = 20;
  me().mail->list.clear();
  // Each mail carries its own index as text, so a cell tells which row it shows. That is why the
  // list is emptied first.
  for (int i = 0; i < kMails; ++i) me().mail->Add({data::ins->currecny->gem(), 1}, fmt::format("{}", i));
  engine::Node& logbook = open("win_rewards");
  click(logbook, "rewards_mail");
  frames(2);
  auto& scroll = *logbook.get_in_children<Cell>()->node().get_in_parents<engine::ScrollView>();
  const auto area_of = [](const engine::Node& node) {
    return engine::placement_of(node).value().project(engine::Rect::of(node)->bounds());
  };

  // Mails that lie in view at the top, in the middle and at the bottom of the scroll.
  const std::pair<float, std::vector<int>> scrolled[] = {{1, {0, 1}}, {0.5F, {999, 1000}}, {0, {1998, 1999}}};
  for (const auto& [position, seen] : scrolled) {
    scroll.set_position(position);
    frames(2);
    std::vector<int> in_view;
    for (const Cell* cell : scroll.node().all_in_children<Cell>()) {
      // A cell that shows no more than a sliver of 1 at the edge does not count as in view.
      if (area_of(cell->node()).intersection(area_of(scroll.node())).size().y > 1) {
        in_view.push_back(std::stoi(cell->Data()->text.value()));
      }
    }
    // Counts the inactive cells too, so spare ones in the pool cannot hide a cell made for every
    // mail.
    EXPECT_LE(scroll.node().all_in_children<Cell>(engine::Inactive::include).size(), kMostCells) << position;
    EXPECT_THAT(in_view, testing::IsSupersetOf(seen)) << position;
    // Cells are reused while scrolling, yet their order under the scroll must still follow the
    // order of the rows.
    EXPECT_TRUE(std::ranges::is_sorted(in_view)) << position;
  }
}

TEST_F(Windows, AStorysArrowTurnsWhenItUnfolds) {
  engine::Node& logbook = open("win_rewards");
  click(logbook, "rewards_quest");
  engine::Node& story = *logbook.find_descendant("questgroup_main_shoals");
  const engine::Image& arrow = *story.get_in_children<engine::Image>();
  // The first click unfolds the story and the second folds it again; the same image must change
  // both times.
  for (const char* sprite : {"arrow_down", "arrow_right"}) {
    click(story, "unfold");
    EXPECT_EQ(arrow.sprite, sprite);
  }
}

TEST_F(Windows, AFestivalCountsDownByTheDevicesClockAndLeavesWhenItIsOver) {
  const double last_evening = engine::DateTime{2025, 12, 30, 23}.to_unix();
  engine::Node& festival = open_festival_at(last_evening);
  const std::string countdown = stringFormat::get_language("events_date", {0, 1, 1});
  EXPECT_THAT(texts(festival), Contains(countdown));

  // An hour later by the server, with the device's clock left where it was. That is enough to end
  // the festival and remove its entry.
  addon::ins->www->Set_Connected(last_evening + 3600);
  Refresher::UI.raise();
  frames();
  EXPECT_EQ(festival.find_descendant("events_004"), nullptr);
}

TEST_F(Windows, AFestivalFadesInWithAFanfareAndIsNeverLeftHalfFaded) {
  engine::Node& festival = open_festival_at(engine::DateTime{2025, 12, 30, 20}.to_unix());
  frames();
  const engine::Group& content = *festival.find_descendant("events_004")->get<engine::Group>();
  EXPECT_EQ(engine::audio().playing("sfx_fx_event"), 1);
  // One round of frames in, the content is still less than half visible, so the window closes in
  // the middle of the fade.
  EXPECT_LT(content.alpha, 0.5F);

  festival.set_active(false);
  open("win_events");
  // Read through the reference taken before closing, so the same content must be fully visible at
  // once and not resume from where the fade stopped.
  EXPECT_EQ(content.alpha, 1) << "closed while it faded in";
  EXPECT_EQ(engine::audio().playing("sfx_fx_event"), 2) << "each opening is heard";
}

}  // namespace

}  // namespace reeflark
