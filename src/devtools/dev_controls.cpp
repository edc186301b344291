/*
 * Thin helpers over the kit that build the developers' screens with literal text. button() and
 * row() name their node after the text through node_name() and show it through words(), while
 * window() writes its title itself.
 */
#include "devtools/dev_controls.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "ui/kit/kit.h"

namespace reeflark::dev {
namespace {

std::string node_name(std::string_view text) {
  std::string name;
  // The unsigned char matters, since isalnum() is undefined for negative values. Each rejected
  // byte gives its own underscore: "Max levels (2)" becomes max_levels__2_.
  for (const unsigned char c : text) name += std::isalnum(c) ? static_cast<char>(std::tolower(c)) : '_';
  return name;
}

}  // namespace

kit::Made<HyperText> words(const kit::Place& parent, std::string_view text, kit::Type type) {
  const kit::Made<HyperText> label = parent.label("text", type);
  label->set_text(text);
  return label;
}

kit::Made<ui_button> button(const kit::Place& parent, std::string_view text, Tone tone, kit::Action on_click) {
  const kit::Made<ui_button> made = parent.button(node_name(text), tone, std::move(on_click)).height(30);
  words(made, text, kit::kButtonText.sized(10.5F));
  return made;
}

kit::Ui row(const kit::Place& parent, std::string_view text) {
  const kit::Ui card = parent.card(node_name(text)).height(38).pad(9, 0);
  words(card, text).grow();
  return card;
}

kit::Ui window(const kit::Ui& root, std::string_view title, float height, kit::Action on_close) {
  const kit::Ui body = root.window("", "wrench", height, std::move(on_close));
  // The kit's window must contain a node named "title" that carries a HyperText.
  root.node().find_descendant("title")->get<HyperText>()->set_text(title);
  return body;
}

std::optional<int> read_count(std::string_view field_name, std::string_view text) {
  const std::optional<int> number = engine::parse_int(text);
  // Zero is a valid count, so callers must test the optional and not the number in it.
  if (number && *number >= 0) return number;
  engine::log_warning(fmt::format(R"({} takes a whole number from 0 up, not "{}")", field_name, text));
  return std::nullopt;
}

}  // namespace reeflark::dev
