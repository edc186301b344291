// What the process takes up, in bytes, as the system and the allocator report it.
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/handle.h"

namespace engine {

struct MemoryUse {
  size_t resident = 0;  // the process's own pages that are in memory
  size_t reserved = 0;  // those that it may write to
  size_t heap = 0;
  size_t heap_used = 0;
};

MemoryUse memory_use();

// Of an object made by new, without whatever it points to.
size_t allocated_size(const Object& object);
// Its class, with the namespace.
std::string type_name(const Object& object);

}  // namespace engine
