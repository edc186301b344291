#pragma once

#include "ui/ui_win_base.h"

namespace reeflark {

// A window that sends one line of text to the game server.
class ui_win_form : public ui_win_base {
 public:
  virtual void Submit() = 0;

 protected:
  // Shows the texts win_`code`, `code`_info, `code`_placeholder and `code`_submit.
  engine::TextInput* Build_Form(const std::string& code, std::string_view icon);
};

class ui_win_coupon : public ui_win_form {
 public:
  void Submit() override;

 private:
  void Build(kit::Ui root) override;

  engine::TextInput* inputfield_coupon = nullptr;
};

// Lets a tester load any player's cloud save.
class ui_win_okavosave_testerLoad : public ui_win_form {
 public:
  void Submit() override;
  void on_enable() override;

 private:
  void Build(kit::Ui root) override;

  engine::TextInput* inputfield_userid = nullptr;
};

}  // namespace reeflark
