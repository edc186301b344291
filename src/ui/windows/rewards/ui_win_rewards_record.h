/*
 * Declares the records tab, a view whose list holds the keys of records.
 */
#pragma once

#include <string>

#include "ui/kit/cell.h"

namespace reeflark {

class ui_win_rewards_record : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  kit::List<std::string> cells;
};

}  // namespace reeflark
