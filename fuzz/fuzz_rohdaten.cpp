// The raw data of the calculation sheets, read by the one reader of every layout, and the escape
// reader of typed texts. Input: the sheet (first byte), its rows in use (second byte), then the
// raw data; the same bytes are also read as an escaped text.
#include "common/Escapes.h"
#include "common/Maskierung.h"
#include "fuzz/FuzzInput.h"
#include "werk/pruefung/Berechnungsblatt.h"
#include "werk/pruefung/Blattverzeichnis.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = kalmora::fuzz::Bytes(data, size);
  const std::string text = FileBytesToText(bytes);

  // Escapes: a typed text reads back as typed; reading never fails on a stray "{{".
  kalmora::fuzz::Require(DemaskiereText(MaskiereText(text)) == text);
  kalmora::fuzz::Require(DemaskiereText(MaskiereTokenbeginn(text)) == text);
  (void)DemaskiereText(text);
  (void)ToggleLineBreakEscape(text);
  (void)EscapeValueLineBreaks(text);

  if (size < 2) return 0;
  const std::vector<std::string_view> namen = BlattNamen();
  const std::string_view name = namen[data[0] % namen.size()];
  const std::optional<BlattBeschreibung> blatt = SucheBlattBeschreibung(name, 1 + data[1] % 60, 1 + data[1] % 12);
  if (!blatt) return 0;
  const std::string rohdaten = FileBytesToText(bytes.substr(2));
  const BlattWerte zellen = LeseRohdaten(*blatt, rohdaten);
  if (RohdatenLesbar(*blatt, rohdaten)) {
    // The one writer reads back as the same cells.
    const std::string gepackt = PackeRohdaten(*blatt, zellen);
    kalmora::fuzz::Require(RohdatenLesbar(*blatt, gepackt));
    kalmora::fuzz::Require(PackeRohdaten(*blatt, LeseRohdaten(*blatt, gepackt)) == gepackt);
  } else {
    for (const auto& [id, wert] : zellen) kalmora::fuzz::Require(wert.empty());
  }
  (void)RechneRohdaten(*blatt, rohdaten);
  return 0;
}
