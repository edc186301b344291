#pragma once

#include "ui/kit/view.h"

namespace reeflark {

// The newest line of the chat, on the HUD. A tap opens the chat.
class ui_sendbird : public ui_view {
 public:
  void Open_Window();

  void Refresh_UI() override;
  void update() override;

 private:
  void Build(kit::Ui root) override;
  void Show(std::string_view text, bool is_line);

  engine::Node* bubble_ = nullptr;
  HyperText* text_message = nullptr;
  int ver = -1;
};

}  // namespace reeflark
