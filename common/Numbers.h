#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kalmora {

// Number texts. Locale-free: built on std::from_chars/std::to_chars only.
// "." and "," both read as the decimal point (up to the first tab or character from "A" up to
// 127); leading white space skipped, longest number prefix read, 0.0 when there is none.
// "inf"/"nan" texts are not numbers here and give 0.0.
double ParseNumber(std::string_view text);

// Fixed decimals: the one rounding of every value shown, stored or judged. It rounds the value's
// decimal form (its first 12 significant digits, beyond which the binary error of arithmetic on
// typed values lies) half away from zero: 2.05 held as 2.0499999999999998 gives "2.1", a mean
// that is 0.55 by hand held as 0.54999999999999716 gives "0.6", 2.5 "3", an unrounded 2.649998
// "2.6". Decimals reaching past those 12 digits print the exact binary value (an exact tie away
// from zero). A value that rounds to zero has no sign ("-0.001" gives "0.0", -0.0 gives "0.0").
// decimals < 0 counts as 0. An infinity or NaN gives the empty text ("not computed"), never
// "inf" or "nan".
std::string FormatFixed(double value, int decimals);
// The decimal value FormatFixed rounds: up to 12 significant digits, no trailing zeros
// (0.7400000000000001 gives "0.74"); an infinity or NaN gives the empty text.
std::string FormatDecimalValue(double value);
// "%d".
std::string FormatInt(long long value);
// "%0*d": at least `width` characters, zeros between the sign and the digits ("-0005").
std::string FormatIntZeroPadded(long long value, int width);
// "%.*e" with at least two exponent digits ("2.40e-04"), rounded as FormatFixed rounds (a zero
// has no sign); an infinity or NaN gives the empty text.
std::string FormatExponent(double value, int decimals);
// "%d"-style reading: leading white space, sign, digits; the rest is ignored; 0 when none;
// clamped to the int range.
int ParseInt(std::string_view text);

// Trimmed text; empty stays empty. Otherwise ParseNumber * factor by FormatFixed (no bias: its
// rounding needs none); a value from -1e-9 up to 0, like any value that rounds to zero, prints
// unsigned.
std::string FormatScaledNumber(std::string_view text, int decimals, double factor);
std::string FormatNumberText(std::string_view text, int decimals);
// Trims text in place; empty gives 0.0. Otherwise the value is written back by FormatFixed with
// `decimals` (210: 2 below 100, 1 up to 6000, 0 above, 6000 itself counting above) and the value
// of that text returned.
double RoundNumberText(std::string& text, int decimals);
std::string FormatDouble(double value, int decimals);
double FormatPositive(double value, int decimals, std::string& out);
double FormatMeanIfPositive(int count, int decimals, std::string& out, double sum);
bool MeanOfTwoTexts(int sumDecimals, std::string& out, std::string_view a, std::string_view b, int meanDecimals);
bool MeanOfThreeTexts(int sumDecimals, std::string& out, std::string_view a, std::string_view b, std::string_view c,
                      int meanDecimals);
bool MeanOfFourTexts(int sumDecimals, std::string& out, std::string_view a, std::string_view b, std::string_view c,
                     std::string_view d, int meanDecimals);
double RoundToOneDecimal(double value);

// Typed numbers. A field a user types a number into is read strictly, once: the trimmed text is
// an optional sign, digits with at most one "." or "," (a digit on at least one side of it) and
// an optional exponent ("1,5e-3"). The empty text is no value; so is any other text ("abc",
// "12a", "1,2,3", "-"), which must never count as 0: it stays as typed, is shown marked and
// leaves empty whatever depends on it.
std::optional<double> ReadTypedNumber(std::string_view text);
// The trimmed text is not empty and not a number.
bool IsNotANumber(std::string_view text);
// FormatScaledNumber(text, decimals, 1.0) for a number; the empty text gives ""; a text that is
// not a number comes back unchanged.
std::string FormatTypedNumber(std::string_view text, int decimals);
// A typed single value as it counts: printed with its own decimals and at least `decimals` ("1,02"
// with 1 gives "1.02", "2" gives "2.0"), never cut to fewer before a mean or a verdict. The empty
// text gives ""; a text that is not a number comes back unchanged; a zero has no sign.
std::string FormatTypedValue(std::string_view text, int decimals);
// RoundNumberText for a number (its value); the empty text gives no value; a text that is not a
// number is left as typed and gives no value.
std::optional<double> RoundTypedNumber(std::string& text, int decimals);
void RoundToOneDecimal(double& value, int);  // in-place form, kept for symmetry with callers

}  // namespace kalmora
