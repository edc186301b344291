/*
 * Checks the limits on currencies, mails and records: what does not fit is cut off or mailed, and
 * what cannot be paid stays claimable. Tests place a balance just below, at or above its maximum
 * and then call the game's own Add, Use or claim methods.
 */
#include "data/data_quest.h"
#include "data/data_record.h"
#include "player/player_mail.h"
#include "player/player_quest.h"
#include "player/player_record.h"
#include "player/player_test.h"

namespace reeflark {
namespace {

using Wallet = PlayerTest;

TEST_F(Wallet, AddingStopsAtTheMaximumAndSaysSo) {
  start();
  player_currency_element& gems = wallet().gem();
  gems.num = gems.element->max - 10;

  // A negative amount is ignored: 10 below the maximum, adding -3 and then 5 ends 5 below it.
  gems.Add(-3);
  gems.Add(5);
  EXPECT_EQ(gems.num, gems.element->max - 5);
  EXPECT_FALSE(toasts("alert_max_gem"));
  gems.Add(50);
  EXPECT_EQ(gems.num, gems.element->max);
  EXPECT_TRUE(toasts("alert_max_gem"));
}

TEST_F(Wallet, OnlyWhatDoesNotFitIsMailed) {
  start();
  player_currency_element& gems = wallet().gem();
  // With room for 10 of 30, 20 are mailed. A balance already 500 over the maximum counts as no
  // room, so 30 are mailed and not 530.
  for (const auto& [room, mailed] : {std::pair{10, 20}, {0, 30}, {-500, 30}}) {
    gems.num = gems.element->max - room;
    gems.Add_Mail(30, {}, false, "the rest");
    EXPECT_EQ(me().mail->list.back()->reward.num, mailed) << room;
    EXPECT_TRUE(gems.isFull());
  }
}

TEST_F(Wallet, AMailStaysUntilItCanBePaid) {
  start();
  me().mail->Add({data::ins->currecny->mana(), 30}, "for later");
  const player_mail::Mail mail = me().mail->list.front();
  player_currency_element& mana = wallet().mana();

  me().mail->Use(mail, {}, false);
  EXPECT_TRUE(toasts("alert_mail_currency_locked"));
  me().character->set_rank(mana.element->rank);
  mana.num = mana.element->max;
  me().mail->Use(mail, {}, false);
  EXPECT_TRUE(toasts("alert_mail_currency_full"));

  mana.num = mana.element->max - 10;
  me().mail->Use(mail, {}, false);
  // The first use fills the room of 10 and leaves 20 in the mail. The second finds mana full and
  // must neither pay nor delete the rest.
  me().mail->Use(mail, {}, false);
  ASSERT_EQ(me().mail->list.size(), 1);
  EXPECT_EQ(me().mail->list.front()->reward.num, 20);
  EXPECT_TRUE(mana.isFull());
}

TEST_F(Wallet, OnlyGoldHasASecondBalanceInTheParallelDimension) {
  start();
  wallet().gold().Add(100);
  wallet().gem().Add(7);
  me().dimension->move_dimension(player_dimension::PARALLEL);
  EXPECT_EQ(wallet().gold().num, 0);
  EXPECT_EQ(wallet().gem().num, 7);
  // The second balance belongs to gold itself and cannot be looked up as a currency of its own.
  EXPECT_EQ(wallet().Get_dic("cur_gold_parallel"), nullptr);
}

TEST_F(Wallet, SpendingFeedsRecordsAndQuestsWithoutOverflowing) {
  start();
  const auto* spend_gold = entry<data_quest_element>("quest_sub_gold_000");
  me().quest->doing.add(spend_gold, 1);
  // Converting 1e30 to an int is undefined in C++, so the amount has to be limited before it
  // reaches a counter.
  wallet().gold().Use(1e30);
  EXPECT_TRUE(me().quest->Get_task_Finished(spend_gold));

  const player_record_element& record = *me().record->Get_Dic("record_cur_gem");
  wallet().gem().Use(2.7);
  // Fractions are cut off, so 2.7 counts as 2.
  EXPECT_EQ(record.num, 2);
  wallet().gem().Use(1e30);
  EXPECT_EQ(record.num, record.element->reward_need_max());
}

TEST_F(Wallet, ARecordPaysOneStepForEachClaim) {
  start();
  player_record_element& record = *me().record->Get_Dic("record_fish_success");
  const auto& steps = record.element->reward;
  // One short of two steps. The first claim takes off steps[0].need and leaves steps[1].need - 1,
  // so the second pays nothing.
  me().record->Add_num("record_fish_success", steps[0].need + steps[1].need - 1);

  record.Add_reward({});
  record.Add_reward({});
  EXPECT_EQ(record.rank, 1);
  EXPECT_EQ(record.num, steps[1].need - 1);
  EXPECT_EQ(wallet().get_currency(steps[0].reward.currency).num, steps[0].reward.num);
}

}  // namespace

}  // namespace reeflark
