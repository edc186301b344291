/*
 * Drives single interface controls inside a started game and compares what they show or report
 * with what is expected. Most tests build their control on a layer in front of the interface, act
 * on it through simulated touches, settings or raised refresh events, let frames pass, and then
 * read its state. Clicks go to a counter in the fixture, which some tests set back to zero between
 * steps. The remaining cases cover pooled cells, fonts by language, the running currency counter
 * and the insets of a notch.
 */
#include "core/addon_setting.h"
#include "data/data_currency.h"
#include "engine/text/font.h"
#include "engine/widgets/canvas.h"
#include "online/addon.h"
#include "player/player.h"
#include "player/player_currency.h"
#include "support/game_test.h"
#include "ui/controls/hyper_text.h"
#include "ui/controls/language_switches.h"
#include "ui/controls/screen_fit.h"
#include "ui/controls/ui_currency.h"
#include "ui/controls/ui_tab.h"
#include "ui/kit/cell.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"

namespace reeflark {
namespace {

using engine::input;
using engine::Vec2;
using lang_type = stringFormat::lang_type;

class Controls : public GameTest {
 protected:
  Controls() { start(); }

  // In front of everything else.
  static kit::Ui layer() { return kit::Ui(*ui::ins->globalUI).child("layer"); }

  // Presses the control, visits the detours, holds for the given time and lets go where it
  // pressed. The release is back on the control even after a drag, so a click that is missing
  // afterwards was cancelled by the way taken. Each detour is measured from the first point, not
  // from the one before.
  void touch(const kit::Place& control, const std::vector<Vec2>& detours, float held = 0) {
    const Vec2 point = input().aim_at(control.node()).value();
    input().press(0, point);
    for (const Vec2 detour : detours) input().move(0, point + detour);
    wait(held);
    input().release(0, point);
    frames();
  }

  kit::Action count() {
    return [this] { ++clicks; };
  }

  int clicks = 0;
};

// Counts its draws, and those it was asked for before it had an item.
class counted_cell : public ui_cell<const int*> {
 public:
  // Static because the pool creates the cells itself; the counts outlive a cell, so the test
  // clears them between steps.
  static inline std::vector<int> drawn;
  static inline int blind = 0;

