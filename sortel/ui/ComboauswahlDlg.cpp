/*
 * A dialog for editing one stored value string: for the key "STOFFL_ZUSAMMENSETZUNG" it offers a
 * list of requirement types, and for every ARS constituent it has a row with a label, a picker
 * button and the chosen category. SetzeEingabe must supply the value, title, key and regulation
 * before OnInitDialog reads them. Each picker button opens a CKategorieDlg on the matching brace
 * group of the value and writes the result back into that group. On OK, accept keeps the value as
 * it was, clears it, or writes the chosen type into it.
 */
#include "sortel/ui/ComboauswahlDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Fields.h"
#include "common/ui/MultiStatic.h"
#include "sortel/Anforderungseingabe.h"
#include "sortel/ui/KategorieDlg.h"

namespace kalmora {

// m_texte and m_arten are bound as references, so the caller's vector and map must outlive the
// dialog.
CComboauswahlDlg::CComboauswahlDlg(const std::vector<std::string>& kategorieTexte,
                                   const std::map<std::string, std::string>& arten, QWidget* parent)
    : CKalmoraDialog(parent), m_texte(kategorieTexte), m_arten(arten) {
  auto* kopf = new QLineEdit(this);
  kopf->setReadOnly(true);
  kopf->setObjectName(QStringLiteral("kopf"));
  m_typ = new QComboBox(this);
  m_typ->setObjectName(QStringLiteral("typ"));
  auto* raster = new QGridLayout;
  // Row i belongs to brace group i + 1 of the value, so row 0 edits the first "{...}" group.
  for (int i = 0; i < static_cast<int>(ArsBestandteile().size()); ++i) {
    auto* label = new QLabel(this);
    auto* knopf = new QPushButton(QStringLiteral("Kategorien auswählen"), this);
    knopf->setObjectName(QStringLiteral("bestandteil%1").arg(i));
    knopf->setAutoDefault(false);
    auto* kategorie = new CMultiStatic(this);
    raster->addWidget(label, i, 0);
    raster->addWidget(knopf, i, 1);
    raster->addWidget(kategorie, i, 2);
    m_labels.push_back(label);
    m_knoepfe.push_back(knopf);
    m_kategorien.push_back(kategorie);
    connect(knopf, &QPushButton::clicked, this, [this, i] { WaehleBestandteil(i); });
  }
  raster->setColumnMinimumWidth(2, 160);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(kopf);
  layout->addWidget(m_typ);
  layout->addLayout(raster);
  layout->addLayout(OkAbbrechenZeile());
  connect(m_typ, &QComboBox::currentIndexChanged, this, [this] { Aktualisiere(); });
}

void CComboauswahlDlg::SetzeEingabe(const std::string& wert, const std::string& zeilenTitel,
                                    const std::string& schluessel, const std::string& vorschriftId) {
  m_wert = wert;
  m_zeilenTitel = zeilenTitel;
  m_schluessel = schluessel;
  m_vorschriftId = vorschriftId;
}

void CComboauswahlDlg::OnInitDialog() {
  setWindowTitle(QString::fromStdString(m_zeilenTitel));
  // Blocking the signals keeps currentIndexChanged from calling Aktualisiere while the list is
  // being filled; it is called once explicitly afterwards.
  const QSignalBlocker sperre(m_typ);
  if (m_schluessel == "STOFFL_ZUSAMMENSETZUNG") {
    findChild<QLineEdit*>(QStringLiteral("kopf"))->setText(QStringLiteral("Anforderungstyp auswählen:"));
    // The empty first item takes index 0, so the type indices line up with the list positions; a
    // type index of 0 becomes -1, which shows no selection.
    m_typ->addItem(QString());
    for (const std::string& t : Anforderungstypen()) m_typ->addItem(QString::fromStdString(t));
    const int typ = AnforderungstypIndex(m_wert);
    m_typ->setCurrentIndex(typ == 0 ? -1 : typ);
  } else {
    m_typ->addItem(QString());
    m_typ->setCurrentIndex(-1);
  }
  Aktualisiere();
  // This is the baseline that accept compares against, recorded after the first refresh.
  m_anfangTyp = m_typ->currentIndex();
  m_anfangWert = m_wert;
}

void CComboauswahlDlg::Aktualisiere() {
  // The rows react only when the current index equals kArsTyp; for any other choice the labels and
  // categories are blanked and the buttons are disabled.
  const bool ars = m_typ->currentIndex() == kArsTyp;
  for (std::size_t i = 0; i < m_knoepfe.size(); ++i) {
    m_knoepfe[i]->setEnabled(ars);
    m_labels[i]->setText(ars ? QString::fromUtf8(ArsBestandteile()[i].label) : QString());
    const std::string gruppe = GetBracketGroup(m_wert, '{', '}', static_cast<int>(i) + 1);
    // The category shown is field 2 of the group, with '|' as the separator.
    m_kategorien[i]->setText(ars ? QString::fromStdString(GetField(gruppe, '|', 2)) : QString());
  }
}

void CComboauswahlDlg::WaehleBestandteil(int i) {
  CKategorieDlg dlg(m_texte, m_arten, this);
  dlg.SetzeEingabe(ArsBestandteile()[static_cast<std::size_t>(i)].testSchluessel, m_vorschriftId,
                   GetBracketGroup(m_wert, '{', '}', i + 1), ArsBestandteile()[static_cast<std::size_t>(i)].label);
  // If the picker is cancelled, m_wert is left untouched.
  if (dlg.exec() != QDialog::Accepted) return;
  SetBracketGroup(m_wert, '{', '}', i + 1, dlg.Wert());
  Aktualisiere();
}

void CComboauswahlDlg::accept() {
  // A stored value the user left alone is kept, also one the list of types does not offer.
  if (m_typ->currentIndex() == m_anfangTyp && m_wert == m_anfangWert) {
    CKalmoraDialog::accept();
    return;
  }
  // After a change, any key other than the composition loses its value entirely.
  if (m_schluessel != "STOFFL_ZUSAMMENSETZUNG")
    m_wert.clear();
  else
    m_wert = SchreibeAnforderungstyp(m_wert, m_typ->currentText().toStdString());
  CKalmoraDialog::accept();
}

}  // namespace kalmora
