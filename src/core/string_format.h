#pragma once

#include <string>
#include <string_view>

#include "core/text_args.h"

namespace reeflark {

class data_currency_element;
class LanguageTable;

// Localised texts, and numbers and durations as the player reads them.
struct stringFormat {
  enum class lang_type { en, kr, jp, ch, tw };

  // A code without a text gives the code followed by ":missing".
  static std::string get_language(std::string_view code, const TextArgs& options = {});
  static std::string get_language(std::string_view code, lang_type lang, const TextArgs& options = {});
  static bool has_language(std::string_view code);
  // Read from its files at the first use, and kept.
  static const LanguageTable& lang_json();

  static std::string bigNum_toString(double num);
  static std::string bigNum_toString(float num);
  static std::string bigNum_toString(int num);
  static std::string bigNum_toString(std::string_view digits);
  // A price, raised to its last shown digit: a price that reads as no more than a purse is no more than it.
  static std::string bigNum_toString_up(double num);

  static std::string sec_toTime(double sec, bool icon = true);
  static std::string sec_toTime_short(double sec, bool show_icon, int needUnitNum, bool removeSecond);
  static double Ceil_Seconds(double seconds, double ceilSec);

  static std::string compare_now_max(double now, double max, bool red);
  static std::string compare_need(const data_currency_element& currency, double now, double need, bool red);
  static std::string get_quad(std::string_view type);
  static std::string need_rank(int rank, int fontsize);
};

}  // namespace reeflark
