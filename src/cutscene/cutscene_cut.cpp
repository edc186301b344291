/*
 * Reads the cuts of a cutscene from JSON and resolves their portrait names to content paths. The
 * read function checks a cut as it loads, so a bad portrait or speed is reported then and not in
 * the middle of the scene. StringAdapterMain turns a cut's line code into text later, when the
 * line is typed.
 */
#include "cutscene/cutscene_cut.h"

#include <algorithm>

#include "core/string_format.h"
#include "engine/content/content_store.h"
#include "engine/content/read.h"

namespace reeflark {
namespace {

constexpr std::string_view kPortraitFolder = "Icon/npc/big";

std::string read_portrait(const engine::Json& name) {
  // The folder listing is made inside the cache's callback, so that cuts can share one holder.
  const auto holder = engine::content().cached<TolvarPortraitSpriteHolder>(kPortraitFolder, [] {
    TolvarPortraitSpriteHolder all;
    all.Setup();
    return all;
  });
  std::string sprite = holder->getPortraitSprite(name.as_string());
  // An unknown name is an error, whereas a cut with no portrait key keeps an empty sprite and
  // shows no portrait.
  if (sprite.empty()) engine::throw_expected("the name of a portrait", name);
  return sprite;
}

}  // namespace

void read(const engine::Json& json, TolvarCutscene_Cut& cut) {
  cut.script_code = json["line"].as_string();
  if (json.has("portrait")) cut.portraitSprite = read_portrait(json["portrait"]);
  cut.scriptSpeed = engine::read_or(json["speed"], cut.scriptSpeed);
  cut.printNextScriptCondition = engine::read_or(json["until"], cut.printNextScriptCondition);
  cut.resume_animator = engine::read_or(json["resume"], false);
  cut.eventBeforeScript = engine::read_or(json["before"], cut.eventBeforeScript);
  cut.eventAfterScript = engine::read_or(json["after"], cut.eventAfterScript);
  // IE_Type divides by this speed: 0 would give no usable interval, and a negative one would make
  // every letter due at once.
  if (cut.scriptSpeed <= 0) engine::throw_expected("a speed above 0", json["speed"]);
}

void TolvarPortraitSpriteHolder::Setup() {
  portraits = engine::content().list(kPortraitFolder, ".svg");
  std::ranges::copy(engine::content().list(kPortraitFolder), std::back_inserter(portraits));
}

std::string TolvarPortraitSpriteHolder::getPortraitSprite(std::string_view portraitName) const {
  // Compares whole paths, so "guard.svg" is sought as "Icon/npc/big/guard.svg" and the extension
  // must be given if the listing has it.
  const auto found = std::ranges::find(portraits, std::string(kPortraitFolder).append("/").append(portraitName));
  return found == portraits.end() ? std::string() : *found;
}

std::string StringAdapterMain::get_language(std::string_view code) const { return stringFormat::get_language(code); }

}  // namespace reeflark
