/*
 * Feeds touches, a loss of focus and the back key to the input layer and checks what the sea, an
 * open page and the windows make of them. The tests let frames run after the input before they
 * look at the result.
 */
#include "engine/input/input.h"

#include "presentation/cam.h"
#include "support/fishing_test.h"
#include "ui/ui.h"
#include "ui/ui_global_tab.h"
#include "ui/ui_popup.h"
#include "ui/ui_warning.h"
#include "ui/ui_win.h"

namespace reeflark {
namespace {

class Input : public FishingTest {
 protected:
  static constexpr engine::Vec2 kSea{270, 700};

  void back() {
    engine::input().press_key(std::string(engine::Input::kBackKey));
    wait(1);
  }
};

TEST_F(Input, TheSeaTakesOneFingerAndAnOpenPageSwallowsItsPress) {
  wait(2);
  ui::ins->tab_bottom->Open_Page(0);
  // The press closes the page and goes no further, and the second finger must not start a charge
  // either.
  engine::input().press(0, kSea);
  engine::input().press(1, kSea);
  frames();
  EXPECT_EQ(ui::ins->tab_bottom->page_opened(), -1);
  EXPECT_EQ(loop().state_now(), state::idle);

  engine::input().release(0, kSea);
  // Finger 1 is still down here, and finger 0 starts the charge all the same.
  engine::input().press(0, kSea);
  frames();
  EXPECT_EQ(loop().state_now(), state::charge);

  // Losing the focus counts as letting go, so the charge becomes a cast.
  engine::input().lose_focus();
  frames();
  EXPECT_EQ(loop().state_now(), state::shot);
}

TEST_F(Input, TheBackKeyClosesOneThingAtATimeAndThenAsksToQuit) {
  ui& screen = *ui::ins;
  const auto open = [&] {
    // The flags stand in the order in which the back key is to close things, which the loop below
    // relies on.
    return std::vector{screen.warning->isOpened(), !screen.popup->list.empty(), screen.window->isOpening(),
                       cam::ins->mode_now != cam::mode::main, screen.tab_bottom->page_opened() >= 0};
  };
  screen.tab_bottom->Open_Page(0);
  cam::ins->Set_Mod(cam::mode::screensaver_uiOnly);
  screen.window->Open("win_menu");
  screen.popup->Add_lv(2);
  // The callback fails the test, since the back key must dismiss the warning without agreeing to
  // it.
  screen.warning->Add("warning_legend", "ok", "cancel", [] { FAIL(); });
  wait(1);

  for (auto expected = open(); const int closed : {0, 1, 2, 3, 4}) {
    ASSERT_TRUE(expected[closed]);
    back();
    // One flag falls with each press: after the second they read false, false, true, true, true.
    expected[closed] = false;
    EXPECT_EQ(open(), expected);
  }

  back();
  EXPECT_FALSE(engine::device().quit_requested);
  screen.warning->Agree();
  EXPECT_TRUE(engine::device().quit_requested);
}

}  // namespace
}  // namespace reeflark
