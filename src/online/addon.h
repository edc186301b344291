#pragma once

#include "core/hub.h"

namespace reeflark {

class addon_admob;
class addon_admob_interstitial;
class addon_ads;
class addon_android;
class addon_chat;
class addon_eu_gdpr;
class addon_facebook;
class addon_firebase;
class addon_fontchanger;
class addon_gc;
class addon_igaworks;
class addon_okavo;
class addon_review;
class addon_setting;
class addon_social;
class addon_url;
class addon_www;

// The hub of every outside service.
class addon : public Hub<addon> {
 public:
  addon_review* review = nullptr;
  addon_social* social = nullptr;
  addon_admob* admob = nullptr;
  addon_admob_interstitial* admob_interstitial = nullptr;
  addon_ads* ads = nullptr;
  addon_chat* chat = nullptr;
  addon_www* www = nullptr;
  addon_okavo* okavo = nullptr;
  addon_igaworks* igaworks = nullptr;
  addon_setting* setting = nullptr;
  addon_gc* gc = nullptr;
  addon_android* android = nullptr;
  addon_url* url = nullptr;
  addon_eu_gdpr* eu_gdpr = nullptr;
  addon_firebase* firebase = nullptr;
  addon_fontchanger* font_changer = nullptr;

  addon_facebook* facebook();

  // Starts the services that must wait for the player's consent.
  void Initialize();

 private:
  addon_facebook* _facebook = nullptr;
};

// Places on the hub for services that the game does not use.
class addon_igaworks : public engine::Component {};
class addon_tapjoy : public engine::Component {};
class addon_sendbird : public engine::Component {};

}  // namespace reeflark