 private:
  void Build(kit::Ui root) override { root.size(20); }
  void Refresh_UI() override { Data() ? drawn.push_back(*Data()) : void(++blind); }
};

TEST_F(Controls, APooledCellDrawsOnlyOnceItHasItsItemAndAgainWhenReused) {
  const int first = 1, second = 2, third = 3;
  const kit::List<const int*> cells = kit::list_of<counted_cell>(layer().column());
  cells->Use_withList({&first, &second});
  EXPECT_EQ(counted_cell::drawn, (std::vector{1, 2}));
  // Leaves one cell without an item, so the longer list that follows has to bring a cell back into
  // use.
  cells->Use_withList({&second});
  counted_cell::drawn.clear();
  cells->Use_withList({&third, &second});
  EXPECT_EQ(counted_cell::blind, 0);
  // Which cell takes which item is left open; what matters is one draw for each item.
  EXPECT_THAT(counted_cell::drawn, testing::UnorderedElementsAre(2, 3));
}

TEST_F(Controls, AButtonDoesNotClickOnceLeftDraggedInterruptedOrDisabled) {
  const auto button = layer().column().size(200).scroll().button("button", Tone::green, count());
  // A wobble of 3 still counts as a click. The touches after it must add nothing, which is why the
  // total is still 1 at the end.
  touch(button, {{3, 3}});
  EXPECT_EQ(clicks, 1);
  touch(button, {{0, 400}});
  touch(button, {{60, 0}});
  // Pressed and not released: losing the focus has to end this touch without a click.
  input().press(0, input().aim_at(button.node()).value());
  input().lose_focus();
  frames();
  button->interactable = false;
  touch(button, {});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, HoldingRepeatsOnlyWithFastUpgrade) {
  const auto button = layer().repeat_button("button", "upgrade", count());
  touch(button, {}, 1.6F);
  // Taking the count and zeroing it in one step lets each hold be judged alone: 1.6 seconds give
  // one click without the upgrade and three with it.
  EXPECT_EQ(std::exchange(clicks, 0), 1);
  EXPECT_EQ(ui::ins->alert->myText->text(), stringFormat::get_language("alert_turn_fastupgrade_on"));

  addon::ins->setting->set_fast_upgrade(true);
  touch(button, {}, 1.6F);
  EXPECT_EQ(std::exchange(clicks, 0), 3);
  touch(button, {}, 0.2F);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ATabClosesItsOwnPageOnlyWhereThatIsAllowed) {
  const auto tabs = layer().column().tabs({"ok", "cancel"});
  touch(tabs->tab(1), {});
  // The page is already open, so this second request must leave it open until allowSwitchOff is
  // set; the same call then closes it.
  tabs->Open_Page(1);
  EXPECT_FALSE(tabs->page(0).node().active());
  EXPECT_TRUE(tabs->page(1).node().active());
  tabs->allowSwitchOff = true;
  tabs->Open_Page(1);
  EXPECT_FALSE(tabs->page(1).node().active());
}

TEST_F(Controls, LabelsAndSwitchesFollowTheLanguageEvenWhenHiddenAtTheTime) {
  // Hidden while the language changes and the refresh is raised, so it has to catch up when it is
  // shown.
  const auto plain = layer().caption("cancel").hidden();
  const auto bouncy = layer().label("number", kit::kDisplay);
  engine::Node* asian = layer();
  auto& switches = layer().node().add<ActivateBySystemLanguage>();
  // One node stands under two languages, so with jp set one entry matches and the other does not.
  // In the first mode the node ends up off; with juse_activate the match is enough to turn it on.
  switches.activation_infos = {{lang_type::jp, asian}, {lang_type::kr, asian}};

  addon_setting::set_language(lang_type::jp);
  Refresher::UI.raise();
  kit::show(plain.node().get<HyperText>(), true);
  EXPECT_EQ(plain->text(), stringFormat::get_language("cancel", lang_type::jp));
  EXPECT_EQ(plain->font(), "Fonts & Materials/jp");
  EXPECT_TRUE(bouncy->IsCookie());
  EXPECT_FALSE(asian->active());
  switches.activation_mode = ActivateBySystemLanguage::mode::juse_activate;
  Refresher::UI.raise();
  EXPECT_TRUE(asian->active());
}

// Noto's regional faces draw some Han letters differently, as each language writes them.
TEST_F(Controls, TheBouncyFaceDrawsHanLettersAsTheLanguageWritesThem) {
  const auto shape_of = [](const std::string& font) {
    return engine::load_font(font).face_for(U'\u9AA8').shape(U"\u9AA8").at(0).id;
  };
  // Both labels are made before the loop, so every change of language has to reach labels that
  // already exist.
  const auto bouncy = layer().label("title", kit::kDisplay);
  const auto body = layer().label("body", kit::kBody);
  for (const lang_type language : {lang_type::jp, lang_type::kr, lang_type::ch, lang_type::tw}) {
    addon_setting::set_language(language);
    frames();
    EXPECT_TRUE(bouncy->IsCookie());
    EXPECT_EQ(shape_of(bouncy->font()), shape_of(body->font())) << bouncy->font();
  }
  // The language is tw by now. If its shape equalled the Japanese one, the comparisons in the loop
  // would prove nothing.
  EXPECT_NE(shape_of(bouncy->font()), shape_of("Fonts & Materials/jp"));
}

TEST_F(Controls, ACounterRunsToAGainButJumpsToAnotherPurse) {
  const auto counter = kit::counter(layer(), "cur_gold", 100);
  // The late game's amounts are so large that a step of the count can come too close to move at all.
  const struct {
    double from, to;
  } gains[] = {{0, 1000}, {1e39, 2e39}, {1.28703700828517e39, 1.2883240452934551e39}};
  for (const auto& [from, to] : gains) {
    SCOPED_TRACE(to);
    player::ins->currency->gold().num = from;
    // Raised after the purse is set, this makes the counter jump to the starting amount; the
    // change below comes without it and must be counted up.
    Refresher::AfterDimensionChanged.raise();
    player::ins->currency->gold().num = to;
    frames(3);
    EXPECT_THAT(counter->num_now, testing::AllOf(testing::Gt(from), testing::Lt(to)));
    wait(8);
    // Exact equality: the count has to land on the amount itself, not merely close to it. The
    // third gain is a thousandth of 1.287e39, and it must still move within three frames.
    EXPECT_EQ(counter->num_now, to);
    EXPECT_EQ(counter->text_currency->text(), counter->currency->toStringFormat(to, false));
  }
  player::ins->currency->gold().num = 0;
  Refresher::AfterDimensionChanged.raise();
  EXPECT_EQ(counter->num_now, 0);
}

TEST_F(Controls, ANotchInsetsAPanelButNotItsBackground) {
  const auto panel = layer().add<ui_safearea_topbottom>("panel");
  const auto background = panel.add<ui_safearea_topbottom_ignore>("background");
  engine::device().safe_insets = {0, 30, 0, 60};
  frames();
  engine::lay_out(background.node());
  // The panel gives up 60 of its 640 in height and nothing in width. The background is its child,
  // so it has to reach beyond its parent to fill the full 640.
  EXPECT_EQ(panel.rect().extent(), Vec2(360, 580));
  EXPECT_EQ(background.rect().extent(), Vec2(360, 640));
}

}  // namespace
}  // namespace reeflark
