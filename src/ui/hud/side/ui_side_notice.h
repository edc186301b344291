#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/hud/hud_parts.h"

namespace reeflark {

// The column of things that want the player's attention; each button shows only while it has a reason to.
class ui_side_notice : public ui_view {
 public:
  static void Need_Version();
  void Click_Connect();
  static void Click_parallel();

  void Refresh_UI() override;
  void late_update() override;

 private:
  struct Notice {
    engine::Node* row;
    std::function<bool()> due;
  };

  void Build(kit::Ui root) override;
  kit::Ui add_row(std::string_view name, std::function<bool()> due);
  kit::Made<ui_button> add_notice(std::string_view name, std::string_view sprite, std::function<bool()> due,
                                  kit::Action on_click);

  std::optional<hud::ShortList> list;
  std::vector<Notice> notices;
  ui_button* button_connect = nullptr;
  engine::Node* img_parallel_isDone = nullptr;
  float cooltime = 0;  // until the server may be asked again
};

}  // namespace reeflark
