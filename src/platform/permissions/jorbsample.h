#pragma once

#include <functional>

#include "engine/json/json.h"
#include "platform/permissions/permission_check.h"

namespace reeflark {

class NotiPopup;

// The first scene: lets the player through to the game once the permissions are held. It has its own few texts, as it
// comes before the player's choice of language.
class jorbsample : public PermissionCheck {
 public:
  explicit jorbsample(std::function<void()> load_game_scene);

  NotiPopup* panel_notipopup = nullptr;
  std::string textasset_lang = "Res/text/gate";

  static std::string_view lang_now();
  std::string Get_Lang(const std::string& code) const { return json_lang[code][lang_now()].as_string(code); }

  void showPermissionDescription(const Names& needPermission) override;
  void showGameNotiQuit() override;

  void start() override;

 private:
  void on_granted() override;

  std::function<void()> load_game_scene_;
  engine::Json json_lang;
};

}  // namespace reeflark
