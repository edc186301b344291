// Whether the machine can reach a network, and how, as a phone would tell it.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class Reachability { none, mobile_data, local_network };

// One address of one network interface, as the system lists them.
struct InterfaceAddress {
  std::string name;
  bool up = false;
  bool loopback = false;
  bool internet = false;  // an IPv4 or IPv6 address, not a link-layer one
};

// A local network wins over mobile data, as a phone prefers its wireless network.
Reachability reachability_of(const std::vector<InterfaceAddress>& addresses);

// Asks the system. Each call lists the interfaces again.
Reachability read_reachability();

}  // namespace engine
