#include "ui/ui_win_base.h"

#include <algorithm>

#include "ui/ui.h"
#include "ui/ui_win.h"

namespace reeflark {

void ui_win_base::Close() {
  const engine::Handle<engine::Node> parent = opener_ ? opener_ : win_parent;
  if (parent) parent->set_active(true);
  node().set_active(false);
}

void ui_win_base::Open_Child(std::string_view name) {
  ui_win_base* child = ui::ins->window->find(name);
  if (!child) return;
  child->opener_ = node();
  node().set_active(false);
  child->node().set_active(true);
}

void ui_win_base::on_disable() {
  ui_view::on_disable();
  // Not when a view mode hides the whole layer, nor when it only makes way for a child of its own.
  if (!node().active_self() && !awaits_child()) opener_ = nullptr;
}

bool ui_win_base::awaits_child() const {
  return ui::ins && std::ranges::any_of(ui::ins->window->windows,
                                        [this](const auto& window) { return window && window->opener_ == &node(); });
}

kit::Ui ui_win_base::Frame(std::string_view title_code, std::string_view icon, float height) {
  return kit::Ui(node()).window(title_code, icon, height, [this] { Close(); });
}

}  // namespace reeflark
