#pragma once

#include "engine/input/input.h"
#include "engine/json/json.h"

namespace reeflark {

// Swells while pressed, and clicks on release unless the pointer left or dragged. Its children "Normal" and "Disabled",
// where it has them, are its two looks.
class ui_button : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr std::string_view NAME_NORMAL = "Normal";
  static constexpr std::string_view NAME_DISABLED = "Disabled";
  static constexpr float SIZE_MAX_ = 1.1F;
  static constexpr float SIZE_SPEED = 20;

  bool interactable = true;
  engine::Event<> OnClick;
  // For templates: a click also calls this method on the nearest node upward that has it.
  std::string calls;
  engine::Json argument;

  bool isPressing() const { return isPressing_; }

  virtual void A_OnPointerDown();
  virtual void A_OnPointerUp();
  virtual void A_OnPointerExit();

  void wake() override;
  void late_update() override;
  void on_disable() override;
  void on_pointer_down(const engine::Pointer& pointer) override;
  void on_pointer_up(const engine::Pointer& pointer) override;
  void on_pointer_exit(const engine::Pointer& pointer) override;

 private:
  engine::Handle<engine::Node> obj_Normal_;
  engine::Handle<engine::Node> obj_Disabled_;
  bool isPressing_ = false;
};

// Pops in whenever it is shown.
class ui_button_map : public ui_button {
 public:
  void on_enable() override;
};

// Shows its child "Selected" while it is the open tab.
class ui_button_selectable : public ui_button {
 public:
  static constexpr std::string_view NAME_SELECTED = "Selected";

  bool selected = false;

  void wake() override;
  void late_update() override;

 private:
  engine::Handle<engine::Node> obj_Selected_;
};

}  // namespace reeflark
