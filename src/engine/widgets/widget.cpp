#include "engine/widgets/widget.h"

#include "engine/scene/registry.h"

namespace engine {

Widget::~Widget() {
  if (host_) std::erase(host_->widgets_, this);
}

void Widget::wake() {
  host_ = rect();
  host_->widgets_.push_back(this);
}

ENGINE_COMPONENT(Group) { type.field("alpha", &Group::alpha).field("takes_touches", &Group::takes_touches); }

}  // namespace engine
