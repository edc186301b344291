#pragma once

#include "engine/scene/registry.h"
#include "world/places/prefab_place.h"

namespace reeflark {

// What monuments and legend places share: a level that is bought after a question.
class prefab_place_upgradable : public prefab_place {
 public:
  engine::Handle<HyperText> text_info;
  engine::Handle<HyperText> text_price;

  template <class T>
  static engine::Describe<T>& describe(engine::Describe<T>& type) {
    return type.field("place", &T::place)
        .field("text_info", &T::text_info)
        .field("text_price", &T::text_price)
        .method("OnClick", &T::OnClick);
  }

  virtual void OnClick() = 0;
  virtual void Upgrade() = 0;

 protected:
  bool at_cap() const;
  bool affordable() const;
  // Agreeing calls Upgrade, unless the place has been left behind and destroyed by then.
  void ask_to_upgrade();
  void show_price(const data_currency_element& currency, std::string_view amount);
  void show_padlock();
};

}  // namespace reeflark
