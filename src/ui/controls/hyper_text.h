#pragma once

#include <optional>

#include "core/string_format.h"
#include "engine/widgets/label.h"
#include "ui/kit/theme.h"

namespace reeflark {

// The outline of the HyperText on the same node. Widths are shares of the font size.
class HyperTextOutline : public engine::Component {
 public:
  engine::Color color = kit::kInk;
  float thickness = 0.11F;
  float dilate = 0;
};

// The label of every interface text: it takes the font and outline of the player's language.
class HyperText : public engine::Label {
 public:
  HyperText() { smallest_size = kit::kSmallestType; }

  // Shows the localised text of a code.
  void set_code(std::string_view code, const TextArgs& options = {});
  void set_type(const kit::Type& type);

  HyperTextOutline* outline() const;
  bool IsCookie() const;
  void set_cookie(bool cookie);

  void OnFontShouldChange(stringFormat::lang_type changedLanguage);
  // Content paths; empty where the label keeps what it has.
  std::string DetectTargetFontAsset(stringFormat::lang_type changedLanguage) const;
  std::string DetectTargetFontMaterial(stringFormat::lang_type changedLanguage) const;
  void RefreshOutline();

  void on_enable() override;
  void on_disable() override;

 private:
  std::optional<stringFormat::lang_type> dressed_for_;
};

}  // namespace reeflark
