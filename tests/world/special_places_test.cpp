/*
 * Plays the wheel, the mole game and the alchemy cauldron, and checks that their charge and reward
 * stay in step. A test visits the place, may replace its figures, starts the game and waits in
 * game time before it reads mastery, potions and charge. The parameterised tests repeat this with
 * a leave, a load or a quit, and rely on the save that their fixture makes first.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/widgets/slider.h"
#include "gameplay/game_balloon.h"
#include "support/place_test.h"
#include "ui/controls/ui_button.h"
#include "ui/kit/parts.h"
#include "ui/ui_win.h"
#include "ui/windows/ui_win_alchemy.h"
#include "world/places/special/prefab_place_special_000.h"
#include "world/places/special/prefab_place_special_001.h"
#include "world/places/special/prefab_place_special_001_cell.h"
#include "world/places/special/prefab_place_special_alchemy.h"

namespace reeflark {
namespace {

using Wheel = prefab_place_special_000;
using Moles = prefab_place_special_001;
using Alchemy = prefab_place_special_alchemy;

constexpr std::string_view kWheel = "place_special_000";
constexpr std::string_view kMoles = "place_special_001";
constexpr std::string_view kAlchemy = "place_special_alchemy";

class SpecialPlaceTest : public PlaceTest {
 protected:
  static double mastery() { return wallet().mastery().num; }

  // Starts a two-second game of these figures.
  engine::Handle<Moles> play_moles(std::vector<Moles::mole_type> types, int turns = 10) {
    auto moles = visit<Moles>(kMoles);
    // The figures have to be in place before button_start, which refuses to start a game that has
    // no moles in it.
    moles->mole_types = std::move(types);
    moles->total_turns = turns;
    moles->total_play_time = 2;
    moles->button_start();
    return moles;
  }

  // Taps every hole twice a frame, until the charge is spent.
  void whack_all(Moles& moles) {
    ASSERT_TRUE(wait_until([&] {
      // Halving the counter taps each hole twice in a row: 0 and 1 go to hole 0, 2 and 3 to hole
      // 1. The second tap would show up in the score if a mole could count twice.
      for (int tap = 0; tap < 2 * std::ssize(moles.cells); ++tap) moles.button_cell(tap / 2);
      return !progress(kMoles).charge_isReady();
    }));
  }
};

TEST_F(SpecialPlaceTest, TheWheelPaysTheStoredRollOnceAndThenNeedsAChargeAgain) {
  const auto wheel = visit<Wheel>(kWheel);
  wheel->scores = {1, 2, 3, 4, 5, 6, 7, 8};
  // Eight scores make segments of 45 degrees, so a roll of 100 falls in the third one, from 90 to
  // 135, and pays 3.
  progress(kWheel).rand = 100;
  wheel->Run();
  wait(1);
  EXPECT_EQ(wheel->text_time->text(), "");
  // A second run during the spin must not pay again; mastery ends at 3 and not at 6.
  wheel->Run();
  wait(20);
  EXPECT_EQ(std::fmod(wheel->circle->euler.z, 360.0F), 100);
  EXPECT_EQ(mastery(), 3);
  EXPECT_NE(progress(kWheel).rand, 100);

  wheel->Run();
  EXPECT_TRUE(toasts("alert_no_charge"));
  // The load comes after the payout and must not undo it, nor give the charge back.
  interrupt(Interruption::load);
  EXPECT_EQ(mastery(), 3);
  EXPECT_FALSE(progress(kWheel).charge_isReady());
}

TEST_F(SpecialPlaceTest, TheSpinButtonIsGreyWhileTheWheelCannotSpinAndATapThenSaysWhy) {
  const auto wheel = visit<Wheel>(kWheel);
  const auto tone = [&] { return wheel->button_spin->find(ui_button::NAME_NORMAL)->get<kit::Plate>()->tone(); };
  EXPECT_EQ(tone(), kit::Tone::green);
  wheel->Run();
  wait(1);
  EXPECT_EQ(tone(), kit::Tone::grey);
  wait(20);
  EXPECT_EQ(tone(), kit::Tone::grey);
  // The button is grey but still takes taps, since the tap is what brings up the explanation.
  EXPECT_TRUE(wheel->button_spin->get<ui_button>()->interactable);
  wheel->Run();
  EXPECT_TRUE(toasts("alert_no_charge"));
}

TEST_F(SpecialPlaceTest, NoBalloonFloatsInFrontOfTheWheel) {
  game_balloon& balloon = *game::ins->balloon;
  const auto flying = [&] { return balloon.state_now() != game_balloon::State::disabled; };
  // A balloon has to be flying first, so that the wheel has something to send away.
  ASSERT_TRUE(wait_until(flying));
  const auto wheel = visit<Wheel>(kWheel);
  EXPECT_TRUE(wait_until([&] { return !flying(); }, 4));
  // The same wait does see a balloon once the ship has left, so it is long enough to tell that the
  // wheel holds them back.
  EXPECT_FALSE(wait_until(flying, 2 * game_balloon::COOLTIME));

  interrupt(Interruption::leave);
  EXPECT_TRUE(wait_until(flying, 2 * game_balloon::COOLTIME));
}

TEST_F(SpecialPlaceTest, AnAnglePastTheWheelsLastSegmentIsTheLastSegment) {
  const auto wheel = visit<Wheel>(kWheel);
  wheel->scores = {1, 2, 3, 4, 5, 6, 7};
  // Seven segments get 360 / 7 cut to 51 whole degrees, so 50 is in the first and 51 in the
  // second. From 357 on the division gives 7, one past the end, and the last segment is taken.
  // 1800 is five full turns and counts as 0.
  for (const auto& [angle, score] : {std::pair{0, 1}, {50, 1}, {51, 2}, {356, 7}, {359, 7}, {1800, 1}})
    EXPECT_EQ(wheel->score_at(float(angle)), score) << angle;
}

TEST_F(SpecialPlaceTest, EachMoleScoresOnceTheLastComesUpAndPenaltiesStopAtZero) {
  struct Case {
    std::vector<Moles::mole_type> types;
    int turns, score;
  };
  // The pairs hold a number of moles and the score of one. Six at 2 give 12, five at 1 in a single
  // turn give 5, and three at -5 stop at 0.
  for (const Case& game : {Case{{{0, -5}, {6, 2}}, 10, 12}, {{{0, -5}, {5, 1}}, 1, 5}, {{{3, -5}}, 10, 0}}) {
    // This makes the charge ready again, as the case before has spent it.
    progress(kMoles).time_charge_next = 0;
    const double before = mastery();
    const auto moles = play_moles(game.types, game.turns);
    whack_all(*moles);
    ASSERT_TRUE(wait_until([&] { return !moles->playing; }));
    EXPECT_EQ(mastery() - before, game.score);
  }
}

TEST_F(SpecialPlaceTest, TheMoleGameDoesNotStartWithoutFiguresOrACharge) {
  EXPECT_FALSE(play_moles({{0, 1}})->playing);
  progress(kMoles).Use_charge();
  EXPECT_FALSE(play_moles({{5, 1}})->playing);
  EXPECT_FALSE(toasts("alert_no_charge"));
}

TEST_F(SpecialPlaceTest, AlchemyUsesTheFreeChargeFirstAndPotionsAfterThat) {
  const auto alchemy = visit<Alchemy>(kAlchemy);
  wallet().potion().num = 10;
  alchemy->Play_all(wallet().mastery().element);
  // The first brew is still under way, so this one is turned down and takes no potions.
  alchemy->Play(true, 5);
  EXPECT_TRUE(toasts("pleasewait"));
  wait(6);
  EXPECT_EQ(mastery(), alchemy->potion_num_charge * alchemy->reward_mastery);
  EXPECT_EQ(wallet().potion().num, 10);

  const double before = mastery();
  alchemy->Play(true, 8);
  wait(6);
  EXPECT_EQ(mastery() - before, 8 * alchemy->reward_mastery);
  EXPECT_EQ(wallet().potion().num, 2);

  // Two potions are left and eight are asked for. The brew fails and the two are kept.
  alchemy->Play(true, 8);
  wait(5.2F);
  EXPECT_TRUE(toasts("alert_special_alchemy_fail"));
  EXPECT_EQ(wallet().potion().num, 2);
}

TEST_F(SpecialPlaceTest, TheAlchemyWindowBrewsNothingOnceTheCauldronIsGone) {
  // With the charge spent, a brew would have to use potions, so an unchanged count of 10 shows
  // that none took place.
  progress(kAlchemy).Use_charge();
  wallet().potion().num = 10;
  visit<Alchemy>(kAlchemy)->Play_all(wallet().mastery().element);
  ASSERT_TRUE(ui::ins->window->isOpening());
  interrupt(Interruption::leave);
  engine::Node& window = ui::ins->window->alchemy->node();
  window.get_in_children<engine::Slider>()->set_value(5);
  window.find_descendant("footer")->find("brew")->get<ui_button>()->OnClick.raise();
  ASSERT_TRUE(ui::ins->warning->isOpened());
  ui::ins->warning->Agree();
  wait(6);
  EXPECT_EQ(wallet().potion().num, 10);
}

class InterruptedGameTest : public SpecialPlaceTest, public testing::WithParamInterface<int> {
 protected:
  // Saved before a test starts, so that a load has a state to go back to.
  InterruptedGameTest() { me().Save(); }

  void cut_short() {
    interrupt(Interruption(GetParam()));
    // The wait runs past the point where the game would have ended, so a late payout would show.
    wait(15);
  }
};

TEST_P(InterruptedGameTest, ASpinPaysNothingAndKeepsItsChargeAndRoll) {
  progress(kWheel).rand = 77;
  // Saved again so that a load brings back this roll and not the one from the fixture's save.
  me().Save();
  visit<Wheel>(kWheel)->Run();
  wait(1);
  cut_short();
  EXPECT_EQ(mastery(), 0);
  EXPECT_TRUE(progress(kWheel).charge_isReady());
  EXPECT_EQ(progress(kWheel).rand, 77);
}

TEST_P(InterruptedGameTest, ABrewPaysNothingAndKeepsItsCharge) {
  visit<Alchemy>(kAlchemy)->Play_all(wallet().mastery().element);
  wait(3);
  cut_short();
  EXPECT_EQ(mastery(), 0);
  EXPECT_TRUE(progress(kAlchemy).charge_isReady());
}

TEST_P(InterruptedGameTest, AMoleGameKeepsItsChargeAndGivesBackToastsBalloonsAndQuiet) {
  play_moles({{0, 0}, {5, 1}});
  wait(3);
  // These have to be on before the interruption, or finding them off afterwards would mean
  // nothing.
  ASSERT_TRUE(loop().balloon->pause && ui::ins->alert->pause() && engine::audio().playing("bgm_special"));
  cut_short();
  EXPECT_TRUE(progress(kMoles).charge_isReady());
  EXPECT_FALSE(loop().balloon->pause || ui::ins->alert->pause() || engine::audio().playing("bgm_special"));
}

TEST_P(InterruptedGameTest, AFinishedMoleGamePaysOnceIfAndOnlyIfItsChargeStaysSpent) {
  whack_all(*play_moles({{0, 0}, {5, 1}}));
  cut_short();
  const bool rolled_back = Interruption(GetParam()) == Interruption::load;
  EXPECT_EQ(progress(kMoles).charge_isReady(), rolled_back);
  // A load takes back the reward together with the charge; after the other two interruptions the
  // five points stay and the charge remains spent.
  EXPECT_EQ(mastery(), rolled_back ? 0 : 5);
}

// The range yields 0, 1 and 2, which the tests cast to Interruption, so a further value of that
// type would need a wider range.
INSTANTIATE_TEST_SUITE_P(LeaveLoadQuit, InterruptedGameTest, testing::Range(0, 3));

}  // namespace
}  // namespace reeflark
