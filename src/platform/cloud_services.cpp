/*
 * Polls ready() once a frame until it returns true, or until fail_with or an exception leaves an
 * error.
 */
#include "platform/cloud_services.h"

namespace reeflark {

engine::Routine CloudServices::initialize(std::string environment_name) {
  environment = std::move(environment_name);
  error.reset();
  for (bool done = false; !done && !error;) {
    co_await engine::next_frame();
    error = fail_with;
    try {
      done = ready();
    } catch (const std::exception& failure) {
      error = failure.what();
    }
  }
}

}  // namespace reeflark
