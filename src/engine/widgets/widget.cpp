#include "engine/widgets/widget.h"

#include "engine/scene/registry.h"
#include "engine/widgets/box.h"

namespace engine {

Widget::~Widget() {
  if (host_) std::erase(host_->widgets_, this);
}

void Widget::wake() {
  host_ = rect();
  // A box is a background, whenever it was added.
  std::vector<Widget*>& widgets = host_->widgets_;
  widgets.insert(dynamic_cast<Box*>(this) ? widgets.begin() : widgets.end(), this);
}

ENGINE_COMPONENT(Group) { type.field("alpha", &Group::alpha).field("takes_touches", &Group::takes_touches); }

}  // namespace engine
