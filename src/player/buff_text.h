#pragma once

#include <string>

#include "core/text_args.h"
#include "data/upgrade_manager.h"

namespace reeflark {

// What a buff adds, in percent: a sum starts from 0, a power from 1.
inline float buff_percent(const BuffStatFormular& formular, int lv) {
  const float stat = formular.Calculate(lv);
  return (formular.op_type == BuffStatFormular::OperationType::pow ? stat - 1 : stat) * 100;
}

inline std::string percent_digits(float percent) { return format_text("{0:0.##}", {percent}); }

}  // namespace reeflark
