/*
 * Puts the online and platform add-ons on one node and points the hub's fields at them. The hub
 * goes on the node first and so wakes before the add-ons, yet it finds its fields filled, because
 * nothing wakes until the whole scene stands. Moving a line here therefore changes the order of
 * waking.
 */
#include "app/scene/game_scene.h"
#include "core/addon_setting.h"
#include "online/addon.h"
#include "online/addon_analytics.h"
#include "online/addon_eu_gdpr.h"
#include "online/addon_fontchanger.h"
#include "online/addon_gc.h"
#include "online/addon_okavo.h"
#include "online/addon_review.h"
#include "online/addon_url.h"
#include "online/addon_www.h"
#include "platform/ads/addon_admob.h"
#include "platform/ads/addon_admob_interstitial.h"
#include "platform/ads/addon_ads.h"
#include "platform/chat/addon_chat.h"
#include "platform/permissions/addon_android.h"
#include "platform/social/addon_social.h"

namespace reeflark {

void build_addons(engine::Node& scene, const Launch& /*launch*/) {
  engine::Node& node = scene.add_child("addon");
  addon& hub = node.add<addon>();
  hub.font_changer = &node.add<addon_fontchanger>();
  hub.setting = &node.add<addon_setting>();
  hub.eu_gdpr = &node.add<addon_eu_gdpr>();
  hub.url = &node.add<addon_url>();
  hub.review = &node.add<addon_review>();
  hub.gc = &node.add<addon_gc>();
  hub.www = &node.add<addon_www>();
  hub.okavo = &node.add<addon_okavo>();
  hub.social = &node.add<addon_social>();
  hub.chat = &node.add<addon_chat>();
  hub.ads = &node.add<addon_ads>();
  hub.admob = &node.add<addon_admob>();
  hub.admob_interstitial = &node.add<addon_admob_interstitial>();
  hub.android = &node.add<addon_android>();
  hub.igaworks = &node.add<addon_igaworks>();
  hub.firebase = &node.add<addon_firebase>();
  // No field of the hub points to these last two, which are reached neither by name nor by pointer
  // from here.
  node.add<addon_facebook>();
  node.add<addon_rank_analytics>();
}

}  // namespace reeflark
