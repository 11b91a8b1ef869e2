// A plant file, and the packed lists it and the lab numbers hold.
#include "fuzz/FuzzInput.h"
#include "werk/basis/GepackteListen.h"
#include "werk/basis/WerkDaten.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = kalmora::fuzz::Bytes(data, size);
  CWerkDaten werk;
  if (werk.LeseDatei(kalmora::fuzz::PutFile("#1.werk", bytes))) (void)werk.ErzeugeText();
  kalmora::KeyValueMap map;
  LeseListeInMap(bytes, map);
  (void)BaueListeAusMap(map);
  (void)SucheListenWert(bytes, "A");
  return 0;
}
