/*
 * Offers four operations to be called by name: one sets a trigger on the Player node's animator,
 * two only write to the log, and one signals the controller after a wait.
 */
#include "core/my_debug.h"
#include "cutscene/scenes/cutscene_event.h"

namespace reeflark {

// The reeflark wakes the angler.
class cutscene_event_00 : public cutscene_event {
 public:
  NodeRef Player;

  void event_01() { trigger(Player, "sleep_to_idle"); }
  void event_02() { MyDebug::Log("Cutscene Event 02"); }
  void event_03() { MyDebug::Log("Cutscene Event 03"); }
  void event_10() { start_routine(IE_Event_10()); }

 private:
  // Two beats of 0.5 s put the signal 1 s after the start, and a cut that waits for the event is
  // held until then.
  engine::Routine IE_Event_10() {
    constexpr float kBeat = 0.5F;
    MyDebug::Log("Event10 / 0");
    co_await engine::seconds(kBeat);
    MyDebug::Log("Event10 / .5");
    co_await engine::seconds(kBeat);
    MyDebug::Log("Event10 / 1");
    signal();
  }
};

ENGINE_COMPONENT(cutscene_event_00) {
  using S = cutscene_event_00;
  type.field("Player", &S::Player);

  scene_operations operations(type, "cutscene_event_holder_00");
  operations.add<&S::event_01>("event_01");
  operations.add<&S::event_02>("event_02");
  operations.add<&S::event_03>("event_03");
  operations.add<&S::event_10>("event_10");
}

}  // namespace reeflark
