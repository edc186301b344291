#pragma once

#include <cstdint>
#include <source_location>

namespace reeflark::Tolvar {

// To find what eats memory: put record() between the suspects, and print_log() after them.
struct TolvarRuntimeMemoryTracker {
  struct mem_line_pair {
    int64_t mem_used_byte = 0;
    int line_number = 0;
  };

  static void init();
  static void record(std::source_location caller = std::source_location::current());
  static void print_log();
};

}  // namespace reeflark::Tolvar
