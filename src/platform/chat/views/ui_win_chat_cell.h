#pragma once

#include "ui/kit/view.h"

namespace reeflark {

// One line of the chat. Another player's comes with a button to block them.
class ui_win_chat_cell : public ui_view {
 public:
  void Refresh(const std::string& text, const std::string& sender, const std::string& sender_name);
  void Click_Ban();

 private:
  void Build(kit::Ui root) override;
  bool is_another_player() const;

  HyperText* text_message = nullptr;
  engine::Node* button_ban = nullptr;
  std::string id;
  std::string nickname;
};

}  // namespace reeflark
