#pragma once

namespace reeflark {

// The factors that gameplay applies, worked out from the other models at every read.
class player_status {
 public:
  static constexpr float BUFF_MULT = 1.5F;
  static constexpr float OVERLV_MAX_RATE = 0.02F;
  static constexpr int OVERLV_MIN = 5;
  static constexpr int OVERLV_MAX = 36;
  static constexpr float MANA_REGEN_BASE = 0.01F;
  static constexpr int RAMPAGE_MAXLV_BASE = 5;
  static constexpr float RAMPAGE_STAT_MULT = 0.05F;

  double dps_mult() const;
  float crit_rate() const;
  float crit_mult() const;
  float buff_mult_now() const;

  float exp_mult_skin() const;
  float exp_mult_farm() const;
  float exp_mult_monument() const;
  float exp_mult_relic() const;
  float exp_mult_questgroup() const;
  float exp_mult() const;

  float gold_mult_skin() const;
  float gold_mult_farm() const;
  float gold_mult_monument() const;
  float gold_mult_relic() const;
  float gold_mult_questgroup() const;
  float gold_mult() const;
  // The gold of a level times gold_mult: in single precision, unless that would overflow.
  double boosted_gold(int lv) const;

  float trace_mult() const;

  // Levels may run a little past the rank's top level, earning less and less on the way.
  int overLv_maxDiff_now() const;
  int overLv_max_now() const;
  float exp_overLv_penalty() const;

  bool sonar_enabled() const;
  float sonar_distance() const;
  float sonar_reach() const;

  float mana_regen_mult() const;
  float mana_regen() const;

  int rampage_maxLv() const;
  float rampage_mult_perLv() const;
  float rampage_mult_now() const;

  float balloon_mult() const;
};

}  // namespace reeflark
