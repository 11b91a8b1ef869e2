#pragma once
#include <memory>

#include "werk/labnr/HubDispatch.h"

class QWidget;

namespace kalmora {

class CWerkSitzung;

// The dialogs of the lab-number hub as this program has them. A dialog enters here when it is
// built; until then HatPruefDialog/HatKnopfDialog report it missing and the hub shows its line or
// button disabled.
class CHubDialogFabrik : public IHubDialogFabrik {
 public:
  // `hub` is the parent of the dialogs that have one; `sitzung` the open plant (its remembered
  // texts and the hub's caption).
  CHubDialogFabrik(QWidget* hub, CWerkSitzung& sitzung);

  bool HatPruefDialog(PruefDialogArt art) const override;
  bool HatKnopfDialog(HubKnopf knopf) const override;
  std::unique_ptr<IPruefDialog> ErzeugePruefDialog(const PruefDialogWahl& wahl) override;
  std::unique_ptr<IGeoDialog> ErzeugeGeoDialog(HubKnopf knopf, bool nurLesen) override;
  std::unique_ptr<IKornsummenlinieDialog> ErzeugeKornsummenlinieDialog() override;
  std::unique_ptr<IAllgemeinesDialog> ErzeugeAllgemeinesDialog() override;
  std::unique_ptr<IBemerkungDialog> ErzeugeBemerkungDialog() override;

 private:
  QWidget* m_hub;
  CWerkSitzung& m_sitzung;
};

}  // namespace kalmora
