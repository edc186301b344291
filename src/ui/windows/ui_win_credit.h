#pragma once

#include "ui/ui_win_base.h"

namespace reeflark {

// Who made the game, and the pages to follow; each pays a small reward once.
class ui_win_credit : public ui_win_base {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;
  void OnClick_Twitter() const;
  void OnClick_Facebook() const;

  kit::PriceButton* button_twitter = nullptr;
  kit::PriceButton* button_facebook = nullptr;
};

}  // namespace reeflark
