#pragma once

#include <vector>

#include "ui/buff_offer.h"
#include "ui/kit/parts.h"
#include "ui/kit/view.h"

namespace reeflark {

class ui_currency_exchange;

// The shop's rows that content/SO/shop.json fills.

struct shop_settings {
  struct vip_skin {
    int need_days = 0;
    const data_skin_element* skin = nullptr;
  };

  BuffOffer buff;
  CurNumPair potions_pay, potions_get;
  std::vector<vip_skin> skins;

  // Throws ContentError when the file is broken.
  static shop_settings load();
};

class ui_win_shop_special_buff : public ui_view {
 public:
  explicit ui_win_shop_special_buff(const BuffOffer& sold) : offer(sold) {}
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  const BuffOffer offer;
  kit::UpgradeRow row;
};

// Potions bought with diamonds, a fixed amount at a time.
class ui_win_shop_special_potions : public ui_view {
 public:
  ui_win_shop_special_potions(CurNumPair pay, CurNumPair get) : pay_(pay), get_(get) {}
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  const CurNumPair pay_, get_;
  kit::UpgradeRow row_;
  kit::PriceButton* buy_ = nullptr;
  ui_currency_exchange* exchange_ = nullptr;
};

// The next skin that claiming the daily gift earns.
class ui_win_shop_special_vip_skin : public ui_view {
 public:
  explicit ui_win_shop_special_vip_skin(std::vector<shop_settings::vip_skin> ladder) : skins(std::move(ladder)) {}
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;
  void Click();

  const std::vector<shop_settings::vip_skin> skins;  // by ascending days
  const shop_settings::vip_skin* skin_target = nullptr;
  kit::UpgradeRow row;
};

}  // namespace reeflark
