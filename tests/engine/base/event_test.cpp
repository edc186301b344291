/*
 * Checks that an event copes with listeners that change, re-enter or destroy it while it is being
 * raised.
 */
#include "engine/base/event.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
  Event<> event;
  std::string calls;
  Object first, removed, added;
  auto destroyed = std::make_unique<Object>();
  event.add(first, [&] {
    calls += 'f';
    event.remove(first);
    event.remove(removed);
    destroyed.reset();
    event.add(added, [&] { calls += 'a'; });
  });
  event.add(removed, [&] { calls += 'r'; });
  event.add(*destroyed, [&] { calls += 'd'; });
  event.raise();
  // Listeners removed or destroyed during a raise are skipped at once; one added waits for the
  // next raise.
  EXPECT_EQ(calls, "f");
  event.raise();
  EXPECT_EQ(calls, "fa");
}

TEST(Event, ItMayBeRaisedInsideItselfAndDestroyedByAListener) {
  auto event = std::make_unique<Event<int>>();
  std::string calls;
  const Object owner;
  // The inner raise destroys the event, yet the second listener still hears 1, then 0 from the
  // outer raise.
  event->add(owner, [&](int depth) { depth == 0 ? event->raise(1) : event.reset(); });
  event->add(owner, [&](int depth) { calls += std::to_string(depth); });
  event->raise(0);
  EXPECT_EQ(calls, "10");
}

}  // namespace
}  // namespace engine
