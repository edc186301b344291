#pragma once

#include "ui/kit/view.h"

namespace reeflark {

// A page above the bottom bar. It slides up when it opens.
class ui_bottom_page : public ui_view {
 public:
  static constexpr float kHeight = 246;

  void on_enable() override;

 protected:
  struct Frame {
    kit::Ui header;  // a row; what is added goes to its right end
    kit::Ui body;    // a column
  };

  Frame Page(std::string_view title_code, std::string_view sprite);

 private:
  engine::Routine IE_Slide();
};

}  // namespace reeflark
