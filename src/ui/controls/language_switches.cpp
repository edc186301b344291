/*
 * Shows objects according to the current language.
 */
#include "ui/controls/language_switches.h"

#include "core/addon_setting.h"

namespace reeflark {

void ActivateBySystemLanguage::Refresh_UI() {
  const stringFormat::lang_type language = addon_setting::language();
  for (const LanguageGameObjPair& entry : activation_infos) {
    if (!entry.obj_to_activate) continue;
    bool shown = false;
    for (const LanguageGameObjPair& other : activation_infos) {
      if (other.obj_to_activate != entry.obj_to_activate) continue;
      // Take an object listed for kr and then en, with kr in use: the later en entry hides it,
      // unless juse_activate keeps the earlier match.
      shown = other.lang_type == language || (shown && activation_mode == mode::juse_activate);
    }
    entry.obj_to_activate->set_active(shown);
  }
}

void ActivateBySystemLanguage_krOnly::Refresh_UI() {
  // This switches off the view's own node, hence Listen::always in its constructor.
  node().set_active(addon_setting::language() == stringFormat::lang_type::kr);
}

}  // namespace reeflark
