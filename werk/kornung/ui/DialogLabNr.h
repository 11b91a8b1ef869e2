#pragma once
#include <string>

#include "common/ui/KalmoraDialog.h"

class QPushButton;

namespace kalmora {

// Base of the geometric test dialogs the lab-number hub opens: keeps the read-only flag and the
// catalogue number, and its opening step disables OK for a read-only dialog and sets the caption.
class CDialogLabNr : public CKalmoraDialog {
  Q_OBJECT
 public:
  // `hubTitel` is the caption of the lab number open in the hub.
  CDialogLabNr(bool nurLesen, int pruefNr, std::string hubTitel, QWidget* parent = nullptr);

  bool NurLesen() const { return m_nurLesen; }
  int PruefNr() const { return m_pruefNr; }

  // A read-only dialog never ends with Accepted, however OK was reached.
  void done(int r) override;

 protected:
  // The shared opening step; a concrete dialog's own opening calls it first. Runs once, when the
  // dialog is first shown (the hub sets the members between construction and the run).
  void OnInitDialog() override;

  // The concrete dialog's OK button, set in its constructor.
  QPushButton* m_okKnopf = nullptr;
  const bool m_nurLesen;
  const int m_pruefNr;
  const std::string m_hubTitel;
};

}  // namespace kalmora
