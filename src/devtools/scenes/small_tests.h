#pragma once

#include "devtools/dev_controls.h"

// Test scenes with one idea each.
namespace reeflark {

// Q puts its body back and blows it away from the centre.
class force_test : public engine::Component {
 public:
  engine::Handle<engine::Node> explosion_center;
  float force_amount = 50;
  float force_radius = 3;

  void start() override;
  void update() override;

 private:
  engine::Vec3 start_position_{0};
  engine::Vec3 start_euler_{0};
};

// A button that says when it clicks and when it repeats.
class UI_Test : public dev::View {
 public:
  void OnClick() { Say("Clicked!!"); }
  void OnPressing() { Say("Pressed!!"); }

 private:
  void Build(kit::Ui root) override;
  void Say(std::string_view line);

  HyperText* text_last = nullptr;
  int count_ = 0;
};

// These two lie over the running game.
class TolvarNoticeTest : public dev::View {
 public:
  static void Get_Notice();

 private:
  void Build(kit::Ui root) override;
};

class TolvarParallelTest : public dev::View {
 public:
  static void SwitchParallel();

  void update() override;

 private:
  void Build(kit::Ui root) override;

  HyperText* dimensionText = nullptr;
};

}  // namespace reeflark
