/*
 * Collects the windows below its node and opens or closes them by switching their nodes, skipping
 * handles whose window is gone.
 */
#include "ui/ui_win.h"

#include <algorithm>

#include "ui/ui_win_base.h"

namespace reeflark {

void ui_win::wake() {
  // Inactive windows are included, as a closed window is an inactive node.
  for (ui_win_base* window : node().all_in_children<ui_win_base>(engine::Inactive::include))
    windows.emplace_back(window);
  Refresher::Initiate.add(this, &ui_win::CloseAll);
}

void ui_win::Open(std::string_view name) {
  if (ui_win_base* window = find(name)) window->node().set_active(true);
}

void ui_win::Open_Over(std::string_view name) {
  ui_win_base* open = first_open();
  // An unknown name leaves the open window as it is, because Open_Child returns before hiding
  // anything.
  open&& open != find(name) ? open->Open_Child(name) : Open(name);
}

ui_win_base* ui_win::find(std::string_view name) const {
  const auto found =
      std::ranges::find_if(windows, [name](const auto& window) { return window && window->node().name == name; });
  return found == windows.end() ? nullptr : found->get();
}

ui_win_base* ui_win::first_open() const {
  const auto found =
      std::ranges::find_if(windows, [](const auto& window) { return window && window->node().active_self(); });
  return found == windows.end() ? nullptr : found->get();
}

bool ui_win::isOpening() const { return first_open() != nullptr; }

// Goes through the window's own Close, which can bring back its opener or parent; CloseAll brings
// back none.
void ui_win::Close() {
  if (ui_win_base* window = first_open()) window->Close();
}

void ui_win::CloseAll() {
  for (const auto& window : windows) {
    if (window) window->node().set_active(false);
  }
}

}  // namespace reeflark
