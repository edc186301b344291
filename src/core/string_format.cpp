/*
 * Writes numbers, prices and durations as short rich text. Numbers first become a string of whole
 * digits, which is then cut into a head, two decimals and a unit suffix; prices are raised on that
 * same string before they are cut. Durations are split into days, hours, minutes and seconds, with
 * unit names from the language table.
 */
#include "core/string_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <span>

#include "data/data_currency.h"
#include "engine/base/math.h"

namespace reeflark {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Four named units, 25 doubled letters and 26 tripled ones make 55; the next group of three digits
// is "inf".
constexpr size_t kLastUnit = 56;

// Takes 1 to kLastUnit; zero would index before the first name. So 4 gives "t", 5 "aa", 29 "zz",
// 30 "aaa" and 55 "zzz".
std::string unit_suffix(size_t groups) {
  constexpr std::string_view kNamed = "kmbt";
  // Players know the units without "ss".
  constexpr std::string_view kDoubled = "abcdefghijklmnopqrtuvwxyz";
  if (groups == kLastUnit) return "inf";
  if (groups <= kNamed.size()) return {kNamed[groups - 1]};
  groups -= kNamed.size() + 1;
  if (groups < kDoubled.size()) return std::string(2, kDoubled[groups]);
  return std::string(3, static_cast<char>('a' + groups - kDoubled.size()));
}

// The whole part, with zeros for the digits that the type does not hold.
std::string whole_digits(double number, int significant) {
  if (std::isnan(number)) return "0";
  // The clamp turns infinities into finite numbers, which have digits to write. The floor goes
  // downward, so -0.5 becomes -1.
  const double whole = std::floor(std::clamp(number, -1e308, 1e308));
  if (std::abs(whole) < std::pow(10.0, significant)) return std::to_string(static_cast<int64_t>(whole));
  // As "-d.ddde+x", rounded as printf rounds. Without a format string: the counters ask in each frame that they count.
  std::array<char, 32> scientific{};
  const char* begin = scientific.data();
  const char* end = std::to_chars(scientific.data(), scientific.data() + scientific.size(), whole,
                                  std::chars_format::scientific, significant - 1)
                        .ptr;
  const char* exponent_at = std::find(begin, end, 'e');
  std::string digits;
  // A minus sign is copied along with the digits, which is why the zeros below are counted from
  // the exponent and not from the length.
  std::copy_if(begin, exponent_at, std::back_inserter(digits), [](char c) { return c != '.'; });
  int exponent = 0;
  // from_chars does not accept a plus sign, so it is stepped over.
  std::from_chars(exponent_at + (exponent_at[1] == '+' ? 2 : 1), end, exponent);
  // With 7 significant digits, 12345678 is written 1.234568e+07; 7 + 1 - 7 adds one zero, giving
  // "12345680".
  return digits.append(exponent + 1 - significant, '0');
}

std::string red_if(bool red, const std::string& text) { return red ? "<style=red>" + text + "</style>" : text; }

struct TimeUnit {
  int seconds;
  std::string_view code;  // of its text; days have none
};

constexpr TimeUnit kTimeUnits[] = {{kDay, ""}, {kHour, "hours"}, {kMinute, "minute"}, {1, "second"}};

// The units from the largest that fits, at most the number asked for: 3700 seconds with two gives
// hours and minutes. Under one second, or for NaN, the result is empty.
std::span<const TimeUnit> units_to_show(double seconds, int most, bool removeSecond) {
  std::span<const TimeUnit> units(kTimeUnits, removeSecond ? 3 : 4);
  while (!units.empty() && !(seconds >= units.front().seconds)) units = units.subspan(1);
  return units.first(std::clamp<int>(most, 0, static_cast<int>(units.size())));
}

}  // namespace

std::string stringFormat::bigNum_toString(double num) { return bigNum_toString(whole_digits(num, 15)); }
std::string stringFormat::bigNum_toString(float num) { return bigNum_toString(whole_digits(num, 7)); }
std::string stringFormat::bigNum_toString(int num) { return bigNum_toString(std::to_string(num)); }

std::string stringFormat::bigNum_toString(std::string_view digits) {
  if (digits.empty()) return "0";
  if (digits.front() == '-') return '-' + bigNum_toString(digits.substr(1));
  // "1234567" has 6 / 3 = 2 groups and a head of one digit, so it reads 1.23 and "m". Past the
  // last unit the head simply grows longer.
  const size_t groups = std::min((digits.size() - 1) / 3, kLastUnit);
  if (groups == 0) return std::string(digits);
  const size_t head = digits.size() - 3 * groups;
  // Cut, not rounded: an amount never looks like enough when it is not.
  std::string text(digits.substr(0, head));
  text.append(".").append(digits.substr(head, 2)).append("<style=green>").append(unit_suffix(groups));
  return text.append("</style>");
}

