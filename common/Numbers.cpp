#include "common/Numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <system_error>

#include "common/Strings.h"

namespace kalmora {

namespace {

// Enough for the exact expansion of every double: at most 309 integer digits, 1074 fraction
// digits, 767 significant digits.
constexpr int kMaxFixedPrecision = 1100;
constexpr int kMaxExponentPrecision = 780;
// Where the helpers' former bias of 1e-9 drew its lines: a value this close below 0 prints
// without a sign, and RoundNumberText's automatic decimals count 6000 as above 6000.
constexpr double kNearZero = 0.000000001;

bool IsCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string ToChars(double value, std::chars_format format, int precision) {
  std::string buf(static_cast<std::size_t>(precision) + 400, '\0');
  const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value, format, precision);
  buf.resize(static_cast<std::size_t>(result.ptr - buf.data()));
  return buf;
}

// Adds one unit in the last digit of a decimal text ("-12.39" -> "-12.40", "9.9" -> "10.0").
// The sign is left alone, so negative values move away from zero too.
void IncrementLastDigit(std::string& s) {
  for (std::size_t i = s.size(); i-- > 0;) {
    if (!IsDigit(s[i])) continue;
    if (s[i] != '9') {
      ++s[i];
      return;
    }
    s[i] = '0';
  }
  s.insert(s.begin() + (s[0] == '-' ? 1 : 0), '1');
}

// value * 10^decimals lies exactly halfway between two integers. A double is m * 2^e; the
// product is k + 1/2 exactly when value * 2^(decimals + 1) is an odd integer.
bool IsFixedTie(double value, int decimals) {
  const double t = std::ldexp(value, decimals + 1);
  return std::isfinite(t) && t == std::trunc(t) && std::fmod(t, 2.0) != 0.0;
}

// The decimal value a double stands for: its first 12 significant digits. Arithmetic on typed
// values leaves its binary error beyond them: 2.05 held as 2.0499999999999998, and a mean of
// water absorptions from near-equal masses (1007.92 - 1000.00) that is 0.55 by hand held as
// 0.54999999999999 (an error in the 14th digit, which 15 digits would keep). No value a lab
// types or reads off has as many digits, so rounding these rounds the value as a lab does by
// hand.
constexpr int kSignificant = 12;

struct DecimalForm {
  std::string digits;  // kSignificant digits, the first one not 0 unless the value is 0
  int exponent = 0;    // value = d.ddd... * 10^exponent
};

DecimalForm DecimalOf(double value) {
  const std::string s = ToChars(std::fabs(value), std::chars_format::scientific, kSignificant - 1);
  DecimalForm d;
  const std::size_t e = s.find('e');
  d.digits = s.substr(0, 1) + s.substr(2, e - 2);
  const std::size_t expStart = e + 1 + (s[e + 1] == '+' ? 1 : 0);
  std::from_chars(s.data() + expStart, s.data() + s.size(), d.exponent);
  return d;
}

// The first `keep` digits (keep < kSignificant), rounded half away from zero by the digit after
// them; keep <= 0 gives "0" or "1" (a carry into the place before the first digit). A carry may
// add a digit ("99" -> "100").
std::string RoundDigits(const DecimalForm& d, int keep) {
  std::string s = keep > 0 ? d.digits.substr(0, static_cast<std::size_t>(keep)) : std::string("0");
  if (keep >= 0 && d.digits[static_cast<std::size_t>(keep)] >= '5') IncrementLastDigit(s);
  return s;
}

// A value that rounds to zero is written as a lab writes it, without a sign ("-0.0" -> "0.0").
void DropSignOfZero(std::string& s) {
  if (!s.empty() && s[0] == '-' && s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);
}

}  // namespace

double ParseNumber(std::string_view text) {
  std::string copy(text);
  for (char& c : copy) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '\t' || (u >= 'A' && u <= 127)) break;
    if (c == ',') c = '.';
  }
  std::size_t i = 0;
  while (i < copy.size() && IsCSpace(copy[i])) ++i;
  bool negative = false;
  if (i < copy.size() && (copy[i] == '+' || copy[i] == '-')) {
    negative = copy[i] == '-';
    ++i;
  }
  // Only digits or a point may start the number: "inf", "nan" and a second sign are no numbers.
  if (i >= copy.size() || !(IsDigit(copy[i]) || copy[i] == '.')) return 0.0;
  double value = 0.0;
  const auto result = std::from_chars(copy.data() + i, copy.data() + copy.size(), value, std::chars_format::general);
  // A value no double holds (1e999) is no number either: never hand on an infinity.
  if (result.ec != std::errc()) return 0.0;
  return negative ? -value : value;
}

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return {};
  const int wanted = std::max(decimals, 0);
  const int precision = std::min(wanted, kMaxFixedPrecision);
  std::string s;
  const DecimalForm d = DecimalOf(value);
  const int keep = d.exponent + 1 + precision;  // significant digits before the rounding place
  if (keep < kSignificant) {
    // Units of the last printed place, placed behind the point.
    s = RoundDigits(d, keep);
    if (precision > 0) {
      const std::size_t fraction = static_cast<std::size_t>(precision);
      if (s.size() <= fraction) s.insert(0, fraction + 1 - s.size(), '0');
      s.insert(s.size() - fraction, ".");
    }
    if (std::signbit(value)) s.insert(0, "-");
  } else if (IsFixedTie(value, precision)) {
    // Printed beyond its decimal value: exact, an exact tie away from zero.
    s = ToChars(value, std::chars_format::fixed, precision + 1);
    s.pop_back();
    if (s.back() == '.') s.pop_back();
    IncrementLastDigit(s);
  } else {
    s = ToChars(value, std::chars_format::fixed, precision);
  }
  s.append(static_cast<std::size_t>(wanted - precision), '0');
  DropSignOfZero(s);
  return s;
}

