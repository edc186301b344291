#pragma once

#include "data/data_fwd.h"
#include "ui/kit/cell.h"
#include "ui/ui_win_base.h"
#include "ui/windows/shop/shop_offers.h"

namespace reeflark {

// The shop: daily gifts, the store of skins for diamonds, the buff, and skins for coming back. Nothing costs money.
class ui_win_shop_special : public ui_win_base {
 public:
  void Refresh_UI() override;

 private:
  struct Gift {
    ui_button* button = nullptr;
    HyperText* text_contents = nullptr;
    HyperText* text_note = nullptr;
    engine::Node* img_done = nullptr;
  };

  void Build(kit::Ui root) override;
  void Build_Store(kit::Ui section);
  static Gift add_gift(kit::Ui row, std::string_view name, std::string_view sprite, kit::Action claim);
  void Click_Daily_Reward() const;
  void Click_Daily_Reward_Vip() const;
  void Refresh_Gifts();
  void Refresh_Store();

  const shop_settings offers = shop_settings::load();
  Gift daily_, vip_;
  engine::Node* obj_store = nullptr;
  HyperText* text_store_refill = nullptr;
  kit::List<const data_skin_element*> button_store_skins;
};

}  // namespace reeflark
