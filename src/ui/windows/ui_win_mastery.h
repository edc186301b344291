#pragma once

#include "data/data_fwd.h"
#include "ui/kit/cell.h"
#include "ui/ui_win_base.h"

namespace reeflark {

// One mastery: what its levels do, and the button that buys the next.
class ui_win_mastery : public ui_win_base {
 public:
  struct MasteryLvPair {
    const data_mastery_element* mastery = nullptr;
    int lv = 0;  // from 0

    bool operator==(const MasteryLvPair&) const = default;
  };

  // The text that describes that level.
  static std::string info_code(MasteryLvPair level);

  void Open(const data_mastery_element* shown);
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;
  void OnClick_upgrade() const;

  const data_mastery_element* mastery = nullptr;
  kit::List<MasteryLvPair> pool;
  engine::Image* img_icon = nullptr;
  HyperText* text_name = nullptr;
  HyperText* text_lv = nullptr;
  HyperText* text_info = nullptr;
  engine::Node* panel_ScrollList = nullptr;
  kit::PriceButton* button_upgrade = nullptr;
};

}  // namespace reeflark
