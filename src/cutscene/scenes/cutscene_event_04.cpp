#include "cutscene/scenes/cutscene_event.h"

namespace reeflark {

// The Amber King boasts on the ice, until he hears the voice below it.
class cutscene_event_04 : public cutscene_event {
 public:
  NodeRef lastboss_animator;

  void lastboss_hello() { trigger(lastboss_animator, "lastboss_hello"); }
  void lastboss_frightened() { trigger(lastboss_animator, "lastboss_frightened"); }
  void lastboss_bye() { trigger(lastboss_animator, "lastboss_bye"); }
};

ENGINE_COMPONENT(cutscene_event_04) {
  using S = cutscene_event_04;
  type.field("lastboss_animator", &S::lastboss_animator);

  scene_operations operations(type, "cutscene_event_holder_04");
  operations.add<&S::lastboss_hello>("lastboss_hello");
  operations.add<&S::lastboss_frightened>("lastboss_frightened");
  operations.add<&S::lastboss_bye>("lastboss_bye");
}

}  // namespace reeflark
