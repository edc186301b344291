#pragma once

#include "ui/kit/view.h"
#include "ui/ui_popup.h"

namespace reeflark {

// What the popups share: how they open, close and look.
class popup_view : public ui_view {
 public:
  void Close() const;

 protected:
  void Show() const { node().set_active(true); }

  // A framed card that is as high as its content; gives the column inside.
  kit::Ui Card(kit::Text title_code, kit::Text icon, float width = kit::kPopupWidth) const;
  // The card's title, for one that has no fixed code.
  HyperText* title() const;
  // An emblem on a stage with a number on it.
  static HyperText* Emblem(const kit::Ui& body, kit::Tone tone, kit::Text sprite, float number_y);
  // A tilted sticker on the top left corner.
  static engine::Node* Sticker(const kit::Ui& on, kit::Text code, kit::Tone tone);
  void Ok_Button(const kit::Ui& body) const;
  // Only in god mode.
  static void Godmod_Button(const kit::Ui& body, kit::Action on_click);
};

}  // namespace reeflark
