/*
 * HoleStand is taken before `aendere` runs, so the snapshot holds the state before the change. On
 * a failed write the snapshot is moved back before `melde` is called, so the callback already sees
 * the restored record.
 */
#include "werk/labnr/AendereUndSpeichere.h"

#include "werk/labnr/LaborNr.h"

namespace kalmora {

kalmora::FileResult AendereUndSpeichere(CLaborNr& nr, const std::function<void(CLaborNr&)>& aendere,
                                        kalmora::FileWriter* schreiber,
                                        const std::function<void(const kalmora::FileResult&)>& melde) {
  CLaborNr::Stand vorher = nr.HoleStand();
  aendere(nr);
  const kalmora::FileResult ergebnis = nr.SchreibeDatei(schreiber);
  if (ergebnis) return ergebnis;
  nr.StelleWiederHer(std::move(vorher));
  if (melde) melde(ergebnis);
  return ergebnis;
}

}  // namespace kalmora
