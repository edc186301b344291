// One line of typed text, input methods included. A tap gives it the focus; Return, or a press elsewhere, ends the
// edit.
#pragma once

#include "engine/input/input.h"
#include "engine/widgets/label.h"

namespace engine {

class TextInput : public Component, public PointerHandler {
 public:
  int character_limit = 0;  // 0 for none
  bool digits_only = false;
  bool interactable = true;
  Handle<Label> label;
  Handle<Node> placeholder;  // shown while there is nothing else to show; may be none

  // Raised by the player only, never by set_text.
  Event<const std::string&> on_change;
  Event<const std::string&> on_end_edit;
  Event<const std::string&> on_submit;  // Return, after on_end_edit

  const std::string& text() const { return text_; }
  void set_text(std::string_view text);
  void focus();
  void end_edit();

  void wake() override;
  void update() override;
  void on_disable() override;
  void on_pointer_down(const Pointer& pointer) override;

 private:
  void insert(const std::string& typed);
  void handle_key(const std::string& key);
  void edit(std::string text);
  void drop_focus();
  void show();

  std::string text_;
  std::string composition_;
  size_t caret_ = 0;  // in characters
  bool focused_ = false;
};

}  // namespace engine
