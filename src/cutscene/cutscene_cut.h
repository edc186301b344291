// What a cutscene says, and where its words and faces come from.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/call.h"

namespace reeflark {

enum class TolvarNextScriptConditionType { AnyKeyDown, ScriptFinished, WaitForEvent };

// One line of dialogue.
struct TolvarCutscene_Cut {
  std::string script_code;     // none for a cut without words
  std::string portraitSprite;  // none hides the portrait
  float scriptSpeed = 1;
  TolvarNextScriptConditionType printNextScriptCondition = TolvarNextScriptConditionType::AnyKeyDown;
  bool resume_animator = false;
  std::vector<engine::Call> eventBeforeScript;
  std::vector<engine::Call> eventAfterScript;
};

using TolvarCutscene_Cutscene = std::vector<TolvarCutscene_Cut>;

// {"line": code, "portrait": name, "speed": 1, "until": condition, "resume": false, "before": [..], "after": [..]}
void read(const engine::Json& json, TolvarCutscene_Cut& cut);

class TolvarPortraitSpriteHolder {
 public:
  void Setup();
  // Empty when there is none of that name.
  std::string getPortraitSprite(std::string_view portraitName) const;

 private:
  std::vector<std::string> portraits;
};

class TolvarStringAdapterInterface {
 public:
  virtual ~TolvarStringAdapterInterface() = default;
  virtual std::string get_language(std::string_view code) const = 0;
};

class StringAdapterMain : public TolvarStringAdapterInterface {
 public:
  std::string get_language(std::string_view code) const override;
};

// For trying out a Korean draft before it goes into the localisation table.
class StringAdapterTemporary : public TolvarStringAdapterInterface {
 public:
  explicit StringAdapterTemporary(std::string_view text) { setTextAsset(text); }

  void setTextAsset(std::string_view text) { json = engine::Json::parse(text).value_or(engine::Json()); }
  std::string get_language(std::string_view code) const override { return json[code]["kr"].as_string("Wrong Text"); }

 private:
  engine::Json json;
};

}  // namespace reeflark
