#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Group;
}

namespace reeflark {

class ui_win_alchemy;
class ui_win_base;
class ui_win_chat;
class ui_win_chat_china;
class ui_win_mastery;

// Opens and closes the windows below its node by their nodes' names.
class ui_win : public engine::Component {
 public:
  engine::Group* canvasGroup = nullptr;
  ui_win_alchemy* alchemy = nullptr;
  ui_win_mastery* mastery = nullptr;
  ui_win_chat* sendbird_global = nullptr;
  // Gone once the scene has started, in the global edition that this program is.
  engine::Handle<ui_win_chat_china> sendbird_china;
  ui_win_base* shop = nullptr;
  // Tester builds destroy some.
  std::vector<engine::Handle<ui_win_base>> windows;

  void Open(std::string_view name);
  // The same, but a window that is open makes way and comes back afterwards.
  void Open_Over(std::string_view name);
  ui_win_base* find(std::string_view name) const;
  bool isOpening() const;
  // Closes the first open window only.
  void Close();
  void CloseAll();

  void wake() override;

 private:
  ui_win_base* first_open() const;
};

}  // namespace reeflark
