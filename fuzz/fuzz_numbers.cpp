// Number texts as the files and the requirement texts hold them.
#include "common/Numbers.h"
#include "fuzz/FuzzInput.h"
#include "werk/anforderung/Anforderung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kalmora;
  const std::vector<std::string> p = fuzz::Parts(fuzz::Bytes(data, size), 3);
  const int decimals = p[2].empty() ? 2 : static_cast<unsigned char>(p[2][0]) % 12;
  const double value = ParseNumber(p[0]);
  (void)ParseInt(p[0]);
  (void)FormatFixed(value, decimals);
  (void)FormatExponent(value, decimals);
  (void)FormatNumberText(p[0], decimals);
  (void)FormatScaledNumber(p[0], decimals, ParseNumber(p[1]));
  std::string rounded = p[0];
  (void)RoundNumberText(rounded, decimals);
  std::string out;
  (void)MeanOfTwoTexts(decimals, out, p[0], p[1], decimals);
  (void)LeseAnforderungsZahl(p[0]);
  return 0;
}
