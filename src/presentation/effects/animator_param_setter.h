#pragma once

#include <string>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace reeflark {

// Remembers parameters for the animator on its node, and sets them at the frame's end and after every enabling.
class Animator_paramSetter : public engine::Component {
 public:
  void Set_bool(const std::string& key, bool value) { Set_float(key, value ? 1 : 0); }
  void Set_int(const std::string& key, int value) { Set_float(key, static_cast<float>(value)); }
  void Set_float(const std::string& key, float value);

  void on_enable() override { start_routine(IE_Apply()); }

 private:
  engine::Routine IE_Apply();

  engine::OrderedMap<std::string, float> remembered_;
};

}  // namespace reeflark
