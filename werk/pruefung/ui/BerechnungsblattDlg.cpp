#include "werk/pruefung/ui/BerechnungsblattDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CBerechnungsblattDlg::CBerechnungsblattDlg(kalmora::BlattBeschreibung blatt, EinzelberechnungsEingabe eingabe,
                                           QWidget* parent)
    : CKalmoraDialog(parent), m_blatt(std::move(blatt)), m_eingabe(std::move(eingabe)) {
  auto* raster = new QGridLayout;
  for (const kalmora::BlattBeschriftung& b : m_blatt.beschriftungen)
    raster->addWidget(new QLabel(Q(b.text), this), b.zeile, b.spalte, 1, std::max(b.spalten, 1));
  for (const kalmora::BlattZelle& z : m_blatt.zellen) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(Q(z.id));
    if (m_blatt.zellBreite > 0) {
      // Digits plus the frame and inner margins of a line edit.
      edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(m_blatt.zellBreite, QLatin1Char('0'))) + 14);
    }
    if (z.art == kalmora::ZellArt::kErgebnis) {
      edit->setReadOnly(true);
      edit->setFocusPolicy(Qt::NoFocus);
    } else {
      connect(edit, &QLineEdit::textEdited, this, [this] { Berechne(false); });
      connect(edit, &QLineEdit::editingFinished, this, [this] { Berechne(true); });
    }
    raster->addWidget(edit, z.zeile, z.spalte);
    m_zellen[z.id] = edit;
  }
  auto* haupt = new QVBoxLayout(this);
  haupt->addLayout(raster);
  haupt->addStretch();
  haupt->addLayout(OkAbbrechenZeile());
}

CBerechnungsblattDlg::~CBerechnungsblattDlg() = default;

void CBerechnungsblattDlg::OnInitDialog() {
  QString titel = Q(m_blatt.titel);
  if (!m_eingabe.ueberschrift.isEmpty())
    titel = m_eingabe.ueberschrift;
  else if (m_blatt.titelVomAufrufer && parentWidget() != nullptr)
    titel = parentWidget()->window()->windowTitle();
  setWindowTitle(titel);
  for (const auto& [id, text] : kalmora::LeseRohdaten(m_blatt, m_eingabe.rohdaten)) m_zellen.at(id)->setText(Q(text));
  Berechne(true);
}

kalmora::BlattWerte CBerechnungsblattDlg::Eingaben() const {
  kalmora::BlattWerte werte;
  for (const auto& [id, edit] : m_zellen) werte[id] = edit->text().toStdString();
  return werte;
}

void CBerechnungsblattDlg::Berechne(bool mitEingaben) {
  for (const auto& [id, text] : kalmora::BerechneBlatt(m_blatt, Eingaben())) {
    const auto it = m_zellen.find(id);
    const kalmora::BlattZelle* zelle = m_blatt.Zelle(id);
    if (it == m_zellen.end() || zelle == nullptr) continue;
    if (zelle->art != kalmora::ZellArt::kErgebnis && !mitEingaben) continue;
    // Only a changed text is set, so the cursor of the cell being typed in stays put.
    if (it->second->text() != Q(text)) it->second->setText(Q(text));
  }
}

void CBerechnungsblattDlg::accept() {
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

EinzelberechnungsBlatt BlattAusBeschreibung(kalmora::BlattBeschreibung (*beschreibung)(int pruefNr, int portionen)) {
  return [beschreibung](QWidget* parent, const EinzelberechnungsEingabe& eingabe,
                        kalmora::EinzelberechnungsAusgabe& ausgabe) {
    return BlattAusBeschreibung(beschreibung(eingabe.pruefNr, eingabe.portionen))(parent, eingabe, ausgabe);
  };
}

}  // namespace kalmora
