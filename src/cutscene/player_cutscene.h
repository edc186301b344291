#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/scene/node.h"
#include "player/player_model.h"

namespace reeflark {

class data_cutscene_element;

// Remembers which story scenes have been seen, and takes the game out of play to show each one once.
class player_cutscene : public player_model {
 public:
  std::vector<const data_cutscene_element*> list;
  // What the scene on show calls at its end.
  std::function<void()> onCutsceneFinished;

  // Does nothing, and does not run the action, for no scene, a seen one, or outside the base dimension.
  void Show(const data_cutscene_element* cutscene, std::function<void()> action = {});
  void Godmod_Show(const data_cutscene_element* cutscene);

  bool has_seen(const data_cutscene_element* cutscene) const;
  // From the first darkening until the game has faded back in.
  bool busy() const { return showing_.has_value(); }
  // Runs onCutsceneFinished, if there is a player and a scene on show.
  static void finish_scene();

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;

 private:
  struct Request {
    const data_cutscene_element* cutscene;
    std::function<void()> action;
  };

  bool requested(const data_cutscene_element* cutscene) const;
  void begin(Request request);
  engine::Routine IE_Show();
  void open_scene();
  void Finish();
  engine::Routine IE_Finish();

  std::optional<Request> showing_;
  std::deque<Request> waiting_;
  engine::Handle<engine::Node> scene_;
};

}  // namespace reeflark
