/*
 * Checks how markup becomes spans of text and where a block breaks its lines. Both helpers turn
 * the result into one string, with brackets around spans or a bar before a new line, so that a
 * case reads as input and expected text. Sizes start from a base of 10.
 */
#include <fmt/core.h>

#include "engine/text/text_block.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TextTest : public EngineTest {
 protected:
  // Each span as text@size, with a * when it is coloured.
  static std::string outline_of(std::string_view markup) {
    std::string outline;
    for (const TextSpan& span : parse_markup(markup, 10)) {
      outline += fmt::format("[{}{}@{}{}]", encode_utf8(span.text), span.sprite, span.size, span.color ? "*" : "");
    }
    return outline;
  }

  static std::string broken(const std::string& text, float width) {
    const TextBlock block(parse_markup(text, 10), load_font("Fonts & Materials/kr"), false, [](auto) { return 1.0F; });
    std::u32string letters = decode_utf8(text);
    const std::vector<TextBlock::Line> lines = block.break_lines(width);
    // Goes from the last line back, as an insertion shifts what follows it. In "gone fishing
    // today" the bar goes in at character 13.
    for (size_t i = lines.size(); i-- > 1;) letters.insert(block.glyphs()[lines[i].first].character, U"|");
    return encode_utf8(letters);
  }
};

// A closing tag ends its own kind even when another was opened later: c is back at size 10 but
// still coloured.
TEST_F(TextTest, TagsNestAndBrokenOnesDoNoHarm) {
  const std::pair<const char*, const char*> cases[] = {
      {"<size=6>a<style=green>b</size>c</style>d", "[a@6][b@6*][c@10*][d@10]"},
      {R"(<sprite="lv" index=0> 3)", "[lv@10][ 3@10]"},
      {"<color=#208AB5FF>a</color><size=50%>b", "[a@10*][b@5]"},
      {"a<style=gre", "[a@10]"},
      {"a</sty", "[a@10]"},
      {"I <3 fish <b>", "[I <3 fish <b>@10]"},
      {"</size></style>a<style=nonsense>b<size=-4>c", "[abc@10]"},
      {"\xE4\xB8|\xFF", "[\uFFFD|\uFFFD@10]"},
  };
  for (const auto& [markup, outline] : cases) EXPECT_EQ(outline_of(markup), outline) << markup;
}

// Korean breaks at its space, Japanese between characters, and a word too wide for its line is
// cut.
TEST_F(TextTest, LinesBreakAsEachLanguageExpects) {
  EXPECT_EQ(broken("gone fishing today", 70), "gone fishing |today");
  EXPECT_EQ(broken("a\nb", 500), "a\n|b");
  EXPECT_EQ(broken("바다 낚시꾼이", 48), "바다 |낚시꾼이");
  EXPECT_EQ(broken("海へ行く。魚", 42), "海へ行|く。魚");  // no line starts with a full stop
  EXPECT_EQ(broken("mmmm", 20), "mm|mm");
}

}  // namespace
}  // namespace engine
