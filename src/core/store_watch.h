#pragma once

#include "engine/scene/component.h"

namespace reeflark {

// Tells the player when the preferences store could not be written, or had to be set aside.
class store_watch : public engine::Component {
 public:
  void wake() override;

 private:
  void Tell_Write_Failed();
  void Tell_Set_Aside();
};

}  // namespace reeflark
