#include "werk/pruefung/ui/BerechnungsblattDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CBerechnungsblattDlg::CBerechnungsblattDlg(kalmora::BlattBeschreibung blatt, EinzelberechnungsEingabe eingabe,
                                           QWidget* parent)
    : CKalmoraDialog(parent), m_blatt(std::move(blatt)), m_eingabe(std::move(eingabe)) {
  auto* raster = new QGridLayout;
  for (const kalmora::BlattBeschriftung& b : m_blatt.beschriftungen)
    raster->addWidget(new QLabel(Q(b.text), this), b.zeile, b.spalte);
  for (const kalmora::BlattZelle& z : m_blatt.zellen) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(Q(z.id));
    if (z.art == kalmora::ZellArt::kErgebnis) {
      edit->setReadOnly(true);
      edit->setFocusPolicy(Qt::NoFocus);
    } else {
      connect(edit, &QLineEdit::textEdited, this, &CBerechnungsblattDlg::Berechne);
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
  setWindowTitle(!m_eingabe.ueberschrift.isEmpty() ? m_eingabe.ueberschrift : Q(m_blatt.titel));
  for (const auto& [id, text] : kalmora::LeseRohdaten(m_blatt, m_eingabe.rohdaten)) m_zellen.at(id)->setText(Q(text));
  Berechne();
}

kalmora::BlattWerte CBerechnungsblattDlg::Eingaben() const {
  kalmora::BlattWerte werte;
  for (const kalmora::BlattZelle& z : m_blatt.zellen)
    if (z.art == kalmora::ZellArt::kEingabe) werte[z.id] = m_zellen.at(z.id)->text().toStdString();
  return werte;
}

void CBerechnungsblattDlg::Berechne() {
  for (const auto& [id, text] : kalmora::BerechneBlatt(m_blatt, Eingaben())) {
    const auto it = m_zellen.find(id);
    const kalmora::BlattZelle* zelle = m_blatt.Zelle(id);
    if (it != m_zellen.end() && zelle != nullptr && zelle->art == kalmora::ZellArt::kErgebnis)
      it->second->setText(Q(text));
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

}  // namespace kalmora
