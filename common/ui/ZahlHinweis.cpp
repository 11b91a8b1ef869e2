#include "common/ui/ZahlHinweis.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStringList>

#include "common/Numbers.h"
#include "common/ui/FensterPlatz.h"

namespace kalmora {

namespace {

constexpr const char* kMarke = "kalmoraKeineZahl";
constexpr const char* kUnmoeglich = "kalmoraUnmoeglich";
constexpr const char* kStilVorher = "kalmoraStilVorher";
constexpr const char* kTippVorher = "kalmoraTippVorher";

bool IstRot(const QLineEdit* feld) { return IstAlsKeineZahlMarkiert(feld) || IstAlsUnmoeglichMarkiert(feld); }

// Sets the field's marks and paints it by them; the look it had before the first mark comes back
// with the last one.
void Zeige(QLineEdit* feld, bool keineZahl, const QString& unmoeglich) {
  if (IstAlsKeineZahlMarkiert(feld) == keineZahl && feld->property(kUnmoeglich).toString() == unmoeglich) return;
  const bool warRot = IstRot(feld);
  feld->setProperty(kMarke, keineZahl);
  feld->setProperty(kUnmoeglich, unmoeglich);
  const bool rot = IstRot(feld);
  if (rot && !warRot) {
    feld->setProperty(kStilVorher, feld->styleSheet());
    feld->setProperty(kTippVorher, feld->toolTip());
    feld->setStyleSheet(QStringLiteral("QLineEdit { background-color: #ffd4d4; color: #a00000; }"));
  } else if (!rot && warRot) {
    feld->setStyleSheet(feld->property(kStilVorher).toString());
    feld->setToolTip(feld->property(kTippVorher).toString());
  }
  if (keineZahl)
    feld->setToolTip(
        QStringLiteral("Keine Zahl: Dieser Wert zählt nicht, bis eine Zahl eingetragen ist (z. B. 12,5)."));
  else if (!unmoeglich.isEmpty())
    feld->setToolTip(QStringLiteral("Nicht möglich: %1. Bitte die Eingabe prüfen.").arg(unmoeglich));
}

}  // namespace

bool MarkiereKeineZahl(QLineEdit* feld) {
  return feld != nullptr && MarkiereKeineZahl(feld, IsNotANumber(feld->text().toStdString()));
}

bool MarkiereKeineZahl(QLineEdit* feld, bool keineZahl) {
  if (feld == nullptr) return false;
  Zeige(feld, keineZahl, feld->property(kUnmoeglich).toString());
  return keineZahl;
}

bool IstAlsKeineZahlMarkiert(const QLineEdit* feld) { return feld != nullptr && feld->property(kMarke).toBool(); }

void MarkiereUnmoeglich(QLineEdit* feld, const QString& grund) {
  if (feld != nullptr) Zeige(feld, IstAlsKeineZahlMarkiert(feld), grund);
}

bool IstAlsUnmoeglichMarkiert(const QLineEdit* feld) {
  return feld != nullptr && !feld->property(kUnmoeglich).toString().isEmpty();
}

namespace {

// The label a user reads beside `feld`: its accessible name, a label naming it as its buddy, or
// the text at the start of its row in a grid; "" when there is none.
QString Beschriftung(const QLineEdit* feld) {
  if (!feld->accessibleName().isEmpty()) return feld->accessibleName();
  QWidget* eltern = feld->parentWidget();
  if (eltern == nullptr) return {};
  for (const QLabel* label : eltern->findChildren<QLabel*>())
    if (label->buddy() == feld) return label->text();
  for (const QGridLayout* gitter : eltern->findChildren<QGridLayout*>()) {
    const int index = gitter->indexOf(feld);
    if (index < 0) continue;
    int zeile = 0, spalte = 0, zeilen = 0, spalten = 0;
    gitter->getItemPosition(index, &zeile, &spalte, &zeilen, &spalten);
    for (int s = 0; s < spalte; ++s) {
      const QLayoutItem* item = gitter->itemAtPosition(zeile, s);
      const auto* label = item != nullptr ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
      // A number beside the field is a value of its row, not its name.
      if (label != nullptr && !label->text().trimmed().isEmpty() && !ReadTypedNumber(label->text().toStdString()))
        return label->text();
    }
  }
  return {};
}

}  // namespace

QLineEdit* ErstesMarkiertesFeld(const QWidget* fenster) {
  if (fenster == nullptr) return nullptr;
  for (QLineEdit* feld : fenster->findChildren<QLineEdit*>())
    // A disabled field is no input (the dashes of a single-value row).
    if (feld->isVisibleTo(fenster) && feld->isEnabled() && IstRot(feld)) return feld;
  return nullptr;
}

QString MeldungZumMarkiertenFeld(const QLineEdit* feld) {
  if (feld == nullptr) return {};
  const QString text = feld->text().trimmed();
  if (IstAlsKeineZahlMarkiert(feld)) {
    QString name = Beschriftung(feld).simplified();
    while (name.endsWith(QLatin1Char(':'))) name.chop(1);
    name = name.trimmed();
    const QString wo = name.isEmpty() ? QStringLiteral("„%1“ ist keine Zahl.").arg(text)
                                      : QStringLiteral("Im Feld „%1“ steht keine Zahl: „%2“.").arg(name, text);
    return wo + QStringLiteral(
                    "\n\nSo wird der Wert nicht gespeichert. Bitte eine Zahl eintragen (z. B. 7,5) oder das Feld "
                    "leeren.");
  }
  return QStringLiteral(
             "Nicht möglich: %1.\n\nSo wird der Wert nicht gespeichert. Bitte die Eingabe prüfen oder "
             "das Feld leeren.")
      .arg(feld->property(kUnmoeglich).toString());
}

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

bool CZahlHinweis::SetzeUnmoeglich(std::vector<std::pair<QLineEdit*, QString>> felder) {
  bool weniger = false;
  for (const auto& [feld, grund] : m_unmoeglich) {
    bool noch = false;
    for (const auto& [neu, neuerGrund] : felder) noch = noch || neu == feld;
    weniger = weniger || (!feld.isNull() && !noch);
  }
  m_unmoeglich.clear();
  for (auto& [feld, grund] : felder) m_unmoeglich.emplace_back(feld, std::move(grund));
  return weniger;
}

QString CZahlHinweis::Unmoeglich(const QLineEdit* feld) const {
  QStringList gruende;
  for (const auto& [f, grund] : m_unmoeglich)
    if (f == feld && !gruende.contains(grund)) gruende << grund;
  return gruende.join(QStringLiteral("; "));
}

bool CZahlHinweis::Aktualisiere() {
  QString erster;
  int anzahl = 0;
  QStringList gruende;
  for (const QPointer<QLineEdit>& feld : m_felder) {
    if (feld.isNull()) continue;
    const bool keineZahl = IsNotANumber(feld->text().toStdString());
    // A field that has become no number is named as such, not as impossible.
    const QString unmoeglich = keineZahl ? QString() : Unmoeglich(feld);
    Zeige(feld, keineZahl, unmoeglich);
    if (keineZahl && anzahl++ == 0) erster = feld->text().trimmed();
    for (const auto& [f, grund] : m_unmoeglich)
      if (!keineZahl && f == feld && !gruende.contains(grund)) gruende << grund;
  }
  QStringList zeilen;
  if (!m_hinweis.isEmpty()) zeilen << m_hinweis;
  if (anzahl > 0)
    zeilen << (anzahl == 1 ? QStringLiteral("„%1“ ist keine Zahl: Was davon abhängt, bleibt leer.").arg(erster)
                           : QStringLiteral("„%1“ und %2 weitere Eingaben sind keine Zahlen: Was davon abhängt, "
                                            "bleibt leer.")
                                 .arg(erster)
                                 .arg(anzahl - 1));
  if (!gruende.isEmpty())
    zeilen << QStringLiteral(
                  "Nicht möglich: %1. Was davon abhängt, bleibt leer; bitte die markierten Eingaben "
                  "prüfen.")
                  .arg(gruende.join(QStringLiteral("; ")));
  if (zeilen.isEmpty()) {
    hide();
    clear();
    return false;
  }
  setText(zeilen.join(QLatin1Char('\n')));
  show();
  GibPlatz();
  return true;
}

void CZahlHinweis::SetzeHinweis(const QString& text) {
  m_hinweis = text;
  Aktualisiere();
}

void CZahlHinweis::GibPlatz() {
  // A window's minimum height leaves out what a wrapped text needs at its width, so a longer hint
  // would squeeze the rows above it: the window grows instead.
  QWidget* fenster = window();
  QLayout* layout = fenster == nullptr ? nullptr : fenster->layout();
  if (layout == nullptr || !fenster->isVisible()) return;
  layout->activate();
  const int noetig =
      layout->hasHeightForWidth() ? layout->totalHeightForWidth(fenster->width()) : layout->totalMinimumSize().height();
  if (fenster->height() >= noetig) return;
  // Grown, it still keeps within its screen; a dialog that cannot scrolls its contents instead.
  if (auto* dialog = qobject_cast<QDialog*>(fenster)) {
    dialog->resize(dialog->width(), noetig);
    HalteImBildschirm(*dialog);
  } else {
    QRect gewollt = fenster->geometry();
    gewollt.setHeight(noetig);
    fenster->setGeometry(PasseAnBildschirm(*fenster, gewollt));
  }
}

}  // namespace kalmora
