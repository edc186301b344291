#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace reeflark::local_services {

// Reads a command from left to right. What is missing or malformed throws std::invalid_argument.
class Words {
 public:
  explicit Words(std::string_view line);

  bool empty() const { return rest_.empty(); }
  std::string_view rest() const { return rest_; }

  // Up to the next space, or all between two double quotes.
  std::string next();
  int integer();
  double number();
  // The place of the next word among these.
  int choice(std::initializer_list<std::string_view> words);

  // These two take all that is left.
  engine::Json amounts();  // cur_gem=5 cur_gold=100
  engine::Json json();

 private:
  std::string_view rest_;
};

}  // namespace reeflark::local_services
