/*
 * Keeps a table of script commands and runs single script lines against it. Constructing a Command
 * fills the table; run then looks for the entry whose name begins the line and hands the remainder
 * to its action as Arguments. The action consumes words from either end, and anything it leaves
 * over makes the line fail. Arguments only views the line, so the line's text must outlive it.
 */
#include "playtest/command.h"

#include <fmt/core.h>

#include <charconv>
#include <map>

namespace reeflark::playtest {
namespace {

struct Entry {
  Command::Action action;
  Command::Needs needs;
};

// In falling order, so that a longer name is met before one that it begins with.
std::map<std::string, Entry, std::greater<>>& commands() {
  // Being local to the function, the table exists from the first call on, so static Commands in
  // other source files can register in whatever order those files are initialized.
  static std::map<std::string, Entry, std::greater<>> table;
  return table;
}

std::string_view trimmed(std::string_view text) {
  // Blank text gives npos twice: min cuts the first to the full size, and npos + 1 wraps to 0, so
  // the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r"), text.size()));
  return text.substr(0, text.find_last_not_of(" \t\r") + 1);
}

std::optional<double> to_number(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Requiring the end refuses "12s"; isfinite refuses "inf" and "nan", which from_chars accepts.
  const bool valid = error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
  return valid ? std::optional(number) : std::nullopt;
}

}  // namespace

Arguments::Arguments(std::string_view text) : rest_(trimmed(text)) {}

std::string Arguments::word() {
  require(!empty(), "an argument is missing");
  const std::string_view first = rest_.substr(0, rest_.find(' '));
  rest_ = trimmed(rest_.substr(first.size()));
  return std::string(first);
}

double Arguments::number() {
  const std::string text = word();
  const std::optional<double> value = to_number(text);
  require(value.has_value(), text + " is not a number");
  return *value;
}

double Arguments::trailing_number(double fallback) {
  // "ready 30" yields 30 and leaves "ready"; a lone "30" has no blank before it, so it stays and
  // the fallback is returned.
  const size_t blank = rest_.rfind(' ');
  const std::optional<double> value = blank == rest_.npos ? std::nullopt : to_number(rest_.substr(blank + 1));
  if (value) rest_ = trimmed(rest_.substr(0, blank));
  return value.value_or(fallback);
}

std::string Arguments::rest() {
  require(!empty(), "an argument is missing");
  const std::string_view text = std::exchange(rest_, {});
  const bool quoted = text.size() > 1 && text.front() == '"' && text.back() == '"';
  return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

Command::Command(std::string name, Action action, Needs needs) {
  commands().emplace(std::move(name), Entry{std::move(action), needs});
}

void Command::run(Playtest& playtest, std::string_view line) {
  line = trimmed(line);
  if (line.empty() || line.front() == '#') return;
  for (const auto& [name, entry] : commands()) {
    // The name must end at a blank or at the end of the line, so "waiting" is not taken for
    // "wait".
    if (!line.starts_with(name) || (line.size() > name.size() && line[name.size()] != ' ')) continue;
    require(playtest.running() || entry.needs == Needs::nothing, "the game has quit");
    Arguments arguments(line.substr(name.size()));
    entry.action(playtest, arguments);
    if (!arguments.empty()) throw Failure(fmt::format("{} does not take \"{}\"", name, arguments.rest()));
    return;
  }
  throw Failure("no such command");
}

}  // namespace reeflark::playtest
