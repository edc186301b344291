/*
 * Builds the chat window as two panels, a lobby for choosing a room and the room with its lines,
 * and shows one of them according to the connection. A join button starts a connection, and the
 * channel is entered from its callback. From then on the window only reads the shared addon_chat:
 * update() compares line counts and redraws when there is news. The editions hook in through
 * virtual methods that add rooms, refresh them and word the nickname.
 */
#include "platform/chat/views/ui_win_chat.h"

#include "core/my_debug.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/toggle.h"
#include "online/addon.h"
#include "online/addon_url.h"
#include "online/service_settings.h"
#include "online/views/service_row.h"
#include "platform/chat/addon_chat.h"
#include "platform/chat/views/ui_win_chat_cell.h"
#include "platform/social/addon_social.h"
#include "player/player.h"
#include "player/player_character.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

constexpr int kRankForAllRooms = 12;
constexpr int kLongestLine = 120;
constexpr int kLongestRoomName = 20;
constexpr float kJoinWidth = 62;

addon_chat& chat() { return *addon::ins->chat; }

void join(const std::string& room, const std::string& channel) {
  // The names are captured by value because the callback may run long after this call's references
  // are gone.
  chat().Connect([=] { ui_win_chat_base::OnConnectedSendbird(room, channel); },
                 [](const std::string& error) { MyDebug::Log("Sendbird Connection error: " + error); });
}

}  // namespace

void ui_win_chat_base::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("win_chat", "chat", 424);
  const kit::Ui lobby = body.column("lobby").grow();
  const kit::Ui room = body.column("room").grow().hidden();
  panel_disconnected = lobby;
  panel_connected = room;
  Build_Lobby(lobby);
  Build_Room(room);
}

void ui_win_chat_base::Build_Lobby(const kit::Ui& lobby) {
  const kit::Ui header = lobby.row("header").plate(Look::pastel, Tone::blue).height(40).pad(6, 0);
  header.icon("angler", 30);
  text_nickname = header.label("nickname", kit::kName).grow();
  text_nickname->rich = false;
  header.icon_button(
      "blocked", "block", Tone::cream, [this] { Open_Child("win_chat_block"); }, 30);
  header.icon_button("support", "mail", Tone::cream, Submit_Email, 30);

  const kit::Ui rooms = lobby.column("rooms").grow();
  // This list and the waiting panel below take turns within the lobby, the latter while a
  // connection is being made.
  panel_disc_input = rooms;
  room_row(rooms, "chat_room_event", "chat", Tone::gold, Submit_Login_Event);
  room_row(rooms, "chat_room_qna", "help", Tone::teal, [] { Submit_Login(addon_chat::QNA); });
  button_default = room_row(rooms, "chat_room_harbor", "anchor", Tone::blue, [] { Submit_Login(kDefaultRoom); });
  button_anime = room_row(rooms, "chat_room_anime", "television", Tone::purple, [] { Submit_Login(kAnimeRoom); });
  // The edition adds its own rooms after the fixed ones, and must create here whatever its
  // Refresh_Rooms() uses.
  Build_More_Rooms(rooms);
  if (service_settings().chat.host.empty()) rooms.caption("chat_no_broker", kit::kNote.centered());

  const kit::Ui waiting = lobby.child("waiting").grow().hidden();
  waiting.empty_state("chat", "chat_connecting");
  panel_disc_loading = waiting;
}

ui_button* ui_win_chat_base::room_row(const kit::Ui& list, const std::string& code, std::string_view icon, Tone tone,
                                      kit::Action join) {
  return service_row(list, icon, tone, code)
      .text_button("join", "chat_join", Tone::green, std::move(join))
      .width(kJoinWidth);
}

void ui_win_chat_base::Build_Room(const kit::Ui& room) {
  const kit::Ui header = room.row("header").height(30);
  text_room = header.label("name", kit::kName.in(kit::kLink)).grow();
  // The name may be one that a player typed, so it is shown as plain text.
  text_room->rich = false;
  header.caption("chat_follow", kit::kNote);
  scrollbar_lock = header.toggle("follow", {});
  scrollbar_lock->set_on(true);
  header.icon_button("blocked", "block", Tone::cream, [this] { Open_Child("win_chat_block"); });
  header.text_button("leave", "chat_leave", Tone::red, Submit_Logout).size(56, kit::kSmallButton);

  cell_parent = room.column("log").grow().plate(Look::well).pad(5).scroll("lines").gap(3);
  // The lines sit inside a scroll view, which is looked up from them because the builder returns
  // only the inner node.
  scrollbar = cell_parent->get_in_parents<engine::ScrollView>();

  const kit::Ui footer = room.row("footer").height(kit::kButtonHeight);
  input_message = footer.input("message", "chat_message_placeholder", kLongestLine).grow();
  // The input's submit and the send button take the same path.
  input_message->on_submit.add(*this, [this](const std::string&) { Submit_Message(); });
  footer.text_button("send", "chat_send", Tone::green, [this] { Submit_Message(); }).width(kJoinWidth);
}

