/*
 * Declares the confirm dialogs and the entries they are stacked in. Each Add overload puts an
 * entry on top, and Agree or Close answers the top one. The panel's widgets are shared by all
 * entries, so what they show belongs to the newest.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/text_args.h"
#include "engine/scene/component.h"

namespace reeflark {

class HyperText;

struct ui_warning_element {
  using Action = std::function<void()>;

  Action event_warning;  // fills the panel
  Action event_agree;
  Action event_cancel;
};

// The stack of confirm dialogs; the newest is shown. Texts are localisation codes.
class ui_warning : public engine::Component {
 public:
  using Action = ui_warning_element::Action;

  explicit ui_warning(engine::Node& layer);

  engine::Node* Panel = nullptr;
  engine::Node* button_agree = nullptr;
  engine::Node* button_next = nullptr;
  HyperText* text_info = nullptr;
  HyperText* text_agree = nullptr;
  HyperText* text_cancel = nullptr;
  HyperText* text_next = nullptr;
  // Describes the dialog that filled the panel last; while false, Close does nothing.
  bool CanClose = true;
  // Oldest first. Shared, so that an entry can outlive its removal while its action runs.
  std::vector<std::shared_ptr<const ui_warning_element>> list_actions;

  void Add(std::string info, std::string agree, std::string cancel, Action event_agree, Action event_cancel,
           TextArgs options);
  void Add(std::string info, std::string agree, std::string cancel, Action event_agree, TextArgs options = {});
  // A one-button notice, which only its button removes.
  void Add(std::string info, std::string agree, Action event_agree, TextArgs options = {});

  void Agree();
  void Close();
  void Play();
  bool isOpened() const;

 private:
  void answer(Action ui_warning_element::*action);

  // The entry whose action is running, or null; compared by address only.
  const ui_warning_element* answering_ = nullptr;
};

}  // namespace reeflark
