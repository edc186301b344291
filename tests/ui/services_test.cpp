/*
 * Tests the services that the whole interface shares: the popup queue, dialogs, toasts and tips,
 * damage numbers, flying currency icons and the window manager. Tests of order pass callbacks that
 * write to a log and compare the log afterwards. Tests of position let a toast settle, measure its
 * drawn bounds, and compare them with cards, pages, signs or map markers. Several of these first
 * prove that there was something to avoid, since an empty scene would pass as well.
 */
#include "core/addon_setting.h"
#include "data/data.h"
#include "data/data_currency.h"
#include "data/data_fish.h"
#include "data/data_place.h"
#include "data/data_setting.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/walk.h"
#include "gameplay/game.h"
#include "online/addon.h"
#include "player/player.h"
#include "player/player_character.h"
#include "playtest/eye.h"
#include "presentation/cam.h"
#include "support/game_test.h"
#include "support/place_test.h"
#include "ui/kit/kit.h"
#include "ui/popups/ui_popup_lv.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "ui/ui_effect.h"
#include "ui/ui_fish_dmg.h"
#include "ui/ui_global_tab.h"
#include "ui/ui_warning.h"
#include "ui/ui_win.h"
#include "ui/ui_win_base.h"
#include "world/map.h"

namespace reeflark {
namespace {

using testing::ElementsAre;

class InterfaceServices : public GameTest {
 protected:
  InterfaceServices() { start(); }

  static ui_popup& popups() { return *ui::ins->popup; }
  static ui_warning& dialogs() { return *ui::ins->warning; }
  static ui_alert& toast() { return *ui::ins->alert; }

  // Gives a callback that logs its text when it runs. For a popup that is each time it opens, so
  // one that opens twice appears twice in the log.
  std::function<void()> note(std::string what) {
    return [this, what] { log.push_back(what); };
  }

