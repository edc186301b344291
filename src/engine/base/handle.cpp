/*
 * Logs one line and ends the program when an empty Handle is dereferenced.
 */
#include "engine/base/handle.h"

#include <cstdlib>

#include "engine/base/log.h"

namespace engine {

void abort_on_empty_handle() {
  log_error("an object was used after its end");
  std::abort();
}

}  // namespace engine
