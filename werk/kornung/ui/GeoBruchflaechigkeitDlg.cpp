#include "werk/kornung/ui/GeoBruchflaechigkeitDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "common/Fields.h"
#include "common/ui/DialogMass.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/kornung/ui/GeoBBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoFelder.h"

namespace kalmora {

CGeo_BruchflaechigkeitDlg::CGeo_BruchflaechigkeitDlg(bool nurLesen, GeoDialogDaten daten, CComboTextStore* comboTexte,
                                                     QWidget* parent)
    : CDialogLabNr(nurLesen, GeoPruefNummer(HubKnopf::Bruchflaechigkeit), daten.hubTitel, parent),
      m_daten(std::move(daten)),
      m_comboTexte(comboTexte) {
  m_roh1 = m_daten.Text("BRUCHFLAECHIGKEIT_B1");
  m_roh2 = m_daten.Text("BRUCHFLAECHIGKEIT_B2");
  auto* gitter = new QGridLayout;
  const char* const kTexte[] = {
      "Vollständig gebrochen (gebr. Oberfläche > 90 [M.-%] ):",
      "Teilweise gebrochen (gebr. Oberfläche 50 - 90 [M.-%] ):", "Sonstige (gebr. Oberfläche 10 - 50 [M.-%]) :",
      "Vollständig gerundet (gebr. Oberfläche < 10 [M.-%] ):", "Summe vollst. + teilw."};
  for (int i = 0; i < 5; ++i) {
    // The rounded-grains share and the sum are computed.
    QLineEdit* feld = GeoZahlFeld(this, i < 3, 60);
    feld->setObjectName(QStringLiteral("anteil%1").arg(i));
    m_felder[static_cast<std::size_t>(i)] = feld;
    gitter->addWidget(new QLabel(QString::fromUtf8(kTexte[i]), this), i, 0);
    gitter->addWidget(feld, i, 1);
    connect(feld, &QLineEdit::editingFinished, this, &CGeo_BruchflaechigkeitDlg::Neuberechnung);
  }
  m_eineKlasse = new QCheckBox(QStringLiteral("Berechnen einer Kornklasse"), this);
  m_mehrereKlassen = new QCheckBox(QStringLiteral("Berechnen mit mehreren Kornkl."), this);
  m_eineKlasse->setObjectName(QStringLiteral("eineKlasse"));
  m_mehrereKlassen->setObjectName(QStringLiteral("mehrereKlassen"));
  m_knopf1 = new QPushButton(QStringLiteral("..."), this);
  m_knopf2 = new QPushButton(QStringLiteral("..."), this);
  m_knopf1->setObjectName(QStringLiteral("rechnen1"));
  m_knopf2->setObjectName(QStringLiteral("rechnen2"));
  for (QPushButton* k : {m_knopf1, m_knopf2}) k->setAutoDefault(false);
  gitter->addWidget(m_eineKlasse, 0, 2);
  gitter->addWidget(m_knopf1, 0, 3);
  gitter->addWidget(m_mehrereKlassen, 1, 2);
  gitter->addWidget(m_knopf2, 1, 3);
  gitter->setColumnStretch(4, 1);
  // The two ways of calculating exclude each other.
  connect(m_eineKlasse, &QCheckBox::clicked, this, [this](bool an) {
    if (an) m_mehrereKlassen->setChecked(false);
    Zustand();
  });
  connect(m_mehrereKlassen, &QCheckBox::clicked, this, [this](bool an) {
    if (an) m_eineKlasse->setChecked(false);
    Zustand();
  });
  connect(m_knopf1, &QPushButton::clicked, this, [this] { Berechne(1); });
  connect(m_knopf2, &QPushButton::clicked, this, [this] { Berechne(2); });

  m_sollListe = new CSollListCtrl_eineAnford(this);
  m_sollListe->setObjectName(QStringLiteral("sollListe"));
  m_hinweis = new CZahlHinweis(this);
  for (int i = 0; i < 3; ++i) m_hinweis->Beobachte(m_felder[static_cast<std::size_t>(i)]);
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(gitter);
  spalte->addWidget(m_hinweis);
  spalte->addWidget(m_sollListe, 1);
  spalte->addLayout(OkAbbrechenZeile());
  m_okKnopf = findChild<QPushButton*>(QStringLiteral("ok"));
  resize(DialogGroesse(*this, QSize(640, 360)));
}

void CGeo_BruchflaechigkeitDlg::OnInitDialog() {
  const BruchAnteile gespeichert = LeseBruchSatz(m_daten.Text("BRUCHFLAECHIGKEIT"));
  Zeige(gespeichert);
  m_eineKlasse->setChecked(m_daten.Flag("BRUCHFLAECHIGKEIT_B1_BOOL"));
  m_mehrereKlassen->setChecked(!m_eineKlasse->isChecked() && m_daten.Flag("BRUCHFLAECHIGKEIT_B2_BOOL"));
  // Shares the sheet computed count unrounded again, as when they were taken from it.
  m_genauText = {gespeichert.vollstaendig, gespeichert.teilweise, gespeichert.sonstige};
  if (m_eineKlasse->isChecked()) m_genau = BruchGenau(m_roh1, 1, m_genauText);
  if (m_mehrereKlassen->isChecked()) m_genau = BruchGenau(m_roh2, 2, m_genauText);
  CDialogLabNr::OnInitDialog();
  m_sollListe->ErzeugeSpalten();
  if (m_daten.vorschriften != nullptr) m_sollListe->FuelleVorschriften(*m_daten.vorschriften);
  m_sollListe->SetzeMaterial(m_daten.material);
  m_sollListe->SetzeAnforderung("BRUCHFLAECHIGKEIT_KAT", GeoPruefNummer(HubKnopf::Bruchflaechigkeit));
  Neuberechnung();
  Zustand();
}

BruchAnteile CGeo_BruchflaechigkeitDlg::Lese() const {
  BruchAnteile a;
  a.vollstaendig = m_felder[0]->text().toStdString();
  a.teilweise = m_felder[1]->text().toStdString();
  a.sonstige = m_felder[2]->text().toStdString();
  a.gerundet = m_felder[3]->text().toStdString();
  a.summe = m_felder[4]->text().toStdString();
  for (std::size_t i = 0; i < 3; ++i)
    if (m_felder[i]->text().toStdString() == m_genauText[i]) a.genau[i] = m_genau[i];
  return a;
}

void CGeo_BruchflaechigkeitDlg::Zeige(const BruchAnteile& a) {
  const std::string* const werte[] = {&a.vollstaendig, &a.teilweise, &a.sonstige, &a.gerundet, &a.summe};
  for (std::size_t i = 0; i < 5; ++i) m_felder[i]->setText(GeoText(*werte[i]));
  // An impossible share is marked where it was typed; shares too large together in all three.
  std::vector<std::pair<QLineEdit*, QString>> unmoeglich;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!a.unmoeglich[i].empty()) unmoeglich.emplace_back(m_felder[i], GeoText(a.unmoeglich[i]));
    if (!a.zusammen.empty()) unmoeglich.emplace_back(m_felder[i], GeoText(a.zusammen));
  }
  m_hinweis->SetzeUnmoeglich(std::move(unmoeglich));
  m_hinweis->Aktualisiere();
}

