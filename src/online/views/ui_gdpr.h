#pragma once

#include "ui/kit/view.h"

namespace reeflark {

// The consent window.
class ui_gdpr : public ui_view {
 public:
  void OnClick_Accept();
  void OnClick_Policy();

 private:
  void Build(kit::Ui root) override;
};

}  // namespace reeflark
