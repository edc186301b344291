/*
 * Checks what depends on time: skills and their mana, the developer's speed sliders, and rewards
 * tied to the server clock. Skill tests set the remaining seconds directly and let game time pass
 * with wait(). Reward tests turn off the game's own server connection and set the clock through
 * poll(), so they can jump hours or days at once.
 */
#include "data/data_skill.h"
#include "devtools/godmod.h"
#include "online/addon.h"
#include "online/addon_www.h"
#include "player/player_mail.h"
#include "player/player_mastery.h"
#include "player/player_setting.h"
#include "player/player_skill.h"
#include "player/player_skin.h"
#include "player/player_test.h"
#include "player/player_time.h"
#include "player/player_www.h"

namespace reeflark {
namespace {

class Skills : public PlayerTest {
 protected:
  Skills() { start_at_rank(30); }

  static player_skill& skills() { return *me().skill; }
  static const data_skill_element* fish() { return data::ins->skill->fish(); }
  static const data_skill_element* haste() { return data::ins->skill->haste(); }
};

TEST_F(Skills, AChargeDrinksPotionsForTheManaThatIsMissing) {
  wallet().mana().num = 0;
  skills().Charge_skill(fish());
  EXPECT_TRUE(toasts("alert_no_potion"));
  EXPECT_EQ(skills().Get_mult_now(fish()), 1);

  wallet().potion().num = 10;
  skills().Charge_skill(fish());
  // A potion gives 30 mana and is drunk whole. For a need of 100 that would be 4 potions, with 20
  // mana left over.
  const double drunk = std::ceil(fish()->need_mana / 30.0);
  EXPECT_EQ(wallet().potion().num, 10 - drunk);
  EXPECT_EQ(wallet().mana().num, drunk * 30 - fish()->need_mana);
  EXPECT_EQ(skills().Get_mult_now(fish()), fish()->mult);
}

TEST_F(Skills, ABoostIsStrongerDrainsTwiceAsFastAndCoolsDown) {
  me().mastery->dic["mastery_skill_boost"] = 1;
  skills().dic[fish()].time_now = 10;
  skills().Use_Boost(fish());
  // The second call falls into the cooldown, so the multiplier below contains the boost just once.
  skills().Use_Boost(fish());
  EXPECT_FLOAT_EQ(skills().Get_mult_now(fish()), fish()->mult * (1 + fish()->boost_mult_base));
  // Ten seconds drained at double speed last five: the skill is on at 4.9 and off at 5.1.
  wait(4.9F);
  EXPECT_TRUE(skills().isOn(fish()));
  wait(0.2F);
  EXPECT_FALSE(skills().isOn(fish()));
}

TEST_F(Skills, FullManaTopsUpTheAutomaticSkillWithTheLeastTimeLeft) {
  skills().dic[fish()] = {.time_now = 50, .auto_enabled = true};
  skills().dic[haste()] = {.time_now = 20, .auto_enabled = true};
  wallet().mana().num = wallet().mana().element->max;
  frames(5);
  EXPECT_LT(skills().dic[fish()].time_now, 50);
  // The charge adds to the time left: 20 plus the full duration, less a few frames. Fish has more
  // time left, so it gets nothing and just runs down.
  EXPECT_GT(skills().dic[haste()].time_now, haste()->time);
}

TEST_F(Skills, HasteSpeedsThePlayClockButNotManaOrItsOwnTime) {
  skills().dic[haste()].time_now = 200;
  const double clock = me().time->passed;
  const double mana = wallet().mana().num;
  // Over 101 seconds the play clock gains 101 times the multiplier, while haste itself falls from
  // 200 to 99 at normal speed.
  wait(101);
  EXPECT_NEAR(me().time->passed - clock, 101 * haste()->mult, 0.1);
  EXPECT_NEAR(skills().dic[haste()].time_now, 99, 0.1);
  EXPECT_EQ(wallet().mana().num, mana + 1);
}

using GodMode = PlayerTest;

TEST_F(GodMode, ItsSlidersWorkOnlyInADeveloperBuildAndMarkTheSave) {
  for (const bool developer : {false, true}) {
    launch.build.Godmod = developer;
    start();
    // The arguments are slider positions, not factors: 1 gives a time factor of 301, and 0.5 for
    // haste gives a world scale of 16. In an ordinary build both stay at 1 and the save is not
    // marked.
    godmod::ins->set_time_mult(1);
    godmod::ins->set_haste_mult(0.5F);
    EXPECT_EQ(godmod::ins->time_mult(), developer ? 301 : 1);
    EXPECT_EQ(app->world().time.scale, developer ? 16 : 1);
    EXPECT_EQ(me().setting->godmod, developer);
  }
}

class ServerRewards : public PlayerTest {
 protected:
  static constexpr double kHour = 3600;

