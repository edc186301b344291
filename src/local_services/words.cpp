/*
 * Cuts a command line into words and values. rest_ is a view of what is still unread, so the
 * caller's text must outlive the object. next() takes one word off the front, and the typed
 * readers convert what it returns, throwing when it does not fit.
 */
#include "local_services/words.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/strings.h"

namespace reeflark::local_services {
namespace {

template <class T>
T expect(std::optional<T> value, std::string_view what) {
  if (!value) throw std::invalid_argument(fmt::format("expected {}", what));
  return std::move(*value);
}

}  // namespace

Words::Words(std::string_view line) : rest_(engine::trim(line)) {}

std::string Words::next() {
  if (empty()) throw std::invalid_argument("the command is incomplete");
  const bool quoted = rest_.starts_with('"');
  if (quoted) rest_.remove_prefix(1);
  std::string word(rest_.substr(0, rest_.find(quoted ? '"' : ' ')));
  // One character more than the word is dropped, for the space or closing quote: of a quoted "Hi
  // there", 8 are taken and 9 skipped. A word that ends the line may have nothing after it, hence
  // the min.
  rest_ = engine::trim(rest_.substr(std::min(word.size() + 1, rest_.size())));
  return word;
}

int Words::integer() { return expect(engine::parse_int(next()), "a whole number"); }

double Words::number() { return expect(engine::parse_double(next()), "a number"); }

int Words::choice(std::initializer_list<std::string_view> words) {
  const auto found = std::ranges::find(words, next());
  if (found == words.end()) throw std::invalid_argument(fmt::format("expected {}", fmt::join(words, " or ")));
  return static_cast<int>(found - words.begin());
}

engine::Json Words::amounts() {
  engine::Json items = engine::Json::object();
  while (!empty()) {
    const std::string word = next();
    const std::vector<std::string_view> sides = engine::split(word, '=');
    items.set(sides[0], expect(sides.size() == 2 ? engine::parse_int(sides[1]) : std::nullopt, "CURRENCY=AMOUNT"));
  }
  return items;
}

engine::Json Words::json() { return expect(engine::Json::parse(std::exchange(rest_, {})), "JSON"); }

}  // namespace reeflark::local_services
