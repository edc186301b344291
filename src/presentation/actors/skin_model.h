#pragma once

#include "engine/scene/node.h"

namespace reeflark {

class data_skin_element;

// The model of the skin that one slot wears.
class skin_model {
 public:
  // Replaces the model with one under `mount`, unless this skin is worn already. True when it changed.
  bool wear(const data_skin_element* skin, engine::Node& mount);

  engine::Node* node() const { return model_.get(); }

  template <class T>
  T* find() const {
    return model_ ? model_->get_in_children<T>(engine::Inactive::include) : nullptr;
  }

 private:
  const data_skin_element* skin_ = nullptr;
  engine::Handle<engine::Node> model_;
};

}  // namespace reeflark
