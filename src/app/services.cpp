/*
 * Works out the settings for this launch and registers an implementation for each outside service.
 * The settings decide between a remote chat and a local one, and whether a server is started in
 * this process, while the remaining services are local in any case.
 */
#include "app/services.h"

#include "app/stand_in_server.h"
#include "engine/net/web.h"
#include "online/service_settings.h"
#include "platform/chat/broker_chat.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_chat.h"
#include "platform/local/local_permissions.h"
#include "platform/local/local_profile.h"

namespace reeflark {
namespace {

ServiceSettings settings_for(const Launch& launch) {
  ServiceSettings settings;
  if (!launch.services_file.empty()) settings = ServiceSettings::load(launch.services_file);
  // Applied after the file is read, so that offline wins over it. Emptied servers name no host,
  // which is why provide_services tests offline as well before it adds the local server.
  if (launch.offline) {
    settings.servers = {};
    settings.chat.host.clear();
  }
  return settings;
}

}  // namespace

void provide_services(engine::World& world, const Launch& launch) {
  const ServiceSettings& settings = world.provide<ServiceSettings>(settings_for(launch));

  // The server comes before its clients, so that their connections are closed by the time that it stops.
  if (!launch.offline && !settings.servers.names_a_host()) world.provide<CloudServices, StandInServer>(launch);
  // StandInServer::ready sets this again once its server has given its own settings.
  engine::web().ca_file = settings.servers.ca_file;
  engine::web().lockstep = !launch.real_time;

  if (settings.chat.host.empty()) {
    stand_in<LocalChat>();
  } else {
    world.provide<ChatService, BrokerChat>(settings.chat, launch.real_time);
  }
  world.provide<GameServices, LocalProfile>(launch.data_dir / "profile", settings.player, launch.seed);
  stand_in<LocalAnalytics>();
  stand_in<LocalVideoAds>();
  stand_in<LocalMobileAds>();
  stand_in<LocalPermissions>();
}

}  // namespace reeflark
