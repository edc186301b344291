/*
 * Checks how a list of interface addresses is reduced to one kind of reachability, using made-up
 * interfaces instead of those of the machine.
 */
#include "engine/host/reachability.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Reachability, ComesFromAnInterfaceThatIsUpWithAnAddress) {
  const InterfaceAddress loopback{"lo", true, true, true};
  const InterfaceAddress wired{"eth0", true, false, true};
  const InterfaceAddress modem{"wwan0", true, false, true};
  const InterfaceAddress down{"wlan0", false, false, true};
  const InterfaceAddress link_only{"wlan0", true, false, false};
  // An interface counts only if it is up, has an address and is not the loopback. Wired and modem
  // differ in name alone, so the name decides, and a local network wins in either order.
  const std::tuple<std::vector<InterfaceAddress>, Reachability> cases[] = {
      {{}, Reachability::none},
      {{loopback}, Reachability::none},
      {{loopback, down, link_only}, Reachability::none},
      {{loopback, wired}, Reachability::local_network},
      {{modem}, Reachability::mobile_data},
      {{modem, wired}, Reachability::local_network},
      {{wired, modem}, Reachability::local_network},
      {{{"rmnet_data0", true, false, true}}, Reachability::mobile_data},
  };
  for (const auto& [addresses, expected] : cases) {
    EXPECT_EQ(reachability_of(addresses), expected) << addresses.size() << " addresses";
  }
}

}  // namespace
}  // namespace engine
