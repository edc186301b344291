/*
 * Lists the system's interface addresses, reduces each to a few facts, and picks the best kind of
 * network among them. The choice is kept apart from the system call, so it works on any list it is
 * given.
 */
#include "engine/host/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <array>
#include <string_view>

namespace engine {
namespace {

// The names that the kernel gives the interfaces of mobile modems.
constexpr std::array<std::string_view, 5> kModemPrefixes{"wwan", "rmnet", "ccmni", "ppp", "usbnet"};

bool is_modem(std::string_view name) {
  for (const std::string_view prefix : kModemPrefixes) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace

Reachability reachability_of(const std::vector<InterfaceAddress>& addresses) {
  Reachability best = Reachability::none;
  for (const InterfaceAddress& address : addresses) {
    if (!address.up || address.loopback || !address.internet) continue;
    // Nothing beats a local network, so the search ends here; a modem is only noted, since a later
    // entry may still win.
    if (!is_modem(address.name)) return Reachability::local_network;
    best = Reachability::mobile_data;
  }
  return best;
}

Reachability read_reachability() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return Reachability::none;
  std::vector<InterfaceAddress> addresses;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    // An interface may be listed without an address, and then ifa_addr is null.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    addresses.push_back({entry->ifa_name, (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING),
                         (entry->ifa_flags & IFF_LOOPBACK) != 0, family == AF_INET || family == AF_INET6});
  }
  // The names have been copied into strings by now, so the list can go.
  freeifaddrs(list);
  return reachability_of(addresses);
}

}  // namespace engine
