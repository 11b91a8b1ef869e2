#include "werk/basis/WerteHilfen.h"

#include <optional>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"

namespace kalmora {

namespace {

// Characters after the last "." (0 without one).
int StellenNachPunkt(std::string_view text) {
  const std::size_t punkt = text.rfind('.');
  if (punkt == std::string_view::npos) return 0;
  return kalmora::Utf8Length(text.substr(punkt + 1));
}

void OhneNegativeNull(std::string& text) {
  if (text == "-0.0" || text == "-0.00" || text == "-0.000") text.erase(0, 1);
}

// printf "%.*g": the exponent of the "%.*e" form picks fixed or exponent notation; trailing
// zeros of the fraction are dropped.
std::string FormatiereG(double x, int stellen) {
  const std::string exp = kalmora::FormatExponent(x, stellen - 1);
  const std::size_t e = exp.find('e');
  const int exponent = e == std::string::npos ? 0 : kalmora::ParseInt(std::string_view(exp).substr(e + 1));
  std::string mantisse;
  std::string rest;
  if (e == std::string::npos || (exponent >= -4 && exponent < stellen)) {
    mantisse = kalmora::FormatFixed(x, stellen - 1 - exponent);
  } else {
    mantisse = exp.substr(0, e);
    rest = exp.substr(e);
  }
  if (mantisse.find('.') != std::string::npos) {
    while (!mantisse.empty() && mantisse.back() == '0') mantisse.pop_back();
    if (!mantisse.empty() && mantisse.back() == '.') mantisse.pop_back();
  }
  return mantisse + rest;
}

}  // namespace

std::string FormatiereWieVorlage(std::string_view vorlage, std::string_view wert) {
  const int stellen = StellenNachPunkt(kalmora::TrimRight(vorlage));
  return kalmora::FormatScaledNumber(wert, stellen, 1.0);
}

std::string NormiereZahlText(std::string_view text) {
  // A text that is not a number stays as typed: it is never shown as 0.
  if (kalmora::IsNotANumber(text)) return std::string(text);
  std::string zahl = kalmora::Trim(text);
  if (zahl.empty()) return {};
  kalmora::ReplaceAll(zahl, ",", ".");
  return kalmora::FormatFixed(kalmora::ParseNumber(zahl), StellenNachPunkt(zahl));
}

void FormatiereWert(std::string_view code, std::string& wert) {
  // A text that is not a number stays as typed: it is never shown as 0.
  const std::optional<double> zahl = kalmora::ReadTypedNumber(wert);
  if (!zahl) {
    if (kalmora::Trim(wert).empty()) wert.clear();
    return;
  }
  wert = FormatiereZahl(code, *zahl);
}

std::string FormatiereZahl(std::string_view code, double x) {
  const std::string format = kalmora::Trim(code);
  const char art = format.empty() ? '\0' : format.front();

  if (art == 'g' || art == 'e') {
    if (art == 'g') return FormatiereG(x, 6);
    int stellen = 6;
    if (format.size() > 1) {
      const char ziffer = format[1];
      stellen = (ziffer >= '0' && ziffer <= '9') ? ziffer - '0' : 0;
    }
    std::string wert = kalmora::FormatExponent(x, stellen);
    const std::size_t e = wert.find('e');
    if (e != std::string::npos) wert[e] = 'E';
    kalmora::ReplaceAll(wert, "0E-", "E-");
    kalmora::ReplaceAll(wert, "E-0", "E-");
    kalmora::ReplaceAll(wert, "0E+", "E+");
    kalmora::ReplaceAll(wert, "E+0", "E+");
    return wert;
  }

  // FormatFixed rounds the decimal value (a tie held just below rounds up): no bias; a value that
  // is 0 but for binary error takes no sign.
  const double y = x <= 0 && x >= -1e-9 ? 0.0 : x;
  std::string wert = kalmora::FormatFixed(y, kalmora::ParseInt(format));
  OhneNegativeNull(wert);
  return wert;
}

void BildeTitelAusPruefverfahren(std::string_view pruefverfahren, std::string& titel, std::string& schluessel) {
  std::string einheit = kalmora::Trim(kalmora::GetField(pruefverfahren, '|', 9));
  if (einheit.empty()) einheit = "-";
  titel = kalmora::GetField(pruefverfahren, '|', 4) + " " + kalmora::GetField(pruefverfahren, '|', 1) + "  [" +
          einheit + "]";
  schluessel = kalmora::GetField(pruefverfahren, '|', 3);
}

std::string EntferneErsteDreiZeichen(std::string_view text) {
  if (kalmora::Utf8Length(text) <= 3) return {};
  // Byte offset after the third character: skip continuation bytes of multi-byte characters.
  std::size_t pos = 0;
  for (int zeichen = 0; zeichen < 3 && pos < text.size(); ++zeichen) {
    ++pos;
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
  }
  return std::string(text.substr(pos));
}

}  // namespace kalmora
