#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_args.h"
#include "engine/scene/component.h"
#include "engine/widgets/rect.h"

namespace engine {
class Group;
}

namespace reeflark {

class HyperText;

// The toast, and the tips that it shows now and then. A new toast replaces the one showing; none is queued.
class ui_alert : public engine::Component {
 public:
  static constexpr float kTipTime = 7;

  // The banner is built on `layer`, which view modes may hide; this component's own node stays active.
  explicit ui_alert(engine::Node& layer);

  engine::Group* myCanvas = nullptr;
  HyperText* myText = nullptr;
  float time_wait_default = 2;
  float routine_time = 25;
  std::vector<std::string> routine_codes;

  void alert(std::string_view code, bool isError);
  void alert(std::string_view code, bool isError, const TextArgs& options);
  void alert(std::string_view code, float time, bool isError);
  // A tip about the fishing at hand. It waits while something that the player has open hides the sea, and is dropped
  // if the fishing loop has moved on by then; one that is showing gives way as soon as something opens.
  void tip(std::string_view code, float time);
  // A window, popup, dialog or scene is open, or the map or another view.
  bool sea_covered() const;
  // The sea is covered, or a page leaves no room above it for a tip.
  bool sea_hidden() const;
  void start_alert(std::string text, float time, bool isError);
  void alert_close();

  bool pause() const { return pause_; }
  void set_pause(bool value);
  bool isPlaying() const { return isPlaying_; }

  void Reset_Scale();
  void Refresh_Init();

  void wake() override;
  void late_update() override;

 private:
  engine::Routine IE_Show(std::string text, float time);
  engine::Routine IE_Hide();
  engine::Routine IE_Tip();
  engine::Routine IE_Waiting_Tip(std::string code, float time);
  void show_tip();
  void set_scale(float scale);
  bool step_towards(float target);
  // What the banner makes way for, as a frame finds it: the card on top, or else the page that is open.
  struct InTheWay {
    std::optional<engine::Bounds> card, page;
  };
  InTheWay in_the_way() const;
  bool sea_covered(const InTheWay& found) const;
  bool sea_hidden(const InTheWay& found) const;
  // Moves the banner off the card on top, or else off the signs of the ship's place and the markers of the sea map,
  // whose pictures, texts and buttons it would hide.
  void keep_clear(const InTheWay& found);

  engine::Node* layer_;
  bool pause_ = false;
  bool isPlaying_ = false;
  bool showing_tip_ = false;
  engine::RoutineHandle cor_alert_;
  engine::RoutineHandle cor_tip_;
  engine::RoutineHandle cor_waiting_tip_;
};

}  // namespace reeflark
