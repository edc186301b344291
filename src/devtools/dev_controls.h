#pragma once

#include <optional>

#include "ui/kit/view.h"

// What the developers' own screens share. No player sees them, so their words are plain English.
namespace reeflark::dev {

// A view that needs no save.
class View : public ui_view {
  bool ready() const override { return true; }
};

kit::Made<HyperText> words(const kit::Place& parent, std::string_view text, kit::Type type = kit::kBody);
// The node is named after the text: "Max levels" is max_levels.
kit::Made<ui_button> button(const kit::Place& parent, std::string_view text, kit::Tone tone, kit::Action on_click);
// A white row that starts with the text.
kit::Ui row(const kit::Place& parent, std::string_view text);
// Gives the column inside.
kit::Ui window(const kit::Ui& root, std::string_view title, float height, kit::Action on_close = {});

// None, with a line in the log, unless the text is a whole number and not negative.
std::optional<int> read_count(std::string_view field_name, std::string_view text);

}  // namespace reeflark::dev
