#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace reeflark {

// Tells the labels that the language has changed. The argument is a stringFormat::lang_type.
class addon_fontchanger : public engine::Component {
 public:
  using OnFontShouldChangeEvent = std::function<void(int language_type)>;

  engine::Event<int> onFontShouldChangeEvents;

  void add_listener(const engine::Object& owner, OnFontShouldChangeEvent listener) {
    onFontShouldChangeEvents.add(owner, std::move(listener));
  }
  void remove_listener(const engine::Object& owner) { onFontShouldChangeEvents.remove(owner); }
  void set_font(int language_type) const { onFontShouldChangeEvents.raise(language_type); }
};

}  // namespace reeflark
