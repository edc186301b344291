#pragma once

#include "ui/kit/cell.h"
#include "ui/ui_win_base.h"

namespace reeflark {

class data_fish_element;

// The local profile's achievements: one for each fish that names one, and one for the first skin bought.
class ui_win_achievements : public ui_win_base {
 public:
  struct Achievement {
    std::string id;
    const data_fish_element* fish = nullptr;

    bool operator==(const Achievement&) const = default;
  };

  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  std::vector<Achievement> all_;
  kit::List<Achievement> list_;
  kit::Bar* progress_ = nullptr;
};

}  // namespace reeflark
