#pragma once

#include <functional>
#include <string>

#include "playtest/playtest.h"

namespace reeflark::playtest {

// Seconds that an "until" waits when its line gives none.
inline constexpr double kDefaultPatience = 60;

// What follows a command's name on its line. Asking for something that is not there throws Failure.
class Arguments {
 public:
  explicit Arguments(std::string_view text);

  bool empty() const { return rest_.empty(); }
  std::string word();
  double number();
  // Takes the last word if it is a number and not the only word.
  double trailing_number(double fallback);
  // All that is left, without the double quotes around it, if any.
  std::string rest();

 private:
  std::string_view rest_;
};

// A script command, declared where it is written. Of several names that begin a line, the longest wins.
//   const Command wait("wait", [](Playtest& playtest, Arguments& arguments) { playtest.wait(arguments.number()); });
class Command {
 public:
  using Action = std::function<void(Playtest&, Arguments&)>;
  enum class Needs { running_game, nothing };

  Command(std::string name, Action action, Needs needs = Needs::running_game);

  static void run(Playtest& playtest, std::string_view line);
};

// Throws Failure with the reason unless the condition holds. Inline, so that clang-tidy knows that it holds after.
inline void require(bool condition, const std::string& reason) {
  if (!condition) throw Failure(reason);
}

}  // namespace reeflark::playtest
