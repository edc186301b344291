/*
 * Keeps the device's settings in one JSON document, which is read from the preferences at first
 * use and written back by Save. Getters read the document and supply a default for what is absent;
 * setters change it in memory and, where needed, pass the value on to the device, the mixer or the
 * scene. At start each applied setting is read and set again, which brings the rest of the game
 * into line with what was stored.
 */
#include "core/addon_setting.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/refresher.h"
#include "core/stored_guid.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/enum_names.h"
#include "engine/host/device.h"
#include "engine/json/json.h"
#include "engine/scene/world.h"
#include "engine/store/preferences.h"
#include "online/addon.h"
#include "online/addon_fontchanger.h"
#include "presentation/ambience/anim_water.h"
#include "presentation/anim.h"
#include "presentation/cam.h"
#include "presentation/sound.h"

namespace reeflark {
namespace {

using engine::Json;
using lang_type = stringFormat::lang_type;

constexpr int kLowestFps = 15;
constexpr int kDefaultFps = 30;
constexpr int kHighestFps = 60;
constexpr int kScreensaverFps = 10;
// Used as a power of two: 0, 1 and 2 divide the resolution by 1, 2 and 4.
constexpr int kCoarsestResolution = 2;
constexpr int kHighestTip = 2;

// Read at first use, which may come before the component wakes: every text asks for the language.
struct SettingsDocument {
  Json json = Json::object();

  // Text that does not parse, or is not an object, leaves the empty object in place, so the
  // settings fall back to their defaults.
  SettingsDocument() {
    std::optional<Json> stored = Json::parse(engine::preferences().get_string(addon_setting::PRF_KEY));
    if (stored && stored->is_object()) json = std::move(*stored);
  }
};

Json& json() { return engine::service<SettingsDocument>().json; }

lang_type system_language() {
  const engine::Device& device = engine::device();
  if (device.language == "ko") return lang_type::kr;
  if (device.language == "ja") return lang_type::jp;
  if (device.language != "zh") return lang_type::en;
  return device.reads_traditional_chinese() ? lang_type::tw : lang_type::ch;
}

}  // namespace

bool addon_setting::flag(std::string_view key, bool fallback) { return json()[key].as_bool(fallback); }
void addon_setting::set_flag(std::string_view key, bool value) { json().set(key, value); }

// The device's language counts only while none is stored. Since start stores the result, a later
// change of the device's language has no effect once that has been saved.
lang_type addon_setting::language() {
  const Json& stored = json()["language"];
  return stored.exists() ? static_cast<lang_type>(stored.as_int()) : system_language();
}

void addon_setting::set_language(lang_type value) {
  json().set("language", static_cast<int>(value));
  // There may be no addon yet, as the language can be set before it wakes; the value is stored all
  // the same.
  if (addon::ins) addon::ins->font_changer->onFontShouldChangeEvents.raise(static_cast<int>(value));
}

// A stored number that matches no enumerator has no name, so the number itself is returned.
std::string addon_setting::lang_type_string() {
  const std::string_view name = engine::enum_name(language());
  return name.empty() ? std::to_string(static_cast<int>(language())) : std::string(name);
}

int addon_setting::resolution() const { return json()["resolution"].as_int(); }

void addon_setting::set_resolution(int value) {
  value = std::clamp(value, 0, kCoarsestResolution);
  engine::device().resolution_divisor = 1 << value;
  json().set("resolution", value);
}

// Clamped on reading too, because the stored number may lie outside the range: a stored 120 reads
// as 60.
int addon_setting::fps() const { return std::clamp(json()["fps"].as_int(kDefaultFps), kLowestFps, kHighestFps); }

void addon_setting::set_fps(int value) {
  json().set("fps", std::clamp(value, kLowestFps, kHighestFps));
  engine::device().target_frame_rate = fps();
}

void addon_setting::set_mute(bool value) {
  set_flag("mute", value);
  engine::audio().master_volume = value ? 0 : 1;
}

int addon_setting::tip() const { return json()["tip"].as_int(1); }
void addon_setting::set_tip(int value) { json().set("tip", std::clamp(value, 0, kHighestTip)); }

// The default depends on the graphics version, and start stores it like a choice of the player's.
water_quality addon_setting::water() const {
  const water_quality affordable = engine::device().gles_version == 2 ? water_quality::low : water_quality::high;
  return static_cast<water_quality>(json()["water"].as_int(static_cast<int>(affordable)));
}

void addon_setting::set_water(water_quality value) {
  if (anim::ins && anim::ins->water) anim::ins->water->Set_Quality(value);
  json().set("water", static_cast<int>(value));
}

addon_setting::PopupType addon_setting::popup() const {
  // This setting was once a switch.
  std::string text = json()["popup"].as_string();
  // The parameter is unsigned because tolower is undefined for negative values, which a plain char
  // can hold.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  if (text == "true") return PopupType::all;
  if (text == "false") return PopupType::half;
  return static_cast<PopupType>(json()["popup"].as_int(static_cast<int>(PopupType::all)));
}

void addon_setting::set_popup(PopupType value) { json().set("popup", static_cast<int>(value)); }

float addon_setting::Get_volume(sound_group type) const { return json()["volume"][static_cast<int>(type)].as_float(1); }

void addon_setting::Set_volume(sound_group type, float volume) {
  volume = engine::clamp01(volume);
  // An index past the end appends a single element, so groups have to be stored first in rising
  // order. With two volumes stored, group 2 is appended and lands at index 2.
  std::vector<Json>& volumes = json().edit("volume").edit_elements();
  const auto index = static_cast<size_t>(type);
  (index < volumes.size() ? volumes[index] : volumes.emplace_back()) = volume;
  if (sound::ins) sound::ins->Set_Group_Volume(type, volume);
}

std::string addon_setting::GUID_ID() const { return stored_guid("GUID_ID"); }

void addon_setting::Vibrate_Play() const {
  if (vibrate()) engine::device().on_vibrate.raise();
}

// The setters do not write to the preferences themselves; a change is lost if the program ends
// before this runs.
void addon_setting::Save() const {
  engine::preferences().set_string(PRF_KEY, json().save_text());
  engine::preferences().flush();
}

// Lowers the frame rate while the screensaver hides everything. As fps() is at least 15, the
// minimum then comes to 10. The stored setting is untouched, so the next refresh after the
// screensaver restores it.
void addon_setting::Refresh_UI() {
  const bool unwatched = cam::ins && cam::ins->mode_now == cam::mode::screensaver_hideAll;
  engine::device().target_frame_rate = unwatched ? std::min(fps(), kScreensaverFps) : fps();
}

void addon_setting::wake() {
  engine::device().keep_awake = true;
  Refresher::UI.add(this, &addon_setting::Refresh_UI);
}

// Looks like a round trip, but the setters carry the side effects: frame rate, resolution, mute,
// water and volumes take hold here. Defaults are written into the document at the same time.
void addon_setting::start() {
  set_language(language());
  set_resolution(resolution());
  set_fps(fps());
  set_vibrate(vibrate());
  set_mute(mute());
  set_tip(tip());
  set_water(water());
  set_popup(popup());
  set_damage(damage());
  set_sound_sonar(sound_sonar());
  for (const sound_group group : engine::enum_values<sound_group>()) Set_volume(group, Get_volume(group));
  // Set last, so that a pause before this point does not write a half-filled document.
  isLoaded = true;
}

// The argument is ignored, so it saves on resuming as well as on pausing.
void addon_setting::on_pause(bool /*paused*/) {
  if (isLoaded) Save();
}

void addon_setting::on_quit() { on_pause(true); }

}  // namespace reeflark