void ui_win_chat_base::on_enable() {
  ui_win_base::on_enable();
  // Brings the panels up to date at once, so the window need not wait for its next update to catch
  // up with what happened while it was closed.
  update();
}

void ui_win_chat_base::update() {
  // The panels switch only when the chat's line count has grown, so a change of connection shows
  // here once a line comes with it.
  if (ver < chat().ver) {
    panel_connected->set_active(chat().isConnected());
    panel_disconnected->set_active(!chat().isConnected());
    // OnTextChanged() reads the channel unchecked, and a connection can exist before its channel
    // is subscribed.
    if (chat().isConnected() && chat().channel) OnTextChanged();
    ver = chat().ver;
  }
  // The lobby is refreshed on every update, not by line count, since connecting or a new rank need
  // not add a line.
  if (chat().isConnected()) return;
  text_nickname->set_text(nickname_text());
  panel_disc_input->set_active(!chat().isConnecting());
  panel_disc_loading->set_active(chat().isConnecting());
  Refresh_Rooms();
}

void ui_win_chat_base::OnTextChanged() {
  // The rooms share one channel, whose own name would not tell them apart, so there the room's
  // name is shown instead.
  text_room->set_text(chat().channel->Url == addon_chat::KOREAN ? chat().room : chat().channel->Name);
  const std::vector<addon_sendbird_message>& lines = chat().list_message;
  while (cells.size() < lines.size()) cells.push_back(kit::Ui(*cell_parent).add<ui_win_chat_cell>("line"));
  // Cells are reused and never removed. After 40 lines, a list of 3 refills cells 0 to 2 and hides
  // cells 3 to 39.
  for (size_t i = 0; i < cells.size(); ++i) {
    kit::show(cells[i], i < lines.size());
    if (i < lines.size()) cells[i]->Refresh(lines[i].text, lines[i].id, lines[i].nickname);
  }
  start_routine(IE_Follow_Newest());
}

engine::Routine ui_win_chat_base::IE_Follow_Newest() {
  // The toggle is read before the wait, so turning it off during the two frames does not stop this
  // scroll.
  if (!scrollbar_lock->on()) co_return;
  co_await engine::next_frame();
  co_await engine::next_frame();
  scrollbar->set_position(0);
}

std::string ui_win_chat_base::nickname_text() const { return addon::ins->social->nickname(); }

void ui_win_chat_base::Submit_Login(const std::string& room) { join(room, addon_chat::KOREAN); }

void ui_win_chat_base::Submit_Login_Event() { join("", addon_chat::KOREAN_EVENT); }

void ui_win_chat_base::OnConnectedSendbird(const std::string& room, const std::string& channel) {
  chat().EnterChannel(room, channel);
}

void ui_win_chat_base::Submit_Logout() { chat().Disconnect(); }

void ui_win_chat_base::Submit_Email() { addon::ins->url->Open("mailto:" + service_settings().links.support_mail); }

void ui_win_chat_base::Submit_Message() {
  if (input_message->text().empty()) return;
  chat().Send(input_message->text());
  // The box is cleared at once; the line appears in the log only when it reaches the chat's list.
  input_message->set_text("");
}

void ui_win_chat::Build_More_Rooms(const kit::Ui& list) {
  const kit::Ui row = list.card("own_room");
  input_room = row.input("room_name", "chat_room_placeholder", kLongestRoomName).grow();
  // Submitting the field and pressing its button both end in the check for an empty name.
  input_room->on_submit.add(*this, [this](const std::string&) { Submit_Login(); });
  button_own_room = row.text_button("join_own", "chat_join", Tone::green, [this] { Submit_Login(); }).width(kJoinWidth);
  note_rank = list.caption("chat_rooms_needRank", kit::kNote.centered());
}

void ui_win_chat::Refresh_Rooms() {
  // Rank 11 finds the harbor, anime and own rooms locked and sees the note; rank 12 has them open.
  // The event and question rooms are left alone, so they stay open to lower ranks.
  const bool seasoned = player::ins->character->base_rank() >= kRankForAllRooms;
  for (ui_button* button : {button_default, button_anime, button_own_room}) button->interactable = seasoned;
  input_room->interactable = seasoned;
  note_rank->set_active(!seasoned);
}

void ui_win_chat::Submit_Login() {
  // With an argument this picks the inherited overload, so the player's own room also lives on the
  // shared channel.
  if (!input_room->text().empty()) Submit_Login(input_room->text());
}

std::string ui_win_chat_china::nickname_text() const {
  // The base must be named here, or the virtual call would come back to this method without end.
  return stringFormat::get_language("nickname") + " : " + ui_win_chat_base::nickname_text();
}

}  // namespace reeflark
