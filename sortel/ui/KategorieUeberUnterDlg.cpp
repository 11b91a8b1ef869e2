/*
 * Lets the user pick a category from a list file in the system data folder and writes the choice
 * back into a cell value. The constructor only builds the widgets; the caller sets the value with
 * SetzeWert before exec. OnInitDialog fills the list, preselects the row that matches the stored
 * value and records that row in m_anfang. accept compares the selection with m_anfang and either
 * keeps the stored value or builds a new one. The base dialog treats the text before the first "|"
 * as the category and keeps field 1; CZwSiebeKategorieDlg reads another file and uses the whole
 * value.
 */
#include "sortel/ui/KategorieUeberUnterDlg.h"

#include <QVBoxLayout>

#include "common/Fields.h"
#include "sortel/Referenzdaten.h"
#include "sortel/ui/KategorieListBox.h"

namespace kalmora {

CKategorieUeberUnterDlg::CKategorieUeberUnterDlg(const std::filesystem::path& systemDaten, QWidget* parent)
    : CKalmoraDialog(parent), m_datei(kPraefixDatei), m_systemDaten(systemDaten) {
  setWindowTitle(QStringLiteral("Kategoriepräfix auswählen"));
  m_liste = new CKategorieListBox(this);
  m_liste->setObjectName(QStringLiteral("liste"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_liste);
  layout->addLayout(OkAbbrechenZeile());
  resize(360, 420);
}

bool CKategorieUeberUnterDlg::LadePraefixe(std::vector<std::string>& eintraege) const {
  return LadePraefixDatei(m_systemDaten / m_datei, eintraege);
}

void CKategorieUeberUnterDlg::OnInitDialog() {
  std::vector<std::string> eintraege;
  const bool gelesen = LadePraefixe(eintraege);
  // The leading empty row lets the user choose no category. In the prefix dialog, empty file
  // entries are skipped, so this row is the only empty one.
  m_liste->addItem(QString());
  for (const std::string& e : eintraege)
    if (m_ganzerWert || !e.empty()) m_liste->addItem(QString::fromStdString(e));
  if (gelesen) {
    // Only the category part is matched. A stored "B|12" searches for "B", which matches a row "b"
    // because case is ignored.
    const QString gesucht = QString::fromStdString(m_ganzerWert ? m_wert : GetField(m_wert, '|', 0));
    for (int i = 0; i < m_liste->count(); ++i)
      if (m_liste->item(i)->text().compare(gesucht, Qt::CaseInsensitive) == 0) {
        m_liste->setCurrentRow(i);
        break;
      }
  }
  // This is taken after the preselection: -1 when nothing matched or the file could not be read.
  m_anfang = GewaehlteZeile();
}

int CKategorieUeberUnterDlg::GewaehlteZeile() const {
  const auto gewaehlt = m_liste->selectedItems();
  return gewaehlt.isEmpty() ? -1 : m_liste->row(gewaehlt.first());
}

void CKategorieUeberUnterDlg::accept() {
  // A stored category the user left alone is kept, also one the file no longer lists.
  if (!m_wert.empty() && GewaehlteZeile() == m_anfang) {
    CKalmoraDialog::accept();
    return;
  }
  const auto gewaehlt = m_liste->selectedItems();
  if (m_ganzerWert) {
    m_wert = gewaehlt.isEmpty() ? std::string() : gewaehlt.first()->text().toStdString();
  } else {
    // The prefix dialog stays open without a selection, because a value without a category cannot
    // be built.
    if (gewaehlt.isEmpty()) return;
    // Field 1 of the old value is kept. A stored "A|17" with row "B" selected becomes "B|17".
    m_wert = gewaehlt.first()->text().toStdString() + "|" + GetField(m_wert, '|', 1);
  }
  CKalmoraDialog::accept();
}

CZwSiebeKategorieDlg::CZwSiebeKategorieDlg(const std::filesystem::path& systemDaten, QWidget* parent)
    : CKategorieUeberUnterDlg(systemDaten, parent) {
  setWindowTitle(QStringLiteral("Zwischensiebekategorie"));
  m_datei = kZwischensiebDatei;
  m_ganzerWert = true;
}

}  // namespace kalmora
