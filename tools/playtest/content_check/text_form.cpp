/*
 * Takes apart the markup of a text: its placeholders, the balance of its tags and the values in
 * them. It works on the raw characters between opening and closing marks.
 */
#include "playtest/content_check/text_form.h"

#include <algorithm>

namespace reeflark::playtest {
namespace {

// These must be closed again; "sprite" stands alone.
constexpr std::string_view kPairedTags[] = {"style", "size", "color"};

// What stands between each opening mark and the next closing one.
std::vector<std::string_view> enclosed(std::string_view text, char opening, char closing) {
  std::vector<std::string_view> found;
  // An opening mark without a closing one after it yields nothing.
  for (size_t start = text.find(opening); start != std::string_view::npos; start = text.find(opening, start + 1)) {
    const size_t end = text.find(closing, start);
    if (end != std::string_view::npos) found.push_back(text.substr(start + 1, end - start - 1));
  }
  return found;
}

}  // namespace

std::multiset<std::string> placeholders_of(std::string_view text) {
  std::multiset<std::string> placeholders;
  for (const std::string_view inside : enclosed(text, '{', '}')) {
    // "{0} {0} {np} {np}" gives "0" once and "np" twice, so a translation may repeat a value but
    // must keep the number of page breaks.
    if (inside == "np" || !placeholders.contains(std::string(inside))) placeholders.emplace(inside);
  }
  return placeholders;
}

std::optional<std::string> tag_fault(std::string_view text) {
  std::vector<std::string_view> open;
  for (const std::string_view tag : enclosed(text, '<', '>')) {
    const std::string_view name = tag.substr(0, tag.find('='));
    if (name.starts_with('/')) {
      // Tags must close in reverse order: in "<size=20><color=red>x</size>" the innermost open tag
      // is "color", so "</size>" is reported.
      if (open.empty() || open.back() != name.substr(1)) return "<" + std::string(tag) + "> closes nothing";
      open.pop_back();
    } else if (std::ranges::count(kPairedTags, name) > 0) {
      open.push_back(name);
    } else if (name != "sprite") {
      return "<" + std::string(tag) + "> is no known tag";
    }
  }
  if (!open.empty()) return "<" + std::string(open.back()) + "> is never closed";
  return std::nullopt;
}

std::vector<std::string> tag_values(std::string_view text, std::string_view tag) {
  const std::string start = std::string(tag) + '=';
  std::vector<std::string> values;
  for (std::string_view inside : enclosed(text, '<', '>')) {
    if (!inside.starts_with(start)) continue;
    inside.remove_prefix(start.size());
    // From sprite="coin" tint=1 this takes "coin" up to the space, then erases the quotes.
    std::erase(values.emplace_back(inside.substr(0, inside.find(' '))), '"');
  }
  return values;
}

bool is_whole_name(std::string_view name) {
  return !name.empty() && name.find_first_of("{$<") == std::string_view::npos && !name.ends_with('_') &&
         !name.ends_with('/') && !name.starts_with('_');
}

}  // namespace reeflark::playtest
