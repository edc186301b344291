/*
 * Declares typed access to a set of stored settings, with the defaults of the plain switches
 * visible in their getters. Reads and writes go to one shared document, not to members, so the
 * object itself holds no setting. Changes reach the device's storage only through Save, which
 * pausing and quitting call once start has run.
 */
#pragma once

#include <string>

#include "core/string_format.h"
#include "engine/scene/component.h"
#include "presentation/sound_group.h"
#include "presentation/water_quality.h"

namespace reeflark {

// The settings that belong to the device, not to the player: they survive a reset and a cloud restore.
class addon_setting : public engine::Component {
 public:
  // Stored as numbers, so the order is part of the saved format: off is 0, all is 1, half is 2.
  // New values belong at the end.
  enum class PopupType { off, all, half };

  // The key of the whole document in the preferences. Under another key the stored settings would
  // no longer be found.
  static constexpr std::string_view PRF_KEY = "addon_setting";

  // Static, like the document behind it, so that texts can ask for the language when no component
  // exists yet.
  static stringFormat::lang_type language();
  static void set_language(stringFormat::lang_type value);
  static std::string lang_type_string();

  int resolution() const;
  void set_resolution(int value);
  int fps() const;
  void set_fps(int value);
  int tip() const;
  void set_tip(int value);
  water_quality water() const;
  void set_water(water_quality value);
  PopupType popup() const;
  void set_popup(PopupType value);
  float Get_volume(sound_group type) const;
  void Set_volume(sound_group type, float volume);

  // The second argument is what a missing key yields, so changing it also changes the setting for
  // devices that have never stored one.
  bool mute() const { return flag("mute", false); }
  void set_mute(bool value);
  bool vibrate() const { return flag("vibrate", true); }
  void set_vibrate(bool value) { set_flag("vibrate", value); }
  bool damage() const { return flag("damage", true); }
  void set_damage(bool value) { set_flag("damage", value); }
  bool sound_sonar() const { return flag("sound_sonar", true); }
  void set_sound_sonar(bool value) { set_flag("sound_sonar", value); }
  bool item_effect() const { return flag("item_effect", true); }
  void set_item_effect(bool value) { set_flag("item_effect", value); }
  bool skill_effect() const { return flag("skill_effect", true); }
  void set_skill_effect(bool value) { set_flag("skill_effect", value); }
  bool autosave() const { return flag("autosave", true); }
  void set_autosave(bool value) { set_flag("autosave", value); }
  bool fast_upgrade() const { return flag("fast_upgrade", false); }
  void set_fast_upgrade(bool value) { set_flag("fast_upgrade", value); }

  // These three take plain numbers and only cast them; the typed setters do the work.
  void Set_Language(int lang) { set_language(static_cast<stringFormat::lang_type>(lang)); }
  void Set_Water(int quality) { set_water(static_cast<water_quality>(quality)); }
  void Set_Popup(int no) { set_popup(static_cast<PopupType>(no)); }

  std::string GUID_ID() const;
  void Vibrate_Play() const;
  void Save() const;
  void Refresh_UI();

  // False until start has applied the settings; on_pause does not save before then.
  bool isLoaded = false;

  void wake() override;
  void start() override;
  void on_pause(bool paused) override;
  void on_quit() override;

 private:
  static bool flag(std::string_view key, bool fallback);
  static void set_flag(std::string_view key, bool value);
};

}  // namespace reeflark