  ServerRewards() {
    start_at_rank(30);
    // Keeps the game's own connection from moving the clock that poll() sets.
    addon::ins->www->set_enabled(false);
  }

  static player_www& www() { return *me().www; }
  // Hours count from midnight on 1 June 2025, so 25 is one o'clock on the next date.
  static void poll(double hours, addon_www::UpdateState verdict = addon_www::UpdateState::none) {
    addon::ins->www->Set_Connected(engine::DateTime{2025, 6, 1}.to_unix() + hours * kHour, verdict);
  }
};

TEST_F(ServerRewards, TheDailyRewardComesOnceADateAndOnlyFromATrustedClock) {
  // No server time is known yet, and the next poll carries a hard verdict; neither may lead to a
  // claim.
  www().Get_daily_reward({}, false);
  poll(9, addon_www::UpdateState::hard);
  www().Get_daily_reward({}, false);
  EXPECT_EQ(www().daily_date_num, 0);

  // Hour 23 is still the first date, so nothing is claimed and the buff from hour 9 has run out.
  // Hour 216 is a later date and counts as the second claim, not the tenth: the number follows
  // claims, not days.
  for (const auto& [hour, claimed, buffed] : {std::tuple{9, 1, true}, {23, 1, false}, {24 * 9, 2, true}}) {
    poll(hour);
    www().Get_daily_reward({}, false);
    EXPECT_EQ(www().daily_date_num, claimed) << hour;
    EXPECT_EQ(me().status.buff_mult_now(), buffed ? 1.5F : 1) << hour;
  }
}

TEST_F(ServerRewards, EachHotTimeWindowPaysOnce) {
  // The numbers are running totals. Hours 5 and 6 share one mail, 11 brings the second, and 24.5
  // opens a window on the next date that 24.9 does not pay again.
  for (const auto& [hour, mails] : {std::pair{3.9, 0}, {5, 1}, {6, 1}, {8.1, 1}, {11, 2}, {24.5, 3}, {24.9, 3}}) {
    poll(hour);
    EXPECT_EQ(me().mail->list.size(), mails) << hour;
  }
}

TEST_F(ServerRewards, AdvertsCoolDownAndAreCountedByTheDate) {
  using enum player_www::Ads_Type;
  poll(9);
  www().Set_Ads_Cooltime(buff);
  EXPECT_FALSE(www().Can_Get_Ads(buff));
  EXPECT_TRUE(www().Can_Get_Ads(potion));

  // With the day's count at its limit, hour 20 is refused. Hour 25 falls on a new date, where the
  // count starts over.
  www().ads_buff_num = player_www::ADS_BUFF_NUM_MAX;
  poll(20);
  EXPECT_FALSE(www().Can_Get_Ads(buff));
  poll(25);
  EXPECT_TRUE(www().Can_Get_Ads(buff));
}

TEST_F(ServerRewards, TheStoreFillsItselfWhenDueAndEarlierForDiamonds) {
  poll(1);
  // A copy taken after the first poll has filled the store. It still matches after hour 12, so the
  // store was not yet due and only the paid refill can change it.
  const player_www::Skins first = www().skin_store;
  ASSERT_EQ(first.size(), player_www::STORE_MAX);
  poll(12);
  www().store_refill();
  agree();
  EXPECT_TRUE(toasts("alert_no_currency"));
  EXPECT_EQ(www().skin_store, first);

  // Exactly the price, so a balance of 0 shows that the refill was charged once.
  wallet().diamond().num = player_www::STORE_DIAMOND_REFILL;
  www().store_refill();
  agree();
  EXPECT_NE(www().skin_store, first);
  EXPECT_EQ(wallet().diamond().num, 0);
}

}  // namespace

}  // namespace reeflark
