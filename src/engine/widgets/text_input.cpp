/*
 * Edits one line of text at a caret and mirrors it in a label. Focus connects the field to the
 * input events for text, keys and composition; dropping it disconnects them. Typing and keys build
 * a new string and pass it to edit, which stores it, refreshes the label and reports a change. The
 * caret counts decoded characters and must stay within the text.
 */
#include "engine/widgets/text_input.h"

#include <algorithm>

#include "engine/host/device.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// The one field that typing goes to.
struct Focus {
  Handle<TextInput> field;
};

}  // namespace

void TextInput::wake() {
  node().get_or_add<Rect>().touchable = true;
  show();
}

void TextInput::set_text(std::string_view text) {
  // Setting the same text again leaves the caret where it is.
  if (text == text_) return;
  text_ = text;
  caret_ = decode_utf8(text_).size();
  show();
}

void TextInput::focus() {
  if (focused_ || !interactable || !live()) return;
  // The other field must finish first: its drop_focus switches the device's text input off, which
  // would undo the switching on below.
  if (const Handle<TextInput> other = service<Focus>().field) other->end_edit();
  service<Focus>().field = this;
  focused_ = device().text_input = true;
  input().on_text.add(this, &TextInput::insert);
  input().on_key.add(this, &TextInput::handle_key);
  input().on_composition.add(*this, [this](const std::string& unfinished) {
    composition_ = unfinished;
    show();
  });
  show();
}

void TextInput::drop_focus() {
  // A second call does nothing. No event is raised here, so disabling a field discards its
  // composition without on_end_edit.
  if (!std::exchange(focused_, false)) return;
  device().text_input = false;
  input().on_text.remove(*this);
  input().on_key.remove(*this);
  input().on_composition.remove(*this);
  composition_.clear();
  show();
}

void TextInput::end_edit() {
  if (!focused_) return;
  // The last Korean syllable is still unfinished when the player reaches for the send button.
  if (!composition_.empty()) insert(std::string(composition_));
  // The focus is gone before the handlers run, so one of them may give it to a field again.
  drop_focus();
  on_end_edit.raise(std::string(text_));
}

void TextInput::update() {
  const auto elsewhere = [this](const Pointer& press) { return input().press_target(press.position) != &node(); };
  // Losing interactable ends the edit just as a press on another target does.
  if (focused_ && (!interactable || std::ranges::any_of(input().presses(), elsewhere))) end_edit();
}

void TextInput::on_disable() { drop_focus(); }

void TextInput::on_pointer_down(const Pointer& /*pointer*/) { focus(); }

void TextInput::insert(const std::string& typed) {
  std::u32string text = decode_utf8(text_);
  for (const char32_t character : decode_utf8(typed)) {
    const bool allowed = digits_only ? character >= U'0' && character <= U'9' : character >= U' ';
    // Checked for each character, so long input is cut rather than refused: with a limit of 5,
    // "defg" typed after "abc" leaves "abcde".
    const bool full = character_limit > 0 && std::ssize(text) >= character_limit;
    if (allowed && !full) text.insert(caret_++, 1, character);
  }
  composition_.clear();
  edit(encode_utf8(text));
}

void TextInput::handle_key(const std::string& key) {
  // While it composes, the keys are the input method's.
  if (!composition_.empty()) return;
  if (key == "return") {
    // Ending the edit comes first, so on_submit carries the text as the on_end_edit handlers left
    // it.
    end_edit();
    return on_submit.raise(std::string(text_));
  }
  std::u32string text = decode_utf8(text_);
  if (key == "backspace" && caret_ > 0) text.erase(--caret_, 1);
  // With the caret at the end this erases nothing, as std::u32string allows that position.
  if (key == "delete") text.erase(caret_, 1);
  if (key == "left" && caret_ > 0) --caret_;
  if (key == "right" && caret_ < text.size()) ++caret_;
  if (key == "home") caret_ = 0;
  if (key == "end") caret_ = text.size();
  edit(encode_utf8(text));
}

void TextInput::edit(std::string text) {
  // The exchange returns the old text, which is then compared with the new. Caret moves arrive
  // here too and raise nothing.
  const bool changed = std::exchange(text_, std::move(text)) != text_;
  show();
  if (changed) on_change.raise(std::string(text_));
}

void TextInput::show() {
  if (placeholder) placeholder->set_active(text_.empty() && !focused_);
  if (!label) return;
  std::u32string shown = decode_utf8(text_);
  // The composition and caret mark exist only in the label: "ab" with the caret at 1 and "x"
  // unfinished shows as "ax|b".
  if (focused_) shown.insert(caret_, decode_utf8(composition_) + U'|');
  label->rich = false;
  label->set_text(encode_utf8(shown));
  // What does not fit goes out at the left, so that the player sees what they type.
  label->align = focused_ && label->overflows() ? Label::Align::right : Label::Align::left;
}

ENGINE_COMPONENT(TextInput) {
  type.field("character_limit", &TextInput::character_limit)
      .field("digits_only", &TextInput::digits_only)
      .field("interactable", &TextInput::interactable)
      .field("label", &TextInput::label)
      .field("placeholder", &TextInput::placeholder)
      .property("text", &TextInput::set_text);
}

}  // namespace engine
