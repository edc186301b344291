/*
 * Reads memory figures from the kernel and from malloc, and describes single objects through their
 * run-time type.
 */
#include "engine/host/memory.h"

#include <cxxabi.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace engine {

MemoryUse memory_use() {
  size_t whole = 0, resident = 0, shared = 0, code = 0, unused = 0, writable = 0;
  std::ifstream("/proc/self/statm") >> whole >> resident >> shared >> code >> unused >> writable;
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const struct mallinfo2 heap = mallinfo2();
  // Blocks that malloc maps on their own are not part of the arena, so they are added to both heap
  // figures.
  return {(resident - shared) * page, writable * page, heap.arena + heap.hblkhd, heap.uordblks + heap.hblkhd};
}

size_t allocated_size(const Object& object) {
  // The cast to void yields the start of the whole object, the address malloc knows, even if
  // Object is a base further in.
  return malloc_usable_size(const_cast<void*>(dynamic_cast<const void*>(&object)));
}

std::string type_name(const Object& object) {
  const char* mangled = typeid(object).name();
  const std::unique_ptr<char, decltype(&free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), free);
  return name ? name.get() : mangled;
}

}  // namespace engine