std::string stringFormat::bigNum_toString_up(double num) {
  if (std::isnan(num) || num <= 0) return bigNum_toString(num);
  std::string digits = whole_digits(std::ceil(std::min(num, 1e308)), 15);
  const size_t groups = std::min((digits.size() - 1) / 3, kLastUnit);
  // The head and its two decimals, which is what bigNum_toString shows. When only zeros follow
  // there is nothing to raise.
  const size_t shown = digits.size() - 3 * groups + 2;
  if (groups == 0 || digits.find_first_not_of('0', shown) == std::string::npos) return bigNum_toString(digits);

  std::fill(digits.begin() + static_cast<std::ptrdiff_t>(shown), digits.end(), '0');
  // Points at the last shown digit and walks left while nines carry. 1234567 becomes 1240000 and
  // reads 1.24m.
  auto digit = digits.rend() - static_cast<std::ptrdiff_t>(shown);
  for (; digit != digits.rend() && *digit == '9'; ++digit) *digit = '0';
  if (digit == digits.rend()) {
    // Every shown digit was a nine: 999999 becomes 1000000, and the call below counts its groups
    // anew, giving 1.00m.
    digits.insert(digits.begin(), '1');
  } else {
    ++*digit;
  }
  return bigNum_toString(digits);
}

// The largest unit is not padded but those after it are: 93784 seconds read "1D 02:03:04".
std::string stringFormat::sec_toTime(double sec, bool icon) {
  const int total = engine::to_int(sec);
  const int hours = total % kDay / kHour;
  const int minutes = total % kHour / kMinute;
  const int seconds = total % kMinute;
  const std::string start = icon ? get_quad("time") + ' ' : "";
  if (total >= kDay) return fmt::format("{}{}D {:02}:{:02}:{:02}", start, total / kDay, hours, minutes, seconds);
  if (hours >= 1) return fmt::format("{}{}:{:02}:{:02}", start, hours, minutes, seconds);
  if (minutes >= 1) return fmt::format("{}{}:{:02}", start, minutes, seconds);
  return fmt::format("{}{}{}", start, seconds, get_language("second"));
}

std::string stringFormat::sec_toTime_short(double sec, bool show_icon, int needUnitNum, bool removeSecond) {
  // Rounded to milliseconds first, so that a stray 60.0000001 is not raised to two minutes.
  double seconds = std::round(sec * 1000) / 1000;
  if (removeSecond) seconds = Ceil_Seconds(seconds, kMinute);
  // Rounded before splitting, so that 23.5 hours reads "1D" rather than "0h".
  const std::span<const TimeUnit> unrounded = units_to_show(seconds, needUnitNum, removeSecond);
  // Raised to the smallest unit shown: with two units, 90061 seconds become 93600, one day and two
  // hours. The units are then chosen again below, because raising can reach a larger one.
  if (!unrounded.empty() && unrounded.back().seconds > 1) seconds = Ceil_Seconds(seconds, unrounded.back().seconds);

  std::vector<std::string> parts;
  if (show_icon) parts.push_back(get_quad("time"));
  int64_t left = engine::to_int64(seconds);
  for (const TimeUnit& unit : units_to_show(seconds, needUnitNum, removeSecond)) {
    parts.push_back(fmt::format("{}{}", left / unit.seconds, unit.code.empty() ? "D" : get_language(unit.code)));
    left %= unit.seconds;
  }
  return fmt::format("{}", fmt::join(parts, " "));
}

double stringFormat::Ceil_Seconds(double seconds, double ceilSec) {
  // A step of zero or less leaves the seconds as they are, which also avoids dividing by zero.
  return ceilSec > 0 ? std::ceil(seconds / ceilSec) * ceilSec : seconds;
}

std::string stringFormat::compare_now_max(double now, double max, bool red) {
  return red_if(red && now >= max, bigNum_toString(now) + " / " + bigNum_toString(max));
}

std::string stringFormat::compare_need(const data_currency_element& currency, double now, double need, bool red) {
  // The price is raised and not cut, so that it never reads lower than it is.
  return red_if(red && now < need, currency.quad() + ' ' + bigNum_toString_up(need));
}

std::string stringFormat::get_quad(std::string_view type) { return fmt::format("<sprite=\"{}\" index=0>", type); }

std::string stringFormat::need_rank(int rank, int fontsize) {
  // A rank exists when its boss has a text: rank 1 asks for "fish_boss_000". The subtraction is
  // done in 64 bits, so that the lowest int cannot overflow.
  if (!has_language(fmt::format("fish_boss_{:03}", int64_t{rank} - 1))) return "???";
  const int small_size = engine::ceil_to_int(static_cast<float>(fontsize) * 0.7F);
  return fmt::format("<size={}><style=green>{}</style></size> {}", small_size, get_language("rank_word"), rank);
}

}  // namespace reeflark
