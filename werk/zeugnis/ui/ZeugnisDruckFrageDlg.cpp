#include "werk/zeugnis/ui/ZeugnisDruckFrageDlg.h"

#include "common/ui/Meldung.h"

namespace kalmora {

namespace {

Meldung Frage(const QString& text) {
  Meldung frage;
  frage.text = text;
  frage.titel = QStringLiteral("Kalmora");
  frage.icon = QMessageBox::Question;
  frage.knoepfe = QMessageBox::Yes | QMessageBox::No;
  frage.standardKnopf = QMessageBox::No;
  return frage;
}

}  // namespace

CZeugnisDruckFrageDlg::CZeugnisDruckFrageDlg(const QString& text, QWidget* parent)
    : CLangeMeldungDlg(Frage(text), parent) {}

}  // namespace kalmora