  std::vector<std::string> log;
};

TEST_F(InterfaceServices, PopupsShowNewestFirstAndAnInterruptedOneOpensAgain) {
  popups().Add(note("a"));
  popups().Add(note("b"));
  // Lets "b" open, being the newest. Then "c" interrupts it, and as the loop dismisses one popup
  // per round, "c", "b" again and "a" follow. The unknown tutorial leaves no entry and does not
  // hold up the rest.
  frames(2);
  popups().Add(note("c"));
  popups().Add_tutorial("tutorial_that_is_not_there");
  for (int i = 0; i < 3; ++i) {
    frames(2);
    popups().Next();
  }
  frames();
  EXPECT_THAT(log, ElementsAre("b", "c", "b", "a"));
  EXPECT_FALSE(popups().isPlaying());
}

TEST_F(InterfaceServices, DismissingJustAfterAnAddRemovesOnlyThePopupOnScreen) {
  popups().Add(note("waiting"));
  popups().Add_lv(2);
  frames(2);
  popups().Add(note("unseen"));
  // The level popup is still on screen, so this removes it and not "unseen", which was added
  // since. The second call comes before a frame could open anything and must remove nothing; two
  // popups stay queued.
  popups().Next();
  popups().Next();
  frames(2);
  EXPECT_THAT(log, ElementsAre("unseen"));
  EXPECT_EQ(popups().list.size(), 2U);
  EXPECT_FALSE(popups().lv->live());
}

TEST_F(InterfaceServices, ADialogsActionMayAddOrCloseDialogs) {
  // With no dialog open, this must do nothing.
  dialogs().Agree();
  dialogs().Add("ok", "ok", note("notice"));
  dialogs().Add("ok", "ok", "cancel", [] { dialogs().Close(); }, note("cancelled"), {});
  dialogs().Add("ok", "ok", "cancel", [this] { dialogs().Add("ok", "ok", note("pushed")); });
  // The newest dialog answers first. The first round adds "pushed" from within its action, the
  // second agrees to "pushed", and the third runs the action that calls Close() on the dialog
  // being answered. That must not count as a cancel, so "cancelled" stays out of the log, and the
  // notice remains.
  for (int i = 0; i < 3; ++i) dialogs().Agree();
  EXPECT_THAT(log, ElementsAre("pushed"));

  dialogs().Close();
  EXPECT_TRUE(dialogs().isOpened()) << "a notice ignores the back key";
  dialogs().Agree();
  EXPECT_THAT(log, ElementsAre("pushed", "notice"));
  EXPECT_FALSE(dialogs().isOpened());
}

TEST_F(InterfaceServices, AToastReplacesTheLastAndIsLostWhilePaused) {
  toast().alert("cancel", 7.0F, false);
  wait(1);
  toast().alert("ok", false);
  // By now 4.5 seconds have passed since the first toast, which was given 7; if it had not been
  // replaced it would still be showing.
  wait(3.5F);
  EXPECT_FALSE(toast().isPlaying());

  toast().set_pause(true);
  toast().alert("cancel", true);
  // Lifting the pause must not bring back the toast asked for meanwhile, so the text is still that
  // of the one before.
  toast().set_pause(false);
  frames(2);
  EXPECT_FALSE(toast().isPlaying());
  EXPECT_EQ(toast().myText->text(), stringFormat::get_language("ok"));
}

TEST_F(InterfaceServices, TheDamageAndTipSettingsTakeEffect) {
  game::ins->Start_Game(true);
  // Each call uses a different amount, so a number left over from an earlier hit cannot be taken
  // for the new one.
  const auto shows_damage = [this](double damage) {
    ui::ins->fishDmg->Play(damage, false);
    frames(2);
    return playtest::text_visible(stringFormat::bigNum_toString(damage));
  };
  const auto shows_tip = [this] {
    wait(toast().routine_time + 1);
    return toast().isPlaying();
  };
  EXPECT_TRUE(shows_damage(4321));
  addon::ins->setting->set_damage(false);
  EXPECT_FALSE(shows_damage(8765));

  addon::ins->setting->set_tip(2);
  EXPECT_TRUE(shows_tip());
  addon::ins->setting->set_tip(0);
  // Lets the last tip run out, so that whatever shows afterwards would be a new one.
  wait(ui_alert::kTipTime + 1);
  EXPECT_FALSE(shows_tip());
}

TEST_F(InterfaceServices, ATipWaitsUntilTheWindowsAreClosed) {
  game::ins->Start_Game(true);
  addon::ins->setting->set_tip(2);
  ui::ins->window->Open("win_menu");
  // Two full intervals pass with the window open, so a tip is due. It must appear within two
  // frames of closing, which shows that it was held back and not skipped.
  wait(toast().routine_time * 2);
  EXPECT_FALSE(toast().isPlaying());
  ui::ins->window->CloseAll();
  frames(2);
  EXPECT_TRUE(toast().isPlaying());
}

bool overlap(const engine::Bounds& a, const engine::Bounds& b) { return !a.intersection(b).empty(); }

TEST_F(InterfaceServices, AToastMakesWayForTheCardOnTopAndComesBackAfterwards) {
  game::ins->Start_Game(true);
  engine::Node& banner = *toast().myCanvas->node().parent()->find("toast");
  // The toast is given 7 seconds and measured after one, when it has had time to settle and is
  // still up.
  const auto shown_toast = [&](std::string_view code) {
    toast().alert(code, 7.0F, false);
    wait(1);
    return drawn(banner);
  };
  // Where the toast stands with nothing in its way; every card is compared with this.
  const engine::Bounds alone = shown_toast("alert_tip_fish_idle");
  const engine::Bounds screen = drawn(*ui::ins->globalUI);

  // What opens each card, and the node that holds its frame.
  const std::pair<std::function<void()>, std::string> cards[] = {
      {[] { popups().Add_Fish(data::ins->fish->list.front(), ui_popup::State::isNew, 1); }, "popup_fish"},
      {[] { popups().Add_tutorial("tutorial_start"); }, "popup_tutorial"},
      {[] { ui::ins->window->Open("win_menu"); }, "win_menu"},
  };
  for (const auto& [open, what] : cards) {
    open();
    const engine::Bounds toast_bounds = shown_toast("alert_tip_fish_charge");
    engine::Node* holder = ui::ins->globalUI->find_descendant(what);
    engine::Node* card = holder ? holder->find("panel") : nullptr;
    ASSERT_TRUE(card && card->active()) << what;
    const engine::Bounds card_bounds = drawn(*card);
    // A card that would not cover the usual spot could not show that the toast moves.
    ASSERT_TRUE(overlap(alone, card_bounds)) << what << " would not have been hidden in the first place";
    EXPECT_FALSE(overlap(toast_bounds, card_bounds)) << what;
    // Cutting the bounds to the screen changes nothing only if the toast lies wholly on it.
    EXPECT_EQ(toast_bounds.intersection(screen), toast_bounds) << what;

    popups().CloseAll();
    ui::ins->window->CloseAll();
    // Compares the height alone, as the two messages differ and may differ in width.
    EXPECT_EQ(shown_toast("alert_tip_fish_charge").center().y, alone.center().y) << what;
  }
}

TEST_F(InterfaceServices, WhileAPageIsOpenAToastSitsOnItsEdgeClearOfTheCrew) {
  game::ins->Start_Game(true);
  engine::Node& banner = *toast().myCanvas->node().parent()->find("toast");
  toast().alert("alert_tip_fish_idle", 7.0F, false);
  wait(1);
  const engine::Bounds alone = drawn(banner);
  ui_global_tab& tabs = *ui::ins->tab_bottom;
  int opened = 0;
  for (int page = 0; page < tabs.element_num(); ++page) {
    tabs.Open_Page(page);
    // Some pages may refuse to open and are passed over; the count at the end makes sure that at
    // least three were measured.
    if (tabs.page_opened() != page) continue;
    ++opened;
    toast().alert("alert_tip_fish_idle", 7.0F, false);
    wait(1);
    const engine::Bounds shown = drawn(banner);
    const engine::Bounds frame = drawn(*tabs.tab_pages()[static_cast<std::size_t>(page)]->find("panel"));
    EXPECT_TRUE(shown.intersection(frame).empty()) << page;
    EXPECT_LT(shown.center().y, alone.center().y) << page << " is no lower than it stands over the sea";
    // Height grows upwards here: the toast's lower edge rests within 20 of the page's upper edge.
    EXPECT_NEAR(shown.min.y, frame.max.y, 20) << page;
  }
  EXPECT_GE(opened, 3);
}

using ToastAtPlaces = PlaceTest;

TEST_F(ToastAtPlaces, AToastStandsClearOfTheSignsOfThePlace) {
  game::ins->Start_Game(true);
  engine::Node& banner = *ui::ins->alert->myCanvas->node().parent()->find("toast");
  for (const char* name : {"place_special_000", "place_special_003", "place_monument_exp"}) {
    visit<engine::Component>(name);
    wait(1);
    ui::ins->alert->alert("alert_tip_fish_idle", 7.0F, false);
    wait(1);
    const engine::Bounds toast = drawn(banner);
    int signs = 0;
    for (const engine::Canvas* board : anim::ins->place->obj_place->all_in_children<engine::Canvas>()) {
      for (engine::Node* part : board->node().children()) {
        // Inactive parts and those without a rectangle cover nothing that a toast could hide.
        if (!part->active() || !engine::Rect::of(*part)) continue;
        ++signs;
        EXPECT_TRUE(drawn(*part).intersection(toast).empty()) << name << " " << part->name;
      }
    }
    // Without a single sign, the loops above would pass having checked nothing.
    EXPECT_GT(signs, 0) << name;
  }
}

TEST_F(ToastAtPlaces, OnAPageAToastStandsClearOfThePanelThatThePlaceStandsOnIt) {
  game::ins->Start_Game(true);
  engine::Node& banner = *ui::ins->alert->myCanvas->node().parent()->find("toast");
  visit<engine::Component>("place_farm_000");
  wait(1);
  ui_global_tab& tabs = *ui::ins->tab_bottom;
  tabs.Open_Page(2);
  frames(2);
  // The search starts two levels above the page because the farm's panel need not be inside the
  // page itself.
  engine::Node* farm = tabs.tab_pages()[2]->parent()->parent()->find_descendant("sub_farm");
  engine::Node* panel = farm ? farm->find("panel") : nullptr;
  ASSERT_TRUE(panel && panel->active());
  ui::ins->alert->alert("alert_tip_fish_idle", 7.0F, false);
  wait(1);
  EXPECT_TRUE(drawn(*panel).intersection(drawn(banner)).empty());
}

TEST_F(ToastAtPlaces, OnTheSeaMapAToastStandsClearOfTheMarkers) {
  game::ins->Start_Game(true);
  engine::Node& banner = *ui::ins->alert->myCanvas->node().parent()->find("toast");
  ui::ins->alert->alert("alert_map_portal_select", 7.0F, false);
  wait(1);
  // Measured before the map is opened, this is the spot that the markers may cover.
  const engine::Bounds alone = drawn(banner);
  int made_way = 0;
  for (const data_place_element* stop : data::ins->place->list) {
    if (!stop->isVisible()) continue;
    moor_at(stop);
    cam::ins->Set_Mod(cam::mode::map);
    wait(1.5F);
    ui::ins->alert->alert("alert_map_portal_select", 7.0F, false);
    wait(1);
    const engine::Bounds toast = drawn(banner);
    bool hidden_before = false;
    for (const engine::Node* parent : {map::ins->parent_place, map::ins->parent_hidden}) {
      for (engine::Node* marker : parent->children()) {
        for (engine::Node* part : marker->children()) {
          if (!part->active() || !engine::Rect::of(*part)) continue;
          EXPECT_TRUE(drawn(*part).intersection(toast).empty())
              << stop->name << " " << marker->name << " " << part->name;
          // Notes whether any marker at this stop would have met the toast in its usual spot. It
          // counts once per stop, and one such stop is enough to show that the toast had to move.
          hidden_before = hidden_before || !drawn(*part).intersection(alone).empty();
        }
      }
    }
    made_way += hidden_before ? 1 : 0;
    // Back to the main view, so that each stop enters the map afresh.
    cam::ins->Set_Mod(cam::mode::main);
  }
  EXPECT_GT(made_way, 0) << "no marker ever stood where the toast shows";
}

TEST_F(InterfaceServices, AGainLaunchesIconsInProportionAndAllOfThemLand) {
  const data_currency& currencies = *data::ins->currecny;
  const double one_fish = data_setting::Get_gold(player::ins->character->lv());
  // Gems launch one icon for each whole one, so 3.7 gives 3. Gold goes by what one fish pays: 0.9
  // is too little for an icon and two fish fill the burst. The huge amount fits no integer, so the
  // limit has to hold for it too, and a loss launches nothing.
  const std::tuple<const data_currency_element*, double, int> cases[] = {
      {currencies.gold(), 0.9, 0}, {currencies.gold(), one_fish * 2, ui_effect::play_max},
      {currencies.gem(), 3.7, 3},  {currencies.gem(), 1e300, ui_effect::play_max},
      {currencies.gem(), -5, 0},
  };
  for (const auto& [currency, amount, icons] : cases) {
    ui::Effect(currency, amount, {0, 1, 0}, true);
    frames(ui_effect::play_max + 5);
    EXPECT_EQ(ui::ins->effect->in_flight(), icons) << amount;
    // All must land before the next case, or its count would include them.
    EXPECT_TRUE(wait_until([] { return ui::ins->effect->in_flight() == 0; }, 5));
  }
  addon::ins->setting->set_item_effect(false);
  ui::Effect(currencies.gem(), 5, {}, false);
  frames(5);
  EXPECT_EQ(ui::ins->effect->in_flight(), 0);
}

TEST_F(InterfaceServices, IconsFromTheSeaFlyBeneathPopupsAndIconsPaidByTheInterfaceInFrontOfThem) {
  const int popups = ui::ins->globalUI->get<engine::Canvas>()->order;
  for (const bool from_sea : {true, false}) {
    ui::Effect(data::ins->currecny->gem(), 1, {0, 1, 0}, from_sea);
    frames(3);
    const std::vector<engine::Image*> icons = ui::ins->effectUI->all_in_children<engine::Image>();
    ASSERT_EQ(icons.size(), 1U) << from_sea;
    // A lower order is drawn beneath, so this must be true for icons from the sea and false for
    // the others.
    EXPECT_EQ(icons[0]->node().get_in_parents<engine::Canvas>()->order < popups, from_sea);
    EXPECT_TRUE(wait_until([] { return ui::ins->effect->in_flight() == 0; }, 5));
  }
}

TEST_F(InterfaceServices, AChildWindowReturnsToItsOpenerOnlyOnce) {
  ui_win& manager = *ui::ins->window;
  // Makes an inactive window and lists it with the manager, which opens windows by name.
  const auto add = [&](std::string name) -> ui_win_base& {
    auto& window = manager.node().add_child(std::move(name), false).add<ui_win_base>();
    manager.windows.emplace_back(window);
    return window;
  };
  ui_win_base &menu = add("menu"), &child = add("child");
  manager.Open("menu");
  menu.Open_Child("child");
  // Closes the child, and the menu that opened it must come back.
  manager.Close();
  EXPECT_TRUE(menu.live());
  EXPECT_FALSE(child.live());

  menu.Open_Child("child");
  Refresher::Initiate.raise();
  // The child was last opened from the menu, but Initiate has been raised since and it is now
  // opened on its own. Closing it must leave nothing open; a remembered opener would bring the
  // menu back.
  manager.Open("child");
  manager.Close();
  EXPECT_FALSE(manager.isOpening());
}

}  // namespace
}  // namespace reeflark
