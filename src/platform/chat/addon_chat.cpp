/*
 * Runs the chat from connection to message list. Connect makes a client and moves the state to
 * Connecting, OnConnected completes that, and EnterChannel then subscribes; the channel counts as
 * entered once OnSubscribed has set it. Incoming lines are filtered, decoded and passed to
 * Add_Text, as are the chat's own notices. The ban list is separate from the connection: it is
 * loaded at the start and stored on pause and on quit.
 */
#include "platform/chat/addon_chat.h"

#include <algorithm>

#include "core/my_debug.h"
#include "core/refresher.h"
#include "core/string_format.h"
#include "engine/host/device.h"
#include "engine/scene/world.h"
#include "engine/store/preferences.h"
#include "online/addon.h"
#include "online/prompts.h"
#include "online/service_settings.h"
#include "platform/chat/chat_line.h"
#include "platform/social/addon_social.h"

namespace reeflark {
namespace {

constexpr std::string_view kBanKey = "sendbird_ban";
constexpr int kDisconnectTimeoutMilliseconds = 300'000;
constexpr float kNetworkWatchSeconds = 10;
constexpr int kRandomIds = 1'000'000;

}  // namespace

std::string addon_chat::id() const { return addon::ins->social->id(); }

void addon_chat::start() {
  Load();
  start_routine(checkNetworkConnection());
}

void addon_chat::update() {
  // The client is serviced once per frame, and there is none before the first Connect.
  if (chatClient) chatClient->service();
}

void addon_chat::on_pause(bool paused) {
  if (paused) Save();
}

void addon_chat::on_quit() {
  Save();
  Disconnect();
}

// Once a connection has worked, a change of network is left to the service's own timeout.
engine::Routine addon_chat::checkNetworkConnection() {
  while (true) {
    // Sampled anew on each round and compared after the wait. A network that changes and changes
    // back within those ten seconds goes unnoticed.
    const engine::Reachability networkState = engine::device().network;
    co_await engine::seconds(kNetworkWatchSeconds);
    if (!networkState_passCheck && engine::device().network != networkState) Disconnect();
  }
}

void addon_chat::Connect(std::function<void()> OnConnected,
                         const std::function<void(const std::string&)>& OnConnectionError) {
  const std::string& app_id = service_settings().chat.app_id;
  // A refusal is reported at once, inside this call, and changes nothing. This one covers an
  // attempt still under way as well as a finished connection.
  if (state != State::Disconnected) return OnConnectionError("Already Connected or Connecting!");
  if (id().empty()) return OnConnectionError("Invalid user id");
  if (app_id.empty()) return OnConnectionError("The app id is empty: set chat.app_id in services.json");

  chatClient = engine::service<ChatService>().make_client(*this);
  if (!chatClient->connect({app_id, "1.0", id(), kDisconnectTimeoutMilliseconds})) {
    // The state is still Disconnected here, so Connect can be called again.
    return OnConnectionError("Connect() returned false");
  }
  state = State::Connecting;
  // Kept for OnConnected, unlike the error callback, which serves only the refusals above.
  _pendingOnConnected = std::move(OnConnected);
}

void addon_chat::OnConnected() {
  networkState_passCheck = true;
  state = State::Connected;
  // The member is emptied before the call, so the callback runs once per connection and may itself
  // store a new one.
  if (const auto tell = std::exchange(_pendingOnConnected, {})) tell();
}

void addon_chat::Disconnect() {
  // The state leaves Disconnected only after Connect has made a client, so past this line
  // chatClient is set.
  if (state == State::Disconnected) return;
  Add_Text("Disconnecting...");
  chatClient->disconnect();
  // The room is forgotten now, though the state changes only in OnDisconnected. Meanwhile Send
  // refuses for want of a channel id, and OnGetMessage drops what still arrives.
  channel.reset();
  currentChannelId.clear();
  room.clear();
}

void addon_chat::OnDisconnected() {
  Add_Text("Disconnected!");
  state = State::Disconnected;
}

void addon_chat::EnterChannel(const std::string& room_name, const std::string& channel_name) {
  // Lines in this channel are marked with their room, so it cannot be entered without one.
  if (channel_name == KOREAN && room_name.empty()) return;
  if (!isConnected() || id().empty() || addon::ins->social->nickname().empty()) return;
  room = without_separators(room_name);
  // Each entry to this room draws a new number, which Send uses in place of the nickname.
  if (room == QNA) randomId = engine::world().visual_random.range(0, kRandomIds);
  // Stored before subscribing because OnSubscribed compares the answer with it. If the player has
  // moved on to another channel, the late answer for the first is ignored.
  currentChannelId = channel_name;
  chatClient->subscribe(channel_name);
}

void addon_chat::OnSubscribed(const std::string& channel_name, bool success) {
  if (!success || channel_name != currentChannelId) return;
  // The old channel's lines go first, so the greeting opens the new list. It names the room where
  // there is one on the wire, and the channel otherwise.
  list_message.clear();
  channel = ChatChannel{currentChannelId, currentChannelId};
  Add_Text(fmt::format("<color=#208AB5FF>{}</color> {}", room_on_the_wire().value_or(channel->Name),
                       stringFormat::get_language("connected")));
  networkState_passCheck = true;
}

// Needs an entered channel, since it reads through it without a check. Only the KOREAN channel is
// divided into rooms; elsewhere lines are encoded and decoded without one.
std::optional<std::string_view> addon_chat::room_on_the_wire() const {
  return channel->Url == KOREAN ? std::optional<std::string_view>(room) : std::nullopt;
}

void addon_chat::Send(const std::string& message) {
  if (!isConnected() || currentChannelId.empty()) return MyDebug::Log("Not connected!");
  // Between EnterChannel and OnSubscribed the id is set but the channel is not, and a message sent
  // then is dropped silently.
  if (!channel) return;
  // Padded to six digits, so 42 is sent as "000042".
  const std::string nickname = room == QNA ? fmt::format("{:06}", randomId) : addon::ins->social->nickname();
  chatClient->publish(currentChannelId, ChatLine{nickname, message}.encode(room_on_the_wire()));
}

void addon_chat::OnGetMessage(const std::string& channel_name, const std::string& sender, const std::string& text) {
  // Messages for another channel and from banned senders are dropped before any decoding.
  if (!channel || channel->Url != channel_name || Has_Ban(sender)) return;
  const std::optional<ChatLine> line = ChatLine::decode(text, room_on_the_wire(), sender == GMONLY);
  if (!line) return;
  // Added without a sender, and since an empty sender cannot be banned, operator lines cannot lead
  // to a ban.
  if (line->from_operator) return Add_Text(fmt::format("<color=#396E14FF>{}</color>", line->text));
  Add_Text(fmt::format("<color=#208AB5FF>{}:</color> {}", line->nickname, line->text), sender, line->nickname);
}

void addon_chat::Add_Text(std::string text, std::string sender, std::string nickname) {
  if (text.empty()) return;
  list_message.push_back({std::move(sender), std::move(nickname), std::move(text)});
  while (list_message.size() > list_message_max) list_message.erase(list_message.begin());
  // Rises with each added line. Once the list is full its size no longer changes, so the size
  // alone would not reveal a new line.
  ++ver;
}

bool addon_chat::Has_Ban(const std::string& sender) const {
  return !sender.empty() && std::ranges::count(list_ban, sender, &addon_sendbird_ban::id) > 0;
}

void addon_chat::Add_Ban(const std::string& sender, const std::string& nickname) {
  // An empty id or one already listed is ignored without a message.
  if (sender.empty() || Has_Ban(sender)) return;
  if (list_ban.size() > list_ban_max) return prompts::complain("alert_addon_sendbird_ban_max");
  list_ban.push_back({sender, nickname});
  prompts::complain("alert_addon_sendbird_ban");
}

void addon_chat::Remove_Ban(const std::string& sender) {
  // An unknown id changes nothing and raises no refresh.
  const auto found = std::ranges::find(list_ban, sender, &addon_sendbird_ban::id);
  if (found == list_ban.end()) return;
  list_ban.erase(found);
  prompts::complain("alert_addon_sendbird_ban_cancel");
  Refresher::UI.raise();
}

void addon_chat::Load() {
  // Missing or malformed text falls back to a default value instead of failing.
  const engine::Json stored = engine::Json::parse(engine::preferences().get_string(kBanKey)).value_or(engine::Json());
  list_ban.clear();
  for (const engine::Json& ban : stored.elements()) {
    list_ban.push_back({ban["id"].as_string(), ban["nickname"].as_string()});
  }
  // Set last, as the sign that the list in memory may replace the stored one.
  bans_loaded_ = true;
}

void addon_chat::Save() const {
  // Without this, a pause or quit before Load would overwrite the stored bans with an empty list.
  if (!bans_loaded_) return;
  engine::Json stored = engine::Json::array();
  for (const auto& ban : list_ban) stored.append(engine::Json().set("id", ban.id).set("nickname", ban.nickname));
  // Add_Ban and Remove_Ban change only the list in memory; their changes reach the preferences
  // here.
  engine::preferences().set_string(kBanKey, stored.save_text());
  engine::preferences().flush();
}

}  // namespace reeflark
