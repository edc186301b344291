// Views with one purpose each.
#pragma once

#include <optional>

#include "core/string_format.h"
#include "ui/kit/view.h"

namespace reeflark {

// Keeps the HyperText on its node showing a code in the player's language.
class ui_language_text : public ui_view {
 public:
  std::string code;

  void set_code(std::string_view new_code);
  void Refresh_UI() override;

 private:
  // The consent window and the gate speak before any save is loaded.
  bool ready() const override { return true; }

  std::optional<stringFormat::lang_type> shown_in_;
};

struct ui_ImgTextPair {
  HyperText* text = nullptr;
  engine::Image* img = nullptr;

  void Refresh(std::string_view sprite, std::string_view line) const;
};

// Shows the graphic on its node only in the parallel dimension.
class ui_isParallel : public ui_view {
 public:
  void Refresh_UI() override;
  void on_enable() override;
};

class ui_tutorial : public engine::Component {
 public:
  std::string tutorial;

  void OnClick();
};

// Writes the build's version into the HyperText on its node.
class ui_version : public engine::Component {
 public:
  void start() override;
};

}  // namespace reeflark
