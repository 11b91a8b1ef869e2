// The client address file and its lines.
#include "fuzz/FuzzInput.h"
#include "kontabu/AdressDatei.h"
#include "kontabu/Adresse.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = kalmora::fuzz::Bytes(data, size);
  CAdresse adresse;
  adresse.LeseZeile(std::string(bytes));
  CAdressDatei datei;
  datei.SetzePfad(kalmora::fuzz::PutFile("#auftraggeberadressen", bytes));
  (void)datei.LeseAdressen();
  return 0;
}
