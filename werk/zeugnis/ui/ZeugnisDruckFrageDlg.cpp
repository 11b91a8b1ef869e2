#include "werk/zeugnis/ui/ZeugnisDruckFrageDlg.h"

namespace kalmora {

CZeugnisDruckFrageDlg::CZeugnisDruckFrageDlg(const QString& text, QWidget* parent)
    : CLangeMeldungDlg(ZeugnisDruckFrageMeldung(text, parent), parent) {}

Meldung ZeugnisDruckFrageMeldung(const QString& text, QWidget* eltern) {
  Meldung frage;
  frage.text = text;
  frage.titel = QStringLiteral("Kalmora");
  frage.icon = QMessageBox::Question;
  frage.knoepfe = QMessageBox::Yes | QMessageBox::No;
  frage.standardKnopf = QMessageBox::No;
  frage.eltern = eltern;
  // It names every row, so it may be longer than a screen: a window that scrolls.
  frage.anzeige = [](const Meldung& m) {
    CZeugnisDruckFrageDlg dlg(m.text, m.eltern);
    dlg.exec();
    return dlg.Gedrueckt();
  };
  return frage;
}

}  // namespace kalmora
