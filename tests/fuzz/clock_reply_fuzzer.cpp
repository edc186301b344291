/*
 * Parses arbitrary bytes as a clock reply and aborts if an accepted time shifts by more than one
 * through DateTime and back.
 */
#include <cstdlib>

#include "engine/host/device.h"
#include "online/wire/clock_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const auto reply = reeflark::ClockReply::parse({reinterpret_cast<const char*>(bytes), size});
  // Whatever is accepted must fit the calendar.
  if (reply && std::abs(engine::DateTime::from_unix(reply->time).to_unix() - reply->time) > 1) std::abort();
  return 0;
}
