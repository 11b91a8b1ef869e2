#include "common/ui/ZahlHinweis.h"

#include <QLineEdit>

#include "common/Numbers.h"

namespace kalmora {

namespace {

constexpr const char* kMarke = "kalmoraKeineZahl";
constexpr const char* kStilVorher = "kalmoraStilVorher";
constexpr const char* kTippVorher = "kalmoraTippVorher";

}  // namespace

bool MarkiereKeineZahl(QLineEdit* feld) {
  return feld != nullptr && MarkiereKeineZahl(feld, IsNotANumber(feld->text().toStdString()));
}

bool MarkiereKeineZahl(QLineEdit* feld, bool keineZahl) {
  if (feld == nullptr) return false;
  const bool war = IstAlsKeineZahlMarkiert(feld);
  if (keineZahl && !war) {
    feld->setProperty(kStilVorher, feld->styleSheet());
    feld->setProperty(kTippVorher, feld->toolTip());
    feld->setStyleSheet(QStringLiteral("QLineEdit { background-color: #ffd4d4; color: #a00000; }"));
    feld->setToolTip(
        QStringLiteral("Keine Zahl: Dieser Wert zählt nicht, bis eine Zahl eingetragen ist (z. B. 12,5)."));
    feld->setProperty(kMarke, true);
  } else if (!keineZahl && war) {
    feld->setStyleSheet(feld->property(kStilVorher).toString());
    feld->setToolTip(feld->property(kTippVorher).toString());
    feld->setProperty(kMarke, false);
  }
  return keineZahl;
}

bool IstAlsKeineZahlMarkiert(const QLineEdit* feld) { return feld != nullptr && feld->property(kMarke).toBool(); }

CZahlHinweis::CZahlHinweis(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("zahlHinweis"));
  setWordWrap(true);
  setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
  hide();
}

void CZahlHinweis::Beobachte(QLineEdit* feld) {
  if (feld == nullptr) return;
  m_felder.emplace_back(feld);
  connect(feld, &QLineEdit::editingFinished, this, &CZahlHinweis::Aktualisiere);
  // A text set by the program is checked at once; while typing, only a mark is taken away.
  connect(feld, &QLineEdit::textChanged, this, [this, feld] {
    if (!feld->hasFocus() || IstAlsKeineZahlMarkiert(feld)) Aktualisiere();
  });
}

bool CZahlHinweis::Aktualisiere() {
  QString erster;
  int anzahl = 0;
  for (const QPointer<QLineEdit>& feld : m_felder) {
    if (feld.isNull()) continue;
    if (!MarkiereKeineZahl(feld)) continue;
    if (anzahl++ == 0) erster = feld->text().trimmed();
  }
  if (anzahl == 0) {
    hide();
    clear();
    return false;
  }
  setText(anzahl == 1
              ? QStringLiteral("„%1“ ist keine Zahl: Was davon abhängt, bleibt leer.").arg(erster)
              : QStringLiteral("„%1“ und %2 weitere Eingaben sind keine Zahlen: Was davon abhängt, bleibt leer.")
                    .arg(erster)
                    .arg(anzahl - 1));
  show();
  return true;
}

}  // namespace kalmora
