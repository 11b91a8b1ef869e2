/*
 * Lets the user pick a category or requirement for one test property and regulation, and builds
 * the stored requirement text from it. SetzeEingabe hands in the key, regulation, current value
 * and row title before the dialog opens. OnInitDialog loads the offer, fills the kind combo and
 * both lists, restores the current value and records the whole state in m_anfang. Signal handlers
 * link the combo, the lists and the check box: they refill, hide or clear lists and enable the
 * placeholder fields. accept compares against m_anfang, then validates the choice and builds the
 * value.
 */
#include "sortel/ui/KategorieDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/Fields.h"
#include "common/ui/Meldung.h"
#include "sortel/Anforderungsgrid.h"
#include "sortel/ui/KategorieListBox.h"

namespace kalmora {

namespace {

// Selects the first item whose text starts with anfang, ignoring case; without a match the
// selection is left as it is.
void WaehleBeginnend(CKategorieListBox* liste, const std::string& anfang) {
  const QString a = QString::fromStdString(anfang);
  for (int i = 0; i < liste->count(); ++i)
    if (liste->item(i)->text().startsWith(a, Qt::CaseInsensitive)) {
      liste->setCurrentRow(i);
      return;
    }
}

// Row of the first selected item, or -1 when nothing is selected.
int Auswahl(const CKategorieListBox* liste) {
  const auto gewaehlt = liste->selectedItems();
  return gewaehlt.isEmpty() ? -1 : liste->row(gewaehlt.first());
}

}  // namespace

CKategorieDlg::CKategorieDlg(const std::vector<std::string>& kategorieTexte,
                             const std::map<std::string, std::string>& arten, QWidget* parent)
    : CKalmoraDialog(parent), m_texte(kategorieTexte), m_artNamen(arten) {
  setWindowTitle(QStringLiteral("Kategorie oder Anforderung auswählen"));
  m_arten = new QComboBox(this);
  m_arten->setObjectName(QStringLiteral("arten"));
  m_schluessel = new QLabel(this);
  m_schluessel->setEnabled(false);
  m_kategorien = new CKategorieListBox(this);
  m_kategorien->setObjectName(QStringLiteral("kategorien"));
  m_anforderungen = new CKategorieListBox(this);
  m_anforderungen->setObjectName(QStringLiteral("anforderungen"));
  m_xxx = new QLineEdit(this);
  m_xxx->setObjectName(QStringLiteral("xxx"));
  m_yyy = new QLineEdit(this);
  m_yyy->setObjectName(QStringLiteral("yyy"));
  m_zzz = new QLineEdit(this);
  m_zzz->setObjectName(QStringLiteral("zzz"));
  m_nurErmitteln = new QCheckBox(QStringLiteral("nur Istwert ermitteln.     (keine Anforderung/Kategorie)"), this);
  m_nurErmitteln->setObjectName(QStringLiteral("nurErmitteln"));

  auto* oben = new QHBoxLayout;
  oben->addWidget(m_arten, 1);
  oben->addWidget(m_schluessel);
  auto* platz = new QHBoxLayout;
  for (auto [label, feld] : {std::pair{"XXX:", m_xxx}, std::pair{"YYY:", m_yyy}, std::pair{"ZZZ:", m_zzz}}) {
    platz->addWidget(new QLabel(QString::fromLatin1(label), this));
    platz->addWidget(feld);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(oben);
  layout->addWidget(new QLabel(QStringLiteral("Kategorie:"), this));
  layout->addWidget(m_kategorien, 2);
  layout->addWidget(new QLabel(QStringLiteral("Anforderung:"), this));
  layout->addWidget(m_anforderungen, 1);
  layout->addLayout(platz);
  layout->addWidget(m_nurErmitteln);
  layout->addLayout(OkAbbrechenZeile());
  resize(520, 520);

  // The two lists are exclusive.
  connect(m_kategorien, &QListWidget::itemSelectionChanged, this, [this] {
    // The other list is cleared only when this one has a selection. The clearing fires the other
    // list's handler, which finds nothing selected there and so does not clear back.
    if (Auswahl(m_kategorien) >= 0) m_anforderungen->clearSelection();
    AktualisierePlatzhalter();
  });
  connect(m_anforderungen, &QListWidget::itemSelectionChanged, this, [this] {
    if (Auswahl(m_anforderungen) >= 0) m_kategorien->clearSelection();
    AktualisierePlatzhalter();
  });
  // Another kind refills both lists, which drops their selections.
  connect(m_arten, &QComboBox::currentIndexChanged, this, [this] {
    FuelleListen();
    AktualisierePlatzhalter();
  });
  connect(m_nurErmitteln, &QCheckBox::toggled, this, [this] {
    ZeigeListen();
    AktualisierePlatzhalter();
  });
}

void CKategorieDlg::SetzeEingabe(const std::string& testSchluessel, const std::string& vorschriftId,
                                 const std::string& wert, const std::string& zeilenTitel) {
  m_testSchluessel = testSchluessel;
  m_vorschriftId = vorschriftId;
  m_wert = wert;
  m_zeilenTitel = zeilenTitel;
}

void CKategorieDlg::OnInitDialog() {
  if (!m_zeilenTitel.empty())
    setWindowTitle(
        QStringLiteral("Kategorie oder Anforderung auswählen für   \"%1\"").arg(QString::fromStdString(m_zeilenTitel)));
  m_schluessel->setText(QString::fromStdString(m_testSchluessel));
  m_angebot = LiesKategorieTexte(m_texte, m_testSchluessel);
  // The combo's signals stay blocked until this method ends, so neither adding items nor setting
  // the index refills the lists; FuelleListen is called explicitly below instead.
  const QSignalBlocker sperre(m_arten);
  for (const std::string& art : m_angebot.arten) {
    const auto name = m_artNamen.find(art);
    // The item text shows the kind and, when known, its name. The bare kind is the item data that
    // FuelleListen and accept read.
    const std::string text = name == m_artNamen.end() ? art : art + "    " + name->second;
    m_arten->addItem(QString::fromStdString(text), QString::fromStdString(art));
  }
  // Without kinds, a single blank, disabled item still provides an index 0 with empty data.
  if (m_angebot.arten.empty()) {
    m_arten->addItem(QString(), QString());
    m_arten->setEnabled(false);
  }
  m_arten->setCurrentIndex(0);
  if (!m_wert.empty()) {
    const KategorieWiederwahl w = LiesAnforderung(m_wert);
    // The first kind whose text starts with the parsed kind, ignoring case, is chosen; without a
    // match index 0 stays.
    for (int i = 0; i < m_arten->count(); ++i)
      if (m_arten->itemText(i).startsWith(QString::fromStdString(w.art), Qt::CaseInsensitive)) {
        m_arten->setCurrentIndex(i);
        break;
      }
    FuelleListen();
    // Both lists are searched while the exclusivity handlers are live, so a match in the
    // requirements list, selected second, clears one in the categories list.
    WaehleBeginnend(m_kategorien, w.eintrag);
    WaehleBeginnend(m_anforderungen, w.eintrag);
    // A value built from a template restores the placeholder texts and then selects the template's
    // entry.
    if (!w.vorlage.empty()) {
      m_xxx->setText(QString::fromStdString(w.platzhalter.xxx));
      m_yyy->setText(QString::fromStdString(w.platzhalter.yyy));
      m_zzz->setText(QString::fromStdString(w.platzhalter.zzz));
      WaehleBeginnend(m_kategorien, w.vorlage);
      WaehleBeginnend(m_anforderungen, w.vorlage);
    }
    m_nurErmitteln->setChecked(w.nurErmitteln);
  } else {
    FuelleListen();
  }
  ZeigeListen();
  AktualisierePlatzhalter();
  // Taken last, after every restore step, so "unchanged" means equal to what the user saw on
  // opening.
  m_anfang = Zustand();
}

QStringList CKategorieDlg::Zustand() const {
  // Two states compare equal only when the kind index, both selections, all three placeholder
  // texts and the check box match.
  return {QString::number(m_arten->currentIndex()),
          QString::number(Auswahl(m_kategorien)),
          QString::number(Auswahl(m_anforderungen)),
          m_xxx->text(),
          m_yyy->text(),
          m_zzz->text(),
          QString::number(m_nurErmitteln->isChecked())};
}

void CKategorieDlg::FuelleListen() {
  const std::string art = m_arten->currentData().toString().toStdString();
  m_kategorien->clear();
  m_anforderungen->clear();
  for (const std::string& t : KategorieListe(m_angebot, m_testSchluessel, art))
    m_kategorien->addItem(QString::fromStdString(t));
  for (const std::string& t : AnforderungsListe(m_angebot, m_testSchluessel, art))
    m_anforderungen->addItem(QString::fromStdString(t));
}

void CKategorieDlg::ZeigeListen() {
  m_kategorien->setVisible(!m_nurErmitteln->isChecked());
  m_anforderungen->setVisible(!m_nurErmitteln->isChecked());
}

// A placeholder field is enabled only when the selected entry contains its marker: an entry with
// "XXX" but no "YYY" enables just the first field. With nothing selected, all three are disabled.
void CKategorieDlg::AktualisierePlatzhalter() {
  QString text;
  if (Auswahl(m_kategorien) >= 0)
    text = m_kategorien->selectedItems().first()->text();
  else if (Auswahl(m_anforderungen) >= 0)
    text = m_anforderungen->selectedItems().first()->text();
  m_xxx->setEnabled(text.contains(QStringLiteral("XXX")));
  m_yyy->setEnabled(text.contains(QStringLiteral("YYY")));
  m_zzz->setEnabled(text.contains(QStringLiteral("ZZZ")));
}

void CKategorieDlg::accept() {
  // A stored requirement the user left alone is kept as it is, also one the lists or the check
  // of the placeholders would not give again.
  if (!m_wert.empty() && Zustand() == m_anfang) {
    CKalmoraDialog::accept();
    return;
  }
  // Determining only the actual value replaces any choice with kNurErmitteln.
  if (m_nurErmitteln->isChecked()) {
    m_wert = std::string(kNurErmitteln);
    CKalmoraDialog::accept();
    return;
  }
  KategorieWahl wahl;
  wahl.art = m_arten->currentData().toString().toStdString();
  wahl.platzhalter = {m_xxx->text().toStdString(), m_yyy->text().toStdString(), m_zzz->text().toStdString()};
  // Only a selection past the first row of a list counts as a choice; otherwise the value is
  // cleared and the dialog closes.
  if (Auswahl(m_kategorien) > 0) {
    wahl.kategorie = true;
    wahl.eintrag = m_kategorien->selectedItems().first()->text().toStdString();
  } else if (Auswahl(m_anforderungen) > 0) {
    wahl.kategorie = false;
    wahl.eintrag = m_anforderungen->selectedItems().first()->text().toStdString();
  } else {
    m_wert.clear();
    CKalmoraDialog::accept();
    return;
  }
  // A placeholder error shows a warning and keeps the dialog open.
  if (const std::string fehler = PruefePlatzhalterBedingung(m_testSchluessel, wahl.eintrag, wahl.platzhalter);
      !fehler.empty()) {
    ZeigeMeldung({QString::fromStdString(fehler), QStringLiteral("Platzhalter"), QMessageBox::Warning, QMessageBox::Ok,
                  QMessageBox::NoButton, this});
    return;
  }
  std::string wert;
  // BaueAnforderung writes only into the local wert, so m_wert changes only once building
  // succeeds; on failure the dialog stays open.
  if (!BaueAnforderung(m_texte, m_testSchluessel, m_vorschriftId, wahl, wert)) {
    ZeigeMeldung({QStringLiteral("Für mind. einen der Platzhalter XXX, YYY und ZZZ fehlt noch eine Wertangabe!"),
                  QStringLiteral("Platzhalter"), QMessageBox::Critical, QMessageBox::Ok, QMessageBox::NoButton,
                  nullptr});
    return;
  }
  m_wert = wert;
  CKalmoraDialog::accept();
}

}  // namespace kalmora
