/*
 * Builds the read-only master-data page: one label and display field per entry that
 * BaueStammdatenAnzeige yields, plus buttons that open the editing dialogs. Each handler opens its
 * dialog on values read from the session's plant record. On OK it changes the record through
 * Speichere, which writes the plant file and reports a failed write. Handlers whose values appear
 * on the page then refresh the fields with Aktualisiere. Display fields are matched to the
 * record's entries by index only.
 */
#include "werk/stammdaten/ui/PP_0.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ListFile.h"
#include "common/ui/DialogMass.h"
#include "common/ui/Meldung.h"
#include "common/ui/NurLesen.h"
#include "common/ui/RunProcess.h"
#include "werk/basis/WerkDaten.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/stammdaten/Stammdaten.h"
#include "werk/stammdaten/WerkSpeichern.h"
#include "werk/stammdaten/ui/AenderDlg.h"
#include "werk/stammdaten/ui/AuftraggeberDlg.h"
#include "werk/stammdaten/ui/ProdGangDlg.h"
#include "werk/stammdaten/ui/PsvDlg.h"
#include "werk/stammdaten/ui/RCAnlageDlg.h"
#include "werk/stammdaten/ui/SchlagDlg.h"
#include "werk/stammdaten/ui/TexteDlg.h"
#include "werk/stammdaten/ui/VerteilerDlg.h"
#include "werk/stammdaten/ui/WerksadresseDlg.h"

