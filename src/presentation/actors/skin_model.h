#pragma once

#include "data/data_skin.h"
#include "engine/scene/node.h"

namespace reeflark {

// The model of the skin that one slot wears.
class skin_model {
 public:
  // Replaces the model with the selected skin's, under `mount`. False when that skin is worn already.
  bool wear(data_skin::Type type, engine::Node& mount);

  const data_skin_element* skin() const { return skin_; }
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
