#pragma once

#include "ui/kit/view.h"

namespace reeflark {

// The first scene's notice with one button.
class NotiPopup : public ui_view {
 public:
  void Open(std::string_view info, std::string_view button, std::function<void()> action);
  void OnClick_Yes();

 private:
  void Build(kit::Ui root) override;

  engine::Node* panel = nullptr;
  HyperText* text_info = nullptr;
  HyperText* text_button = nullptr;
  std::function<void()> result;
};

}  // namespace reeflark
