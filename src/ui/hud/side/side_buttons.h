#pragma once

#include "ui/hud/hud_parts.h"

// The buttons along the foot of the side layer. Each hides itself while it has nothing to offer.
namespace reeflark {

class ui_side_autoMove : public ui_view {
 public:
  static void OnClick();
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  hud::Switch switch_;
  engine::Node* obj_disactivated = nullptr;
};

// A switch that shows once it is unlocked.
class ui_side_switch : public ui_view {
 public:
  void Refresh_UI() override;

 protected:
  void build_switch(kit::Ui root, std::string_view name, std::string_view sprite);

 private:
  virtual bool unlocked() const = 0;
  virtual bool on() const = 0;
  virtual void turn(bool on) = 0;

  hud::Switch switch_;
};

class ui_side_sonar : public ui_side_switch {
 private:
  void Build(kit::Ui root) override { build_switch(root, "sonar", "sonar"); }
  bool unlocked() const override;
  bool on() const override;
  void turn(bool on) override;
};

class ui_side_autoFight : public ui_side_switch {
 private:
  void Build(kit::Ui root) override { build_switch(root, "auto_fight", "stat_dmg"); }
  bool unlocked() const override;
  bool on() const override;
  void turn(bool on) override;
};

// A button that shows while its action makes sense.
class ui_side_offer : public ui_view {
 public:
  void Refresh_UI() override { node().set_active(offered()); }

 protected:
  void build_offer(kit::Ui root, std::string_view name, std::string_view sprite, kit::Action on_click);

 private:
  virtual bool offered() const = 0;
};

// Reels the line in.
class ui_side_cancel : public ui_side_offer {
 private:
  void Build(kit::Ui root) override;
  bool offered() const override;
};

class ui_side_helper : public ui_side_offer {
 private:
  void Build(kit::Ui root) override;
  bool offered() const override;
};

// Where something can be crafted.
class ui_side_farm : public ui_side_offer {
 private:
  void Build(kit::Ui root) override;
  bool offered() const override;
};

// At the relic place.
class ui_side_special_003 : public ui_side_offer {
 private:
  void Build(kit::Ui root) override;
  bool offered() const override;
};

}  // namespace reeflark
