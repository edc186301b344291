/*
 * Shows the consent window, whose buttons record the player's consent or open the privacy policy.
 */
#include "online/views/ui_gdpr.h"

#include "engine/content/content_store.h"
#include "online/addon.h"
#include "online/addon_eu_gdpr.h"
#include "online/addon_url.h"
#include "online/service_settings.h"
#include "ui/kit/kit.h"

namespace reeflark {

void ui_gdpr::Build(kit::Ui root) {
  const kit::Ui body = root.window("win_gdpr", "shield", 0, {}, kit::kPopupWidth).gap(9);
  body.icon("shield", 60);
  body.caption("gdpr_info", kit::kParagraph);
  body.text_button("policy", "gdpr_policy", Tone::blue, [this] { OnClick_Policy(); });
  body.text_button("accept", "agree", Tone::green, [this] { OnClick_Accept(); });
}

void ui_gdpr::OnClick_Accept() { addon::ins->eu_gdpr->set_accepted(true); }

void ui_gdpr::OnClick_Policy() {
  const std::string& address = service_settings().links.privacy_policy;
  if (!address.empty()) return addon::ins->url->Open(address);
  // Without a configured address the copy in the game's content is opened. If that is missing too,
  // the click does nothing.
  const auto own_copy = engine::content().locate("Res/text/privacy.txt");
  // A file link needs the full path, so the located one is made absolute.
  if (own_copy) addon::ins->url->Open("file://" + absolute(*own_copy).string());
}

}  // namespace reeflark
