// Show or hide objects by the player's language.
#pragma once

#include "core/string_format.h"
#include "ui/kit/view.h"

namespace reeflark {

class ActivateBySystemLanguage : public ui_view {
 public:
  // For an object that is listed twice: its last entry decides, or any entry shows it.
  enum class mode { deactivate_others, juse_activate };

  struct LanguageGameObjPair {
    stringFormat::lang_type lang_type;
    engine::Handle<engine::Node> obj_to_activate;
  };

  mode activation_mode = mode::deactivate_others;
  std::vector<LanguageGameObjPair> activation_infos;

  void Refresh_UI() override;
};

class ActivateBySystemLanguage_krOnly : public ui_view {
 public:
  ActivateBySystemLanguage_krOnly() { listen = kit::Listen::always; }

  void Refresh_UI() override;
};

}  // namespace reeflark
