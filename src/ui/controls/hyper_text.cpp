/*
 * Dresses a label in the font, shadow and outline of the player's language. Language changes
 * arrive through the font changer while the label is enabled, and on_enable catches up on those
 * missed. OnFontShouldChange does the work and skips a language already applied, which is why
 * set_cookie clears dressed_for_. Whether a label uses the display face is not stored apart: it is
 * read from the font's path.
 */
#include "ui/controls/hyper_text.h"

#include <algorithm>

#include "core/addon_setting.h"
#include "engine/content/content_store.h"
#include "engine/widgets/label_fields.h"
#include "online/addon.h"
#include "online/addon_fontchanger.h"

namespace reeflark {
namespace {

using lang_type = stringFormat::lang_type;

const std::string kFolder = "Fonts & Materials/";
const std::string kCookie = kFolder + "cookie";
// In canvas units; any thinner and small text is lost against the sea.
constexpr float kThinnestOutline = 1.15F;

bool exists(const std::string& path) { return !path.empty() && engine::content().has_document(path); }

// English shares the Korean font, and so does a stored number that is no language.
std::string_view region_of(lang_type language) {
  const std::string_view name = engine::enum_name(language);
  return language == lang_type::en || name.empty() ? "kr" : name;
}

std::string font_of(lang_type language) { return kFolder + std::string(region_of(language)); }

// The bouncy face has no Han letters of its own: those come from the language's regional face, as in the body text.
std::string cookie_of(lang_type language) { return kCookie + " " + std::string(region_of(language)); }

}  // namespace

void HyperText::set_code(std::string_view code, const TextArgs& options) {
  set_text(stringFormat::get_language(code, options));
}

void HyperText::set_type(const kit::Type& type) {
  font_size = type.size;
  color = type.color;
  wraps = type.wraps;
  fixed_digits = type.digits;
  align = static_cast<Align>(type.side);
  // A plain type adds no outline component but switches off one that is already there. This and
  // the font size come before set_cookie, whose redressing computes the outline from both.
  if (type.outlined || outline()) node().get_or_add<HyperTextOutline>().set_enabled(type.outlined);
  set_cookie(type.display);
}

HyperTextOutline* HyperText::outline() const { return node().get<HyperTextOutline>(); }

// Matches the bare face and its regional forms, such as "Fonts & Materials/cookie kr".
bool HyperText::IsCookie() const { return font() == kCookie || font().starts_with(kCookie + " "); }

void HyperText::set_cookie(bool cookie) {
  // The font is switched first because IsCookie() reads it when the regional asset is chosen. The
  // English font is a mere starting point here.
  if (cookie != IsCookie()) set_font(cookie ? kCookie : font_of(lang_type::en));
  dressed_for_.reset();
  // A label that is not live yet is dressed later by on_enable.
  if (live()) OnFontShouldChange(addon::ins ? addon_setting::language() : lang_type::en);
}

void HyperText::OnFontShouldChange(lang_type changedLanguage) {
  // Records the new language and compares the old one in a single step. An empty dressed_for_
  // equals no language, so the first call goes through.
  if (std::exchange(dressed_for_, changedLanguage) == changedLanguage) return;
  // If the content has no such document, the label keeps its present font.
  if (const std::string asset = DetectTargetFontAsset(changedLanguage); exists(asset)) set_font(asset);
  if (const std::string material = DetectTargetFontMaterial(changedLanguage); exists(material)) {
    shadow_drop = (*engine::content().document(material))["shadow_drop"].as_float();
  }
  RefreshOutline();
}

std::string HyperText::DetectTargetFontAsset(lang_type changedLanguage) const {
  return IsCookie() ? cookie_of(changedLanguage) : font_of(changedLanguage);
}

std::string HyperText::DetectTargetFontMaterial(lang_type changedLanguage) const {
  // The display face has one outline material for all languages, the body fonts one per region.
  // Without an outline component the path is empty, which exists() rejects.
  return outline() ? (IsCookie() ? kCookie : font_of(changedLanguage)) + " outline" : "";
}

void HyperText::RefreshOutline() {
  const HyperTextOutline* companion = outline();
  if (!companion) return;
  outline_color = companion->color;
  // Widths are shares of the font size, so the minimum is divided by it. At size 8 the default
  // 0.11 would be 0.88 units, so 1.15 / 8, about 0.144, is used; at size 20 the 0.11 stands. A
  // disabled companion gives width 0.
  outline_width = companion->enabled() ? std::max(companion->thickness, kThinnestOutline / font_size) : 0;
  dilate = companion->dilate;
}

void HyperText::on_enable() {
  OnFontShouldChange(addon::ins ? addon_setting::language() : lang_type::en);
  if (!addon::ins) return;
  // The listener captures this label, so on_disable has to remove it again.
  addon::ins->font_changer->add_listener(*this, [this](int changed) { OnFontShouldChange(lang_type(changed)); });
}

void HyperText::on_disable() {
  if (addon::ins) addon::ins->font_changer->remove_listener(*this);
}

// The property goes through the setter, so a value from a description also changes the font.
ENGINE_COMPONENT(HyperText) { engine::describe_label(type).property("cookie", &HyperText::set_cookie); }

ENGINE_COMPONENT(HyperTextOutline) {
  type.field("color", &HyperTextOutline::color)
      .field("thickness", &HyperTextOutline::thickness)
      .field("dilate", &HyperTextOutline::dilate);
}

}  // namespace reeflark
