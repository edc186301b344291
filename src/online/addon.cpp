/*
 * Starts the outside services in a fixed order, and finds the Facebook component on the hub's own
 * node.
 */
#include "online/addon.h"

#include "engine/scene/node.h"
#include "online/addon_analytics.h"
#include "platform/ads/addon_admob.h"
#include "platform/ads/addon_ads.h"
#include "platform/social/addon_social.h"

namespace reeflark {

addon_facebook* addon::facebook() {
  // Looked up at first use, then kept.
  if (!_facebook) _facebook = node().get<addon_facebook>();
  return _facebook;
}

void addon::Initialize() {
  social->Initialize();
  ads->Initialize();
  firebase->Initialize();
  admob->Initialize();
  facebook()->Initialize();
}

}  // namespace reeflark
