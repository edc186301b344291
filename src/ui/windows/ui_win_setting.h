#pragma once

#include "ui/ui_win_base.h"

namespace reeflark {

class addon_setting;

// The device's settings, the player's ids and the version.
class ui_win_setting : public ui_win_base {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;
  void Build_Game(kit::Ui page);
  void Build_Screen(kit::Ui page);
  void Build_Sound(kit::Ui page);

  // Each adds a row captioned "setting_<name>", whose control follows the setting at every redraw.
  engine::Toggle* add_toggle(kit::Ui page, std::string_view name, bool (addon_setting::*get)() const,
                             void (addon_setting::*set)(bool));
  void add_options(kit::Ui page, std::string_view name, const std::vector<std::string>& texts, std::function<int()> get,
                   std::function<void(int)> set);

  std::vector<kit::Action> redraws_;
  HyperText* text_gpgs_id_now = nullptr;
  HyperText* text_gpgs_id_data = nullptr;
  HyperText* text_version = nullptr;
};

}  // namespace reeflark
