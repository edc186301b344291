#pragma once

#include "core/hub.h"

namespace reeflark {

class data_currency_element;
class data_quest_element;

// The developer's switch, speed sliders and cheats. Outside god mode every multiplier is 1.
class godmod : public Hub<godmod> {
 public:
  float time_rate = 300;
  float speed_rate = 40;
  float haste_rate = 30;
  // The sliders, 0 to 1. They are never saved.
  float _time_mult = 0;
  float _speed_mult = 0;
  float _haste_mult = 0;
  bool show_map_charge_time = false;

  // Fixed when the game is built.
  static bool isGodmod();

  float time_mult() const;   // the play clock
  float speed_mult() const;  // the ship
  float haste_mult() const;  // the whole game
  // Each takes a slider's value, and marks the save as cheated on.
  void set_time_mult(float slider);
  void set_speed_mult(float slider);
  void set_haste_mult(float slider);

  engine::Handle<engine::Node> ui_addon;
  bool block_video_ads = false;  // only the overlay's label reads it

  // The cheats, in godmod_cheats.cpp. Outside god mode they do nothing; in it, they mark the save as cheated on.
  void Set_Rank(int rank);
  void Set_AllLvMax();
  void Set_AllLvMax_Over() { Set_AllLvMax(); }
  void Set_BaseLvMax();
  void Add_ItemRand();
  void Remove_ItemAll();
  void Set_AllFish();
  void Craft_Full();
  void Fish_OnePunch();
  void Quest_Dond(const data_quest_element* quest);
  void Quest_All();
  void Admob_off();
  void Admon_on();
  void Show_Ads();
  void Show_Admob_Interstitial();
  void Block_Video_Ads_Clicked();
  void Hide_AddonUI();

  // These fill everything up, or empty it when it is already full.
  void Add_Currency(const data_currency_element* currency);
  void Add_Currency_Event();
  void Set_AllSkin();
  void Set_AllCraft();
  void Mastery_Max();
  void Relic_Max();
  static bool is_mastery_max();
  static bool is_relic_max();

  // These work in any build, though only the developer's overlay leads to them.
  void Reset_Data();
  void reset_player_pref();
  void Toggle_Show_Map_Charge_Time() { show_map_charge_time = !show_map_charge_time; }
};

}  // namespace reeflark
