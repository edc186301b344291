/*
 * Splits tagged text into spans of one size and colour each, with a span of its own for every
 * sprite. The parser walks the text once, passing plain stretches to add_text and each "<" to
 * read_tag. Open tags live on two stacks, one for sizes and one for colours, whose tops decide how
 * the next text looks.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/content/content_store.h"
#include "engine/content/read.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr std::string_view kStyles = "Res/text/styles";
constexpr float kLargestSize = 200;

enum class Tag { style, color, size, sprite };

// The order follows Tag, the opening tags first, so an index modulo the number of tags gives the
// tag: "</color>" is 5, and 5 % 4 is 1. Sprite comes last because it has no closing form.
constexpr std::array<std::string_view, 7> kTagStarts{
    "<style=", "<color=", "<size=", "<sprite=", "</style>", "</color>", "</size>"};

std::string_view value_of(std::string_view tag) {
  const std::string_view value = tag.substr(tag.find('=') + 1);
  if (!value.starts_with('"')) return value.substr(0, value.find_first_of(" >"));
  return value.substr(1, value.find_first_of("\">", 1) - 1);
}

class Parser {
 public:
  explicit Parser(float base_size) : base_size_(base_size) {}

  std::vector<TextSpan> parse(std::string_view text) {
    while (!text.empty()) {
      const size_t plain = std::min(text.find('<'), text.size());
      add_text(text.substr(0, plain));
      text.remove_prefix(plain);
      if (!text.empty()) text.remove_prefix(read_tag(text));
    }
    return std::move(spans_);
  }

 private:
  // Styles and colours share a stack, as the innermost of either wins. The tag tells which closing
  // tag ends it.
  struct OpenColor {
    Tag tag;
    std::optional<TextColor> color;
  };

  // Gives how much of the text it used.
  size_t read_tag(std::string_view text) {
    for (size_t i = 0; i < kTagStarts.size(); ++i) {
      // The text ends inside the start of a tag, as in "<siz", so the rest is dropped. A lone "<"
      // at the end is kept as text.
      if (text.size() > 1 && text.size() < kTagStarts[i].size() && kTagStarts[i].starts_with(text)) return text.size();
      if (!text.starts_with(kTagStarts[i])) continue;
      const size_t end = text.find('>');
      if (end == std::string_view::npos) return text.size();
      const auto tag = static_cast<Tag>(i % enum_count<Tag>);
      text[1] == '/' ? close(tag) : open(tag, value_of(text.substr(0, end + 1)));
      return end + 1;
    }
    add_text("<");
    return 1;
  }

  void open(Tag tag, std::string_view value) {
    if (tag == Tag::sprite) return spans_.push_back({.sprite = std::string(value), .size = size()});
    if (tag == Tag::size) return sizes_.push_back(read_size(value));
    const std::optional<Color> literal = Color::parse(value);
    const std::optional<TextColor> named = literal ? TextColor{*literal, *literal} : find_text_style(value);
    // An unknown name keeps the colour around it, but is still pushed, so that its closing tag
    // does not end an outer one.
    colors_.push_back({tag, named ? named : color()});
  }

  void close(Tag tag) {
    if (tag == Tag::size && !sizes_.empty()) sizes_.pop_back();
    // Ends the latest of its own kind, even below others: after "<style=a><color=b></style>" the
    // colour b stays. A closing tag with nothing to close is ignored.
    const auto last = std::find_if(colors_.rbegin(), colors_.rend(), [tag](const auto& c) { return c.tag == tag; });
    if (last != colors_.rend()) colors_.erase(std::next(last).base());
  }

  float read_size(std::string_view value) const {
    float number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    // A percentage is of the base size, not of the enclosing tag's: 75% of a base of 40 is 30.
    if (value.ends_with('%')) number *= base_size_ / 100;
    return number > 0 ? std::min(number, kLargestSize) : size();
  }

  void add_text(std::string_view text) {
    if (text.empty()) return;
    const TextSpan* last = spans_.empty() ? nullptr : &spans_.back();
    // A sprite's span has no text, so text after it starts a new one. "a < b" arrives in three
    // pieces and becomes one span.
    const bool continues = last && !last->text.empty() && last->size == size() && last->color == color();
    if (!continues) spans_.push_back({.size = size(), .color = color()});
    spans_.back().text += decode_utf8(text);
  }

  float size() const { return sizes_.empty() ? base_size_ : sizes_.back(); }
  std::optional<TextColor> color() const { return colors_.empty() ? std::nullopt : colors_.back().color; }

  float base_size_;
  std::vector<float> sizes_;
  std::vector<OpenColor> colors_;
  std::vector<TextSpan> spans_;
};

}  // namespace

std::vector<TextSpan> parse_markup(std::string_view text, float base_size) { return Parser(base_size).parse(text); }

std::optional<TextColor> find_text_style(std::string_view name) {
  const std::shared_ptr<const Json> styles = content().document(kStyles);
  const Json& style = (*styles)[name];
  if (!style.exists()) return std::nullopt;
  return TextColor{read_as<Color>(style["on_dark"]), read_as<Color>(style["on_light"])};
}

}  // namespace engine
