#pragma once
#include <QWidget>
#include <string>

#include "common/KeyValueFile.h"
#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

class CPruefDialog;
class CSollListe_eineAnford;

// The part of a test-result dialog that differs from test to test: its value fields. The frame
// (CPruefDialog) owns header, remark, requirement list and buttons and asks the panel for its
// values; the panel never builds the stored result itself.
class CPruefWertePanel : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

  // Default entries of the remark history ("|" between entries, ";" a line break in one).
  virtual std::string StandardBemerkungen() const { return {}; }
  // Fills the fields from the dialog's input once the frame has read its header (first show).
  virtual void Lade(const CPruefDialog& rahmen) = 0;
  // The values as the result takes them, computed afresh from the fields (which show them
  // formatted afterwards); `liste` is the frame's requirement list.
  virtual kalmora::PruefWerte Werte(const CSollListe_eineAnford& liste) = 0;
  // On OK, before the result is built: remember typed combo texts.
  virtual void BeiOk() {}
  // After OK: the values of the record keys the dialog got in its input's texte.
  virtual void GibTexteZurueck(kalmora::KeyValueMap& texte) const { (void)texte; }
  // The stored result from the header and the values Werte gave; a dialog with a grammar or
  // status rule of its own replaces it.
  virtual kalmora::PruefErgebnis Ergebnis(const kalmora::PruefKopf& kopf, const kalmora::PruefWerte& werte) {
    return kalmora::BauePruefErgebnis(kopf, werte);
  }
  // False: the panel shows its own requirement lists and the frame's list is hidden.
  virtual bool MitRahmenListe() const { return true; }

 signals:
  // A value changed: the frame judges its requirement list again.
  void WerteGeaendert();
};

}  // namespace kalmora
