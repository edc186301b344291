#pragma once

#include "core/refresher.h"
#include "ui/kit/builder.h"

namespace reeflark {
namespace kit {

enum class Listen {
  while_enabled,
  always,  // from its wake, hidden or not; for a view that hides and shows its own node
  never,
};

bool player_loaded();

// The plumbing of every view: it lays itself out when first shown, and redraws when it is enabled and whenever the
// player's state changes, but never before the save is loaded.
template <class Base>
class Viewing : public Base {
 public:
  virtual void Refresh_UI() {}
  virtual void Refresh_Sec() {}

  // A class that overrides one of these calls this one too.
  void wake() override {
    {
      const engine::Assembly assembly;
      Build(Ui(this->node()));
    }
    if (listen == Listen::always) subscribe();
  }

  void on_enable() override {
    if (listen == Listen::while_enabled) subscribe();
    redraw();
  }

  void on_disable() override {
    if (listen != Listen::while_enabled) return;
    Refresher::UI.remove(*this);
    Refresher::Sec.remove(*this);
  }

 protected:
  virtual void Build(Ui /*root*/) {}
  virtual bool ready() const { return player_loaded(); }

  void redraw() {
    if (ready()) Refresh_UI();
  }

  Listen listen = Listen::while_enabled;  // may be changed up to the end of Build

 private:
  void subscribe() {
    Refresher::UI.add(*this, [this] { redraw(); });
    Refresher::Sec.add(*this, [this] {
      if (ready()) Refresh_Sec();
    });
  }
};

}  // namespace kit

using ui_view = kit::Viewing<engine::Component>;

}  // namespace reeflark
