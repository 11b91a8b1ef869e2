#include "werk/stammdaten/WerkSpeichern.h"

#include "werk/basis/WerkDaten.h"

namespace kalmora {

kalmora::FileResult AendereUndSpeichereWerk(CWerkDaten& werk, const std::function<void(CWerkDaten&)>& aendere,
                                            kalmora::FileWriter* schreiber,
                                            const std::function<void(const kalmora::FileResult&)>& melde) {
  if (aendere) aendere(werk);
  const kalmora::FileResult ergebnis = werk.SchreibeDatei(schreiber);
  if (!ergebnis && melde) melde(ergebnis);
  return ergebnis;
}

}  // namespace kalmora