std::string FormatDecimalValue(double value) {
  if (!std::isfinite(value)) return {};
  const DecimalForm d = DecimalOf(value);
  const std::size_t digits = d.digits.find_last_not_of('0') + 1;  // 0 for the value 0
  return FormatFixed(value == 0 ? 0.0 : value, std::max(0, static_cast<int>(digits) - 1 - d.exponent));
}

std::string FormatInt(long long value) {
  char buf[24];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, result.ptr);
}

std::string FormatIntZeroPadded(long long value, int width) {
  std::string s = FormatInt(value);
  if (width > 0 && s.size() < static_cast<std::size_t>(width))
    s.insert(value < 0 ? 1 : 0, static_cast<std::size_t>(width) - s.size(), '0');
  return s;
}

namespace {

// "d.ddde±XX" from `precision` + 1 digits that may have carried into one more ("9.99" -> "10.00").
std::string ExponentText(bool negative, std::string digits, int precision, int exponent) {
  if (digits.size() > static_cast<std::size_t>(precision) + 1) {
    digits.pop_back();
    ++exponent;
  }
  std::string s = (negative ? "-" : "") + digits.substr(0, 1);
  if (precision > 0) s += "." + digits.substr(1);
  s += exponent < 0 ? "e-" : "e+";
  const std::string expDigits = FormatInt(exponent < 0 ? -static_cast<long long>(exponent) : exponent);
  if (expDigits.size() < 2) s += '0';
  return s + expDigits;
}

// "%.*e" of the exact binary value, an exact tie away from zero: printing beyond the decimal value.
std::string ExactExponent(double value, int precision) {
  const std::string s = ToChars(value, std::chars_format::scientific, precision);
  // A tie needs a 5 right after the kept digits; only then look at the exact expansion.
  const std::string next = ToChars(value, std::chars_format::scientific, precision + 1);
  if (value == 0.0 || next[next.find('e') - 1] != '5') return s;
  const std::string exact = ToChars(value, std::chars_format::scientific, kMaxExponentPrecision);
  const std::size_t ePos = exact.find('e');
  const std::size_t fraction = exact.find('.') + 1;
  const std::size_t tieDigit = fraction + static_cast<std::size_t>(precision);
  if (exact[tieDigit] != '5' || exact.find_first_not_of('0', tieDigit + 1) < ePos) return s;
  const std::size_t start = value < 0 ? 1 : 0;
  std::string digits = exact.substr(start, 1) + exact.substr(fraction, static_cast<std::size_t>(precision));
  int exponent = 0;
  const std::size_t expStart = ePos + 1 + (exact[ePos + 1] == '+' ? 1 : 0);
  std::from_chars(exact.data() + expStart, exact.data() + exact.size(), exponent);
  IncrementLastDigit(digits);
  return ExponentText(value < 0, digits, precision, exponent);
}

}  // namespace

std::string FormatExponent(double value, int decimals) {
  if (!std::isfinite(value)) return {};
  const int wanted = std::max(decimals, 0);
  const int precision = std::min(wanted, kMaxExponentPrecision - 1);
  std::string s;
  if (precision + 1 < kSignificant) {
    // The decimal value rounded half away from zero, as FormatFixed does.
    const DecimalForm d = DecimalOf(value);
    s = ExponentText(std::signbit(value), RoundDigits(d, precision + 1), precision, d.exponent);
  } else {
    s = ExactExponent(value, precision);
  }
  if (wanted > precision) s.insert(s.find('e'), static_cast<std::size_t>(wanted - precision), '0');
  DropSignOfZero(s);
  return s;
}

int ParseInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string FormatScaledNumber(std::string_view text, int decimals, double factor) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return {};
  double x = ParseNumber(trimmed) * factor;
  // FormatFixed rounds the decimal value, held just below a tie or not; a value that is 0 but for
  // binary error takes no sign.
  if (x <= 0 && x >= -kNearZero) x = 0.0;
  return FormatFixed(x, decimals);
}

std::string FormatNumberText(std::string_view text, int decimals) { return FormatScaledNumber(text, decimals, 1.0); }

