#pragma once

#include "ui/ui_win_base.h"

namespace engine {
class ScrollView;
}

namespace reeflark {

class ui_win_chat_cell;

// The choice of a room, and then its lines. The two editions differ only in what they offer to choose from.
class ui_win_chat_base : public ui_win_base {
 public:
  static constexpr const char* kDefaultRoom = "#Harbor";
  static constexpr const char* kAnimeRoom = "#Anime";

  // The room is entered when the connection succeeds, whether or not the window is still open.
  static void Submit_Login(const std::string& room);
  static void Submit_Login_Event();
  static void OnConnectedSendbird(const std::string& room, const std::string& channel);
  static void Submit_Logout();
  static void Submit_Email();
  void Submit_Message();

  void on_enable() override;
  void update() override;

 protected:
  // Adds the card of one room, and gives its button.
  static ui_button* room_row(const kit::Ui& list, const std::string& code, std::string_view icon, kit::Tone tone,
                             kit::Action join);
  virtual void Build_More_Rooms(const kit::Ui& /*list*/) {}
  virtual void Refresh_Rooms() {}
  virtual std::string nickname_text() const;

  ui_button* button_default = nullptr;
  ui_button* button_anime = nullptr;

 private:
  void Build(kit::Ui root) override;
  void Build_Lobby(const kit::Ui& lobby);
  void Build_Room(const kit::Ui& room);
  void OnTextChanged();
  engine::Routine IE_Follow_Newest();

  engine::Node* panel_connected = nullptr;
  engine::Node* panel_disconnected = nullptr;
  engine::Node* panel_disc_input = nullptr;
  engine::Node* panel_disc_loading = nullptr;
  engine::Node* cell_parent = nullptr;
  std::vector<ui_win_chat_cell*> cells;
  engine::TextInput* input_message = nullptr;
  HyperText* text_nickname = nullptr;
  HyperText* text_room = nullptr;
  engine::Toggle* scrollbar_lock = nullptr;
  engine::ScrollView* scrollbar = nullptr;
  int ver = -1;
};

// The fixed rooms, and any room by its name, are for seasoned players.
class ui_win_chat : public ui_win_chat_base {
 public:
  using ui_win_chat_base::Submit_Login;
  void Submit_Login();

 private:
  void Build_More_Rooms(const kit::Ui& list) override;
  void Refresh_Rooms() override;

  engine::TextInput* input_room = nullptr;
  ui_button* button_own_room = nullptr;
  engine::Node* note_rank = nullptr;
};

class ui_win_chat_china : public ui_win_chat_base {
  std::string nickname_text() const override;
};

}  // namespace reeflark
