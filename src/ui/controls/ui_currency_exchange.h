#pragma once

#include "data/value_pairs.h"
#include "ui/kit/builder.h"

namespace reeflark {

// Trades one fixed amount for another, after asking. The labels and the image are optional.
class ui_currency_exchange : public engine::Component {
 public:
  ui_currency_exchange(CurNumPair from, CurNumPair target) : currency_from(from), currency_target(target) {}

  CurNumPair currency_from, currency_target;
  HyperText* text_currency_from = nullptr;
  HyperText* text_currency_target = nullptr;
  engine::Image* img_currency_target = nullptr;

  void Click_Button();

  void start() override;

 private:
  void exchange() const;
};

}  // namespace reeflark
