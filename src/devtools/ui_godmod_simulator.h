#pragma once

#include <map>

#include "ui/kit/view.h"

namespace reeflark {

// Shows every level in a field, and writes back what is typed there, without any cap.
class ui_godmod_simulator : public ui_view {
 public:
  std::map<std::string, engine::TextInput*> inputDic;

  // Stops at the first field that holds no level; those before it are stored.
  void Click_Submit();

  void on_enable() override;

 private:
  void Build(kit::Ui root) override;
};

}  // namespace reeflark