void CGeo_BruchflaechigkeitDlg::Neuberechnung() {
  BruchAnteile a = Lese();
  BerechneBruchAnteile(a);
  Zeige(a);
  m_sollListe->Auswerten(BruchIstwert(a));
}

void CGeo_BruchflaechigkeitDlg::Zustand() {
  const bool eine = m_eineKlasse->isChecked();
  const bool mehrere = m_mehrereKlassen->isChecked();
  m_knopf1->setEnabled(eine);
  m_knopf2->setEnabled(mehrere);
  for (int i = 0; i < 3; ++i) m_felder[static_cast<std::size_t>(i)]->setReadOnly(eine || mehrere);
}

void CGeo_BruchflaechigkeitDlg::Berechne(int modus) {
  std::string& roh = modus == 1 ? m_roh1 : m_roh2;
  CGeo_b_BruchflaechigkeitDlg blatt(modus, roh, m_comboTexte, this);
  if (blatt.exec() != QDialog::Accepted) return;
  roh = blatt.Rohdaten();
  for (std::size_t i = 0; i < 3; ++i) {
    m_genauText[i] = GetField(blatt.Ergebnis(), '|', static_cast<int>(i));
    m_genau[i] = blatt.Genau()[i];
    m_felder[i]->setText(GeoText(m_genauText[i]));
  }
  Neuberechnung();
}

void CGeo_BruchflaechigkeitDlg::accept() {
  BruchAnteile a = Lese();
  BerechneBruchAnteile(a);
  Zeige(a);
  const std::string satz = BaueBruchSatz(a);
  m_daten.texte["BRUCHFLAECHIGKEIT"] = satz;
  m_daten.texte["BRUCHFLAECHIGKEIT_B1"] = m_roh1;
  m_daten.texte["BRUCHFLAECHIGKEIT_B2"] = m_roh2;
  m_daten.flags["BRUCHFLAECHIGKEIT_B1_BOOL"] = m_eineKlasse->isChecked();
  m_daten.flags["BRUCHFLAECHIGKEIT_B2_BOOL"] = m_mehrereKlassen->isChecked();
  m_daten.ergebnisListe = m_sollListe->ErzeugeErgebnisListe(satz);
  m_daten.status = BruchStatus(a, m_sollListe->ErmittleGesamtStatus());
  CDialogLabNr::accept();
}

}  // namespace kalmora
