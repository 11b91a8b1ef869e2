#include "werk/pruefung/ui/BerechnungsblattDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "common/ui/NurLesen.h"
#include "common/ui/ZahlHinweis.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

kalmora::BlattBeschreibung FuerPruefung(kalmora::BlattBeschreibung blatt, int pruefNr) {
  blatt.pruefNr = pruefNr;
  return blatt;
}

}  // namespace

CBerechnungsblattDlg::CBerechnungsblattDlg(kalmora::BlattBeschreibung blatt, EinzelberechnungsEingabe eingabe,
                                           QWidget* parent)
    : CKalmoraDialog(parent), m_blatt(FuerPruefung(std::move(blatt), eingabe.pruefNr)), m_eingabe(std::move(eingabe)) {
  m_zahlHinweis = new CZahlHinweis(this);
  auto* raster = new QGridLayout;
  for (const kalmora::BlattBeschriftung& b : m_blatt.beschriftungen)
    raster->addWidget(new QLabel(Q(b.text), this), b.zeile, b.spalte, 1, std::max(b.spalten, 1));
  for (const kalmora::BlattZelle& z : m_blatt.zellen) {
    if (z.art == kalmora::ZellArt::kVerborgen || z.art == kalmora::ZellArt::kPruefgroesse) continue;
    auto* edit = new QLineEdit(this);
    edit->setObjectName(Q(z.id));
    if (m_blatt.zellBreite > 0) {
      // Digits plus the frame and inner margins of a line edit.
      edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(m_blatt.zellBreite, QLatin1Char('0'))) + 14);
    } else {
      // A window narrowed by the screen must not cut the numbers.
      edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 12);
    }
    if (z.art == kalmora::ZellArt::kErgebnis) {
      MacheFeldNurLesend(edit);
    } else {
      if (!z.text) m_zahlHinweis->Beobachte(edit);
      connect(edit, &QLineEdit::textEdited, this, [this] { Berechne(false); });
      // Leaving the edit shows the typed numbers as the sheet rounds them.
      connect(edit, &QLineEdit::editingFinished, this, [this] { Berechne(true); });
    }
    raster->addWidget(edit, z.zeile, z.spalte);
    m_zellen[z.id] = edit;
  }
  auto* haupt = new QVBoxLayout(this);
  haupt->addLayout(raster);
  haupt->addWidget(m_zahlHinweis);
  haupt->addStretch();
  haupt->addLayout(OkAbbrechenZeile());
}

CBerechnungsblattDlg::~CBerechnungsblattDlg() = default;

void CBerechnungsblattDlg::OnInitDialog() {
  // A sheet may carry the title of the dialog that opened it instead of its own.
  QString titel = Q(m_blatt.titel);
  if (!m_eingabe.ueberschrift.isEmpty())
    titel = m_eingabe.ueberschrift;
  else if (m_blatt.titelVomAufrufer && parentWidget() != nullptr)
    titel = parentWidget()->window()->windowTitle();
  setWindowTitle(titel);
  m_rohdatenUnlesbar = !kalmora::RohdatenLesbar(m_blatt, m_eingabe.rohdaten);
  if (m_rohdatenUnlesbar) {
    m_rohdatenHinweis =
        QStringLiteral(
            "Die gespeicherten Rohdaten dieser Berechnung passen nicht zum Blatt (mehr Felder, als es hat; "
            "wohl ein Trennzeichen aus einer früheren Eingabe): „%1“. Daraus wird nichts berechnet. Sie "
            "bleiben gespeichert, bis die Werte hier neu eingegeben und mit OK bestätigt werden.")
            .arg(Q(m_eingabe.rohdaten));
    m_zahlHinweis->SetzeHinweis(m_rohdatenHinweis);
  }
  for (const auto& [id, text] : kalmora::LeseRohdaten(m_blatt, m_eingabe.rohdaten)) {
    const auto it = m_zellen.find(id);
    if (it != m_zellen.end())
      it->second->setText(Q(text));
    else
      m_verborgen[id] = text;
  }
  Berechne(true);
}

kalmora::BlattWerte CBerechnungsblattDlg::Eingaben() const {
  kalmora::BlattWerte werte = m_verborgen;
  for (const auto& [id, edit] : m_zellen) werte[id] = edit->text().toStdString();
  return werte;
}

void CBerechnungsblattDlg::Berechne(bool mitEingaben) {
  const kalmora::BlattErgebnis ergebnis = kalmora::RechneBlatt(m_blatt, Eingaben());
  for (const auto& [id, text] : ergebnis.werte) {
    const auto it = m_zellen.find(id);
    const kalmora::BlattZelle* zelle = m_blatt.Zelle(id);
    if (it == m_zellen.end() || zelle == nullptr) continue;
    if (zelle->art != kalmora::ZellArt::kErgebnis && !mitEingaben) continue;
    // Only a changed text is set, so the cursor of the cell being typed in stays put.
    if (it->second->text() != Q(text)) it->second->setText(Q(text));
  }
  std::vector<std::pair<QLineEdit*, QString>> unmoeglich;
  for (const kalmora::UnmoeglicherWert& u : ergebnis.unmoeglich) {
    for (const std::string& id : u.eingaben) {
      const auto it = m_zellen.find(id);
      if (it != m_zellen.end()) unmoeglich.emplace_back(it->second, Q(u.grund));
    }
  }
  // Marks come when a cell is left; one that no longer applies goes at once. What the sheet says
  // about its rows stands above them, as soon as it changes.
  const bool aufgehoben = m_zahlHinweis->SetzeUnmoeglich(std::move(unmoeglich));
  const QString blattHinweis = Q(ergebnis.hinweis);
  if (blattHinweis != m_blattHinweis) {
    m_blattHinweis = blattHinweis;
    QStringList zeilen;
    for (const QString& zeile : {m_rohdatenHinweis, m_blattHinweis})
      if (!zeile.isEmpty()) zeilen << zeile;
    m_zahlHinweis->SetzeHinweis(zeilen.join(QLatin1Char('\n')));
  } else if (aufgehoben || mitEingaben) {
    m_zahlHinweis->Aktualisiere();
  }
}

void CBerechnungsblattDlg::accept() {
  // Unreadable raw data stays as it is until something is typed over it.
  if (m_rohdatenUnlesbar && std::all_of(m_zellen.begin(), m_zellen.end(), [](const auto& z) {
        return z.second->isReadOnly() || z.second->text().trimmed().isEmpty();
      })) {
    reject();
    return;
  }
  Berechne(true);
  m_ausgabe = kalmora::BlattAusgabe(m_blatt, Eingaben());
  CKalmoraDialog::accept();
}

EinzelberechnungsBlatt BlattAusBeschreibung(kalmora::BlattBeschreibung blatt) {
  return [blatt = std::move(blatt)](QWidget* parent, const EinzelberechnungsEingabe& eingabe,
                                    kalmora::EinzelberechnungsAusgabe& ausgabe) {
    CBerechnungsblattDlg dlg(blatt, eingabe, parent);
    if (dlg.exec() != QDialog::Accepted) return false;
    ausgabe = dlg.Ausgabe();
    return true;
  };
}

}  // namespace kalmora
