#pragma once

#include <string>

#include "data/value_pairs.h"

namespace reeflark {

// Time on the server's buff, for sale on the skill page and in the shop.
struct BuffOffer {
  CurNumPair price;
  double time_buff = 0;

  // Asks, naming the duration as given, and buys on agreement.
  void ask(const std::string& duration) const;
};

}  // namespace reeflark