double RoundNumberText(std::string& text, int decimals) {
  text = Trim(text);
  if (text.empty()) return 0.0;
  double x = ParseNumber(text);
  if (x == 0) x = 0.0;    // "-0" prints as 0
  if (decimals == 210) {  // automatic: fewer decimals for larger values, 6000 itself counting above
    const double shifted = x >= 0 ? x + kNearZero : x - kNearZero;
    decimals = shifted < 100 ? 2 : (shifted <= 6000 ? 1 : 0);
  }
  text = FormatFixed(x, decimals);
  return ParseNumber(text);
}

std::string FormatDouble(double value, int decimals) { return FormatFixed(value, decimals); }

double FormatPositive(double value, int decimals, std::string& out) {
  if (value > 0) {
    out = FormatFixed(value, decimals);
    return ParseNumber(out);
  }
  out.clear();
  return 0.0;
}

double FormatMeanIfPositive(int count, int decimals, std::string& out, double sum) {
  if (count < 1) {
    out.clear();
    return 0.0;
  }
  return FormatPositive(sum / count, decimals, out);
}

namespace {

bool MeanOfTexts(int sumDecimals, std::string& out, std::initializer_list<std::string_view> texts, int meanDecimals) {
  out.clear();
  int n = 0;
  double sum = 0.0;
  for (std::string_view t : texts) {
    if (!t.empty()) ++n;
    sum += ParseNumber(t);
  }
  if (n == 0) return false;
  // The mean is taken of the rounded sum, as the stored texts always were.
  out = FormatFixed(ParseNumber(FormatFixed(sum, sumDecimals)) / n, meanDecimals);
  return true;
}

}  // namespace

bool MeanOfTwoTexts(int sumDecimals, std::string& out, std::string_view a, std::string_view b, int meanDecimals) {
  return MeanOfTexts(sumDecimals, out, {a, b}, meanDecimals);
}

bool MeanOfThreeTexts(int sumDecimals, std::string& out, std::string_view a, std::string_view b, std::string_view c,
                      int meanDecimals) {
  return MeanOfTexts(sumDecimals, out, {a, b, c}, meanDecimals);
}

bool MeanOfFourTexts(int sumDecimals, std::string& out, std::string_view a, std::string_view b, std::string_view c,
                     std::string_view d, int meanDecimals) {
  return MeanOfTexts(sumDecimals, out, {a, b, c, d}, meanDecimals);
}

double RoundToOneDecimal(double value) {
  const double y = value * 10;
  // trunc rather than an int cast: the same for every value an int holds, and no overflow beyond.
  return (y >= 0 ? std::trunc(y + 0.5) : std::trunc(y - 0.5)) / 10;
}

void RoundToOneDecimal(double& value, int) { value = RoundToOneDecimal(value); }

std::optional<double> ReadTypedNumber(std::string_view text) {
  const std::string t = Trim(text);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t ziffern = 0;
  bool trenner = false;
  for (; i < t.size(); ++i) {
    if (IsDigit(t[i])) {
      ++ziffern;
    } else if ((t[i] == '.' || t[i] == ',') && !trenner) {
      trenner = true;
    } else {
      break;
    }
  }
  if (ziffern == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t anfang = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    if (i == anfang) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  std::string zahl = t;
  std::replace(zahl.begin(), zahl.end(), ',', '.');
  std::size_t start = 0;
  const bool negative = zahl[0] == '-';
  if (zahl[0] == '+' || zahl[0] == '-') start = 1;
  double value = 0.0;
  const auto result =
      std::from_chars(zahl.data() + start, zahl.data() + zahl.size(), value, std::chars_format::general);
  // A value no double holds (1e999) is no number either.
  if (result.ec != std::errc() || result.ptr != zahl.data() + zahl.size() || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

bool IsNotANumber(std::string_view text) { return !Trim(text).empty() && !ReadTypedNumber(text).has_value(); }

std::string FormatTypedNumber(std::string_view text, int decimals) {
  if (IsNotANumber(text)) return std::string(text);
  return FormatScaledNumber(text, decimals, 1.0);
}

std::string FormatTypedValue(std::string_view text, int decimals) {
  const std::optional<double> value = ReadTypedNumber(text);
  if (!value) return IsNotANumber(text) ? std::string(text) : std::string();
  const std::string t = Trim(text);
  const std::size_t e = t.find_first_of("eE");
  const std::string_view mantissa = std::string_view(t).substr(0, e);
  const std::size_t point = mantissa.find_first_of(".,");
  int own = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  if (e != std::string::npos) own -= ParseInt(std::string_view(t).substr(e + 1));
  return FormatFixed(*value == 0 ? 0.0 : *value, std::max(own, decimals));
}

std::optional<double> RoundTypedNumber(std::string& text, int decimals) {
  if (IsNotANumber(text)) return std::nullopt;
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  return RoundNumberText(text, decimals);
}

}  // namespace kalmora