namespace kalmora {

namespace {
// Short names for the plant record's key-value map and for reading one key of it through ValueOr.
const kalmora::KeyValueMap& Werte(const CWerkSitzung& s) { return s.WerkDaten().Werte(); }
std::string Wert(const CWerkSitzung& s, const char* key) { return kalmora::ValueOr(Werte(s), key); }
}  // namespace

CPP_0::CPP_0(CWerkSitzung& sitzung, QWidget* parent) : QWidget(parent), m_sitzung(sitzung) {
  auto* raster = new QGridLayout;
  raster->setColumnStretch(1, 1);
  // Called with an empty map only to get the labels and which fields are multi-line. Aktualisiere
  // fills the texts later by index, so the number and order of the entries must not depend on the
  // values.
  const std::vector<StammdatenFeld> felder = BaueStammdatenAnzeige({});
  for (std::size_t i = 0; i < felder.size(); ++i) {
    const int zeile = static_cast<int>(i);
    auto* label = new QLabel(QString::fromStdString(felder[i].beschriftung), this);
    QWidget* anzeige = nullptr;
    if (felder[i].mehrzeilig) {
      auto* edit = new QPlainTextEdit(this);
      MacheFeldNurLesend(edit);
      edit->setFixedHeight(DialogHoehe(*this, 46));
      anzeige = edit;
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else {
      auto* edit = new QLineEdit(this);
      MacheFeldNurLesend(edit);
      anzeige = edit;
    }
    anzeige->setObjectName(QStringLiteral("anzeige%1").arg(zeile));
    raster->addWidget(label, zeile, 0);
    raster->addWidget(anzeige, zeile, 1);
    m_anzeigen.push_back(anzeige);
  }
  // The client and the plant address are the last two rows; their "..." sit beside them.
  const int kunde = static_cast<int>(felder.size()) - 2;
  raster->addWidget(NeuerButton(QStringLiteral("..."), "auftraggeber", &CPP_0::OnAuftraggeber), kunde, 2, Qt::AlignTop);
  raster->addWidget(NeuerButton(QStringLiteral("..."), "werksadresse", &CPP_0::OnWerksadresse), kunde + 1, 2,
                    Qt::AlignTop);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(NeuerButton(QString::fromUtf8("ändern"), "aendern", &CPP_0::OnAendern));
  knoepfe->addWidget(
      NeuerButton(QStringLiteral("Materialdefinitionen"), "materialdefinitionen", &CPP_0::OnMaterialdefinitionen));
  knoepfe->addWidget(NeuerButton(QString::fromUtf8("Lagerstätte / Petr. Beurteilung"), "texte", &CPP_0::OnTexte));
  knoepfe->addWidget(NeuerButton(QStringLiteral("Verteiler"), "verteiler", &CPP_0::OnVerteiler));
  knoepfe->addStretch();
  // Kept from the old page but never shown; their dialogs stay reachable for the program.
  NeuerButton(QStringLiteral("Werk/Vorschrift-Daten"), "prodgang", &CPP_0::OnProdGang)->setEnabled(false);
  NeuerButton(QStringLiteral("RC-Anlageseite"), "rcanlage", &CPP_0::OnRCAnlage);
  NeuerButton(QStringLiteral("PSV-Werte"), "psv", &CPP_0::OnPsv);
  NeuerButton(QStringLiteral("Schlagversuchs-Werte"), "schlag", &CPP_0::OnSchlag);
  NeuerButton(QStringLiteral("RC-Produktionsgang"), "rcproduktion", nullptr);
  for (const char* verborgen : {"prodgang", "rcanlage", "psv", "schlag", "rcproduktion"}) Button(verborgen)->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(raster);
  layout->addSpacing(6);
  layout->addLayout(knoepfe);
  layout->addStretch();
}

QPushButton* CPP_0::NeuerButton(const QString& text, const char* objektName, void (CPP_0::*handler)()) {
  auto* knopf = new QPushButton(text, this);
  knopf->setObjectName(QString::fromLatin1(objektName));
  // Only the "..." buttons get the narrow fixed width.
  if (text == QStringLiteral("...")) knopf->setFixedWidth(DialogBreite(*knopf, 25));
  // Without autoDefault, Enter in a display field triggers none of these buttons.
  knopf->setAutoDefault(false);
  if (handler != nullptr) connect(knopf, &QPushButton::clicked, this, handler);
  return knopf;
}

QPushButton* CPP_0::Button(const char* objektName) const {
  // Direct children only, so buttons of a dialog opened with this page as its parent, such as its
  // "ok", are never returned.
  return findChild<QPushButton*>(QString::fromLatin1(objektName), Qt::FindDirectChildrenOnly);
}

QString CPP_0::AnzeigeText(const QWidget* anzeige) {
  if (auto* e = qobject_cast<const QLineEdit*>(anzeige)) return e->text();
  if (auto* t = qobject_cast<const QPlainTextEdit*>(anzeige)) return t->toPlainText();
  // Returns an empty string for any other kind of widget.
  return {};
}

void CPP_0::Aktualisiere() {
  const std::vector<StammdatenFeld> felder = BaueStammdatenAnzeige(Werte(m_sitzung));
  // Both sizes bound the loop, so any entry without a display field is left out.
  for (std::size_t i = 0; i < felder.size() && i < m_anzeigen.size(); ++i) {
    const QString text = QString::fromStdString(felder[i].text);
    if (auto* e = qobject_cast<QLineEdit*>(m_anzeigen[i])) {
      e->setText(text);
      // Moves the cursor back to the start, so a long text shows its beginning.
      e->setCursorPosition(0);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(m_anzeigen[i])) {
      t->setPlainText(text);
    }
  }
}

void CPP_0::Speichere(const std::function<void(CWerkDaten&)>& aendere) {
  // m_schreiber is nullptr unless a test has set one. A failed write is reported against this
  // page, while the change already made to the record stays.
  AendereUndSpeichereWerk(m_sitzung.WerkDaten(), aendere, m_schreiber,
                          [this](const kalmora::FileResult& r) { MeldeSchreibfehler(r, this); });
}

void CPP_0::OnAendern() {
  CAenderDlg dlg(LeseAenderAngaben(Werte(m_sitzung)), m_sitzung.ComboTexte(), this);
  if (dlg.exec() != QDialog::Accepted) return;
  const AenderAngaben angaben = dlg.Ergebnis();
  // The page shows the change even when the file could not take it: it stays in memory.
  Speichere([&angaben](CWerkDaten& w) { SchreibeAenderAngaben(angaben, w.Werte()); });
  Aktualisiere();
}

void CPP_0::OnAuftraggeber() {
  CAuftraggeberDlg dlg(m_sitzung, this);
  if (dlg.exec() != QDialog::Accepted) return;
  const std::string adresse = dlg.Ergebnis().adresse;
  // The chosen record goes into the record as it is, including the "{{CR}}" of a line break in the
  // name.
  Speichere([&adresse](CWerkDaten& w) { w.SetzeWert("AUFTRAGGEBERADRESSE", adresse); });
  Aktualisiere();
}

void CPP_0::OnWerksadresse() {
  CWerksadresseDlg dlg(Wert(m_sitzung, "WERKSADRESSE"), this);
  if (dlg.exec() != QDialog::Accepted) return;
  const std::string wert = dlg.Ergebnis().wert;
  Speichere([&wert](CWerkDaten& w) { w.SetzeWert("WERKSADRESSE", wert); });
  Aktualisiere();
}

void CPP_0::OnMaterialdefinitionen() {
  // The material program gets the plant id and the NAME value from the record in memory.
  m_materialprogrammStart(m_sitzung.WerkDaten().WerkId(), Wert(m_sitzung, "NAME"));
  // The material program may read the plant file: it gets what the workbook holds.
  Speichere({});
}

void CPP_0::OnTexte() {
  CTexteDlg::Texte texte;
  // Each dialog text is read from the key TextSchluessel gives for its index.
  for (int i = 0; i < kTexteAnzahl; ++i) texte[i] = Wert(m_sitzung, TextSchluessel(i).c_str());
  CTexteDlg dlg(texte, this);
  if (dlg.exec() != QDialog::Accepted) return;
  const CTexteDlg::Texte neu = dlg.Ergebnis();
  Speichere([&neu](CWerkDaten& w) {
    for (int i = 0; i < kTexteAnzahl; ++i) w.SetzeWert(TextSchluessel(i), neu[i]);
  });
}

void CPP_0::OnVerteiler() {
  CVerteilerDlg dlg({true, Wert(m_sitzung, "VERTEILER")}, this);
  // The result is read even after a cancel, but it is only applied when ok is true.
  const bool ok = dlg.exec() == QDialog::Accepted;
  const std::string wert = dlg.Ergebnis().wert;
  // The plant file is written after a cancel too.
  Speichere([ok, &wert](CWerkDaten& w) {
    if (ok) w.SetzeWert("VERTEILER", wert);
  });
}

void CPP_0::OnProdGang() {
  CProdGangDlg dlg(Wert(m_sitzung, "RC_PRODGANG"), this);
  if (dlg.exec() != QDialog::Accepted) return;
  const std::string wert = dlg.Ergebnis().wert;
  Speichere([&wert](CWerkDaten& w) { w.SetzeWert("RC_PRODGANG", wert); });
}

void CPP_0::OnRCAnlage() {
  // The RC dialog also gets the path of the list file in the data folder.
  CRCAnlageDlg dlg({Wert(m_sitzung, "RC_ANLAGE"), kalmora::ListFilePath(m_sitzung.DataFolder())}, this);
  if (dlg.exec() != QDialog::Accepted) return;
  const std::string wert = dlg.Ergebnis().wert;
  Speichere([&wert](CWerkDaten& w) { w.SetzeWert("RC_ANLAGE", wert); });
}

void CPP_0::OnPsv() {
  CPsvDlg dlg(Wert(m_sitzung, "POLIEREN"), this);
  if (dlg.exec() != QDialog::Accepted) return;
  const std::string wert = dlg.Ergebnis().wert;
  Speichere([&wert](CWerkDaten& w) { w.SetzeWert("POLIEREN", wert); });
}

void CPP_0::OnSchlag() {
  CSchlagDlg dlg(Wert(m_sitzung, "SCHLAGWERTE"), this);
  if (dlg.exec() != QDialog::Accepted) return;
  const std::string wert = dlg.Ergebnis().wert;
  Speichere([&wert](CWerkDaten& w) { w.SetzeWert("SCHLAGWERTE", wert); });
}

}  // namespace kalmora
