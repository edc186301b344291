/*
 * Tests how chat lines are decoded, and how the chat connects, stores lines, blocks players and
 * reacts to network changes. A line packs its fields with '<' between them, and ChatLine handles
 * that format on its own. The other tests run the whole game against LocalChat, raising its events
 * and then letting frames pass before they read list_message or the state.
 */
#include "engine/host/device.h"
#include "online/addon.h"
#include "platform/chat/addon_chat.h"
#include "platform/chat/chat_line.h"
#include "platform/local/local_chat.h"
#include "platform/local/local_profile.h"
#include "platform/stand_in.h"
#include "support/online_test.h"

namespace reeflark {
namespace {

TEST(ChatLineTest, ShowsOnlyWhatIsWholeAndForThisRoom) {
  // kEvent is left without a value, which stands for a chat whose lines carry no room name.
  constexpr std::optional<std::string_view> kRoom = "#Cove", kEvent;
  // A room line needs room, nickname and text, and a further '<' ends the text, so the color tag
  // in the first row is cut. Operator lines lose their nickname; without a room prefix they reach
  // everyone, and in an event they are taken whole.
  const std::tuple<const char*, std::optional<std::string_view>, bool, const char*> cases[] = {
      {"#Cove<Ann<hi<color=red>", kRoom, false, "Ann:hi"},
      {"#Reef<Ann<hi", kRoom, false, "nothing"},
      {"#Cove<Ann", kRoom, false, "nothing"},
      {"hi", kRoom, false, "nothing"},
      {"#Cove<GM<hi", kRoom, true, ":hi"},
      {"#Reef<GM<hi", kRoom, true, "nothing"},
      {"to all", kRoom, true, ":to all"},
      {"Ann<hi<more", kEvent, false, "Ann:hi"},
      {"hi", kEvent, false, "nothing"},
      {"a<b", kEvent, true, ":a<b"},
      {"", kEvent, true, "nothing"},
  };
  for (const auto& [message, room, from_operator, shown] : cases) {
    const std::optional<ChatLine> line = ChatLine::decode(message, room, from_operator);
    EXPECT_EQ(line ? line->nickname + ":" + line->text : "nothing", shown) << message;
  }
  // A '<' inside a field becomes a space, as it would otherwise split that field when the line is
  // decoded.
  EXPECT_EQ((ChatLine{"A<n", "1<2"}.encode("r<m")), "r m<A n<1 2");
}

class ChatTest : public OnlineTest {
 protected:
  ChatTest() { launch.offline = true; }

  static addon_chat& chat() { return *addon::ins->chat; }

  // Returns the refusal, or an empty string if none arrived within the three frames.
  std::string join(const std::string& room) {
    std::string refusal;
    chat().Connect([room] { chat().EnterChannel(room, addon_chat::KOREAN); }, [&](auto& text) { refusal = text; });
    frames(3);
    return refusal;
  }

  // Returns the last line in the list, which is still the previous one if the new post was
  // dropped.
  std::string newest_after(const std::string& sender, const std::string& message) {
    stand_in<LocalChat>().on_post.raise(addon_chat::KOREAN, sender, message);
    frames();
    return chat().list_message.back().text;
  }
};

TEST_F(ChatTest, QuestionsGoOutUnderANumberAndComeBack) {
  start_at_rank(5);
  EXPECT_EQ(join(addon_chat::QNA), "");
  EXPECT_EQ(join(addon_chat::QNA), "Already Connected or Connecting!");
  chat().randomId = 42;
  chat().Send("1<2?");
  frames();
  // The number is padded to six digits, so 42 shows as 000042, and the '<' of the question has
  // become a space.
  EXPECT_EQ(chat().list_message.back().text, "<color=#208AB5FF>000042:</color> 1 2?");
  EXPECT_EQ(newest_after(addon_chat::GMONLY, "Yes"), "<color=#396E14FF>Yes</color>");

  stand_in<LocalChat>().on_drop.raise();
  frames();
  EXPECT_EQ(chat().list_message.back().text, "Disconnected!");
  // The drop above has ended the connection, so this attempt gets past the "Already Connected"
  // check and fails for want of a user id.
  stand_in<LocalProfile>().sign_out();
  EXPECT_EQ(join(addon_chat::QNA), "Invalid user id");
}

TEST_F(ChatTest, OnlyTheLatestLinesAreKeptAndNoneOfABlockedPlayer) {
  start_at_rank(5);
  join("a<b");
  chat().list_message_max = 2;
  chat().Add_Ban("bob", "Bob");
  // The room "a<b" is written "a b" on the wire. With room for two lines, "one" is pushed out and
  // "two" moves to the front.
  for (const char* word : {"one", "two", "three"}) newest_after("cy", std::string("a b<Cy<") + word);
  // The block goes by sender id. The post is discarded, so the newest line is still "three".
  EXPECT_THAT(newest_after("bob", "a b<Bob<boo"), testing::EndsWith("three"));
  EXPECT_THAT(chat().list_message.front().text, testing::EndsWith("two"));
}

TEST_F(ChatTest, TheBlockListHoldsAHundredAndOneAcrossRuns) {
  start_at_rank(5);
  // Ids 0 to 101 are offered. The first 101 fit and id 101 is refused with the toast.
  for (int i = 0; i < 102; ++i) chat().Add_Ban(std::to_string(i), "Bob");
  EXPECT_EQ(toast(), text("alert_addon_sendbird_ban_max"));
  // Starts the game again, so the checks below read the list from the save.
  start();
  EXPECT_THAT(stored("sendbird_ban"), testing::StartsWith(R"([ {"id":"0", "nickname":"Bob"}, )"));
  EXPECT_TRUE(chat().Has_Ban("100"));
  EXPECT_FALSE(chat().Has_Ban("101"));
}

// Until a connection has worked, a change of network gives the attempt up; after that it is left to the service.
TEST_F(ChatTest, AChangeOfNetworkEndsOnlyAFirstAttempt) {
  using engine::Reachability;
  start_at_rank(5);
  stand_in<LocalChat>().answers_logins = false;
  chat().Connect([] {}, [](auto&) {});
  wait(25);
  // With no answer from the service, waiting alone does not end the attempt; the change of network
  // below does.
  EXPECT_TRUE(chat().isConnecting());
  engine::device().network = Reachability::mobile_data;
  wait(11);
  EXPECT_EQ(chat().state, addon_chat::State::Disconnected);

  stand_in<LocalChat>().answers_logins = true;
  EXPECT_EQ(join("a<b"), "");
  // After one successful connection, even losing the network leaves the chat connected.
  for (const Reachability reading : {Reachability::none, Reachability::local_network}) {
    engine::device().network = reading;
    wait(11);
    EXPECT_TRUE(chat().isConnected());
  }
}

}  // namespace
}  // namespace reeflark
