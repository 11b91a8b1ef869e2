#include "werk/kornung/ui/GeoFliesskoeffDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "common/ui/DialogMass.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/kornung/ui/GeoFelder.h"

namespace kalmora {

namespace {

QLineEdit* Feld(QWidget* parent, const QString& name, bool eingabe) {
  QLineEdit* feld = GeoZahlFeld(parent, eingabe, 60);
  feld->setObjectName(name);
  return feld;
}

}  // namespace

CGeo_FliesskoeffDlg::CGeo_FliesskoeffDlg(bool nurLesen, GeoDialogDaten daten, QWidget* parent)
    : CDialogLabNr(nurLesen, GeoPruefNummer(HubKnopf::Fliesskoeffizient), daten.hubTitel, parent),
      m_daten(std::move(daten)) {
  auto* gitter = new QGridLayout;
  const auto Zeile = [&](int zeile, const QString& text, QLineEdit* feld) {
    gitter->addWidget(new QLabel(text, this), zeile, 0);
    gitter->addWidget(feld, zeile, 1);
  };
  m_referenzsand = Feld(this, QStringLiteral("referenzsand"), false);
  m_ecse = Feld(this, QStringLiteral("ecse"), true);
  m_ecs = Feld(this, QStringLiteral("ecs"), false);
  m_rohdichte = Feld(this, QStringLiteral("rohdichte"), true);
  Zeile(0, QString::fromUtf8("Fließzeit Referenzsand [s]:"), m_referenzsand);
  Zeile(1, QString::fromUtf8("Fließzeit der Referenzmessprobe E<sub>cse</sub> [s]:"), m_ecse);
  Zeile(2, QString::fromUtf8("Fließkoeffizient E<sub>cs</sub> [s]:"), m_ecs);
  Zeile(3, QString::fromUtf8("Rohdichte ρ<sub>p</sub> [Mg/m³]:"), m_rohdichte);
  for (QLabel* label : findChildren<QLabel*>()) label->setTextFormat(Qt::RichText);
  gitter->addWidget(new QLabel(QStringLiteral("Eingabewerte [s]:"), this), 4, 0);
  gitter->addWidget(new QLabel(QStringLiteral("Einzelwerte [s]:"), this), 5, 0);
  auto* reihe1 = new QHBoxLayout;
  auto* reihe2 = new QHBoxLayout;
  for (int i = 0; i < 5; ++i) {
    m_gemessen[static_cast<std::size_t>(i)] = Feld(this, QStringLiteral("gemessen%1").arg(i + 1), true);
    m_korrigiert[static_cast<std::size_t>(i)] = Feld(this, QStringLiteral("korrigiert%1").arg(i + 1), false);
    reihe1->addWidget(m_gemessen[static_cast<std::size_t>(i)]);
    reihe2->addWidget(m_korrigiert[static_cast<std::size_t>(i)]);
    connect(m_gemessen[static_cast<std::size_t>(i)], &QLineEdit::editingFinished, this,
            &CGeo_FliesskoeffDlg::Neuberechnung);
  }
  reihe1->addStretch();
  reihe2->addStretch();
  gitter->addLayout(reihe1, 4, 1, 1, 2);
  gitter->addLayout(reihe2, 5, 1, 1, 2);
  gitter->setColumnStretch(2, 1);
  connect(m_ecse, &QLineEdit::editingFinished, this, &CGeo_FliesskoeffDlg::Neuberechnung);
  connect(m_rohdichte, &QLineEdit::editingFinished, this, &CGeo_FliesskoeffDlg::Neuberechnung);

  m_sollListe = new CSollListCtrl_eineAnford(this);
  m_sollListe->setObjectName(QStringLiteral("sollListe"));
  m_hinweis = new CZahlHinweis(this);
  m_hinweis->Beobachte(m_ecse);
  m_hinweis->Beobachte(m_rohdichte);
  for (QLineEdit* feld : m_gemessen) m_hinweis->Beobachte(feld);
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(gitter);
  spalte->addWidget(m_hinweis);
  spalte->addWidget(new QLabel(QStringLiteral("Sollwerte:"), this));
  spalte->addWidget(m_sollListe, 1);
  spalte->addLayout(OkAbbrechenZeile());
  m_okKnopf = findChild<QPushButton*>(QStringLiteral("ok"));
  resize(DialogGroesse(*this, QSize(600, 380)));
}

void CGeo_FliesskoeffDlg::OnInitDialog() {
  m_werte = LeseFliesskoeffizientSatz(m_daten.Text("FLIESSKOEFFIZIENT"));
  m_sollListe->ErzeugeSpalten();
  if (m_daten.vorschriften != nullptr) m_sollListe->FuelleVorschriften(*m_daten.vorschriften);
  m_sollListe->SetzeMaterial(m_daten.material);
  m_sollListe->SetzeAnforderung("FLIESSKOEFFIZIENT_KAT", GeoPruefNummer(HubKnopf::Fliesskoeffizient));
  BerechneFliesskoeffizient(m_werte);
  Zeige();
  m_sollListe->Auswerten(m_werte.ecs);
  CDialogLabNr::OnInitDialog();
}

void CGeo_FliesskoeffDlg::Lese() {
  for (std::size_t i = 0; i < 5; ++i) m_werte.gemessen[i] = m_gemessen[i]->text().toStdString();
  m_werte.ecse = m_ecse->text().toStdString();
  m_werte.rohdichte = m_rohdichte->text().toStdString();
}

void CGeo_FliesskoeffDlg::Zeige() {
  for (std::size_t i = 0; i < 5; ++i) {
    m_gemessen[i]->setText(GeoText(m_werte.gemessen[i]));
    m_korrigiert[i]->setText(GeoText(m_werte.korrigiert[i]));
  }
  m_referenzsand->setText(GeoText(m_werte.referenzsand));
  m_ecse->setText(GeoText(m_werte.ecse));
  m_ecs->setText(GeoText(m_werte.ecs));
  m_rohdichte->setText(GeoText(m_werte.rohdichte));
  // An impossible corrected time comes from its measured time and Ecse.
  std::vector<std::pair<QLineEdit*, QString>> unmoeglich;
  if (!m_werte.ecseUnmoeglich.empty()) unmoeglich.emplace_back(m_ecse, GeoText(m_werte.ecseUnmoeglich));
  if (!m_werte.rohdichteUnmoeglich.empty()) unmoeglich.emplace_back(m_rohdichte, GeoText(m_werte.rohdichteUnmoeglich));
  for (std::size_t i = 0; i < 5; ++i) {
    if (!m_werte.gemessenUnmoeglich[i].empty())
      unmoeglich.emplace_back(m_gemessen[i], GeoText(m_werte.gemessenUnmoeglich[i]));
    if (!m_werte.korrigiertUnmoeglich[i].empty()) {
      unmoeglich.emplace_back(m_gemessen[i], GeoText(m_werte.korrigiertUnmoeglich[i]));
      unmoeglich.emplace_back(m_ecse, GeoText(m_werte.korrigiertUnmoeglich[i]));
    }
  }
  m_hinweis->SetzeUnmoeglich(std::move(unmoeglich));
  m_hinweis->Aktualisiere();
}

void CGeo_FliesskoeffDlg::Neuberechnung() {
  Lese();
  BerechneFliesskoeffizient(m_werte);
  Zeige();
  m_sollListe->Auswerten(m_werte.ecs);
}

void CGeo_FliesskoeffDlg::accept() {
  // The values as last computed; a field left without leaving it counts too.
  Neuberechnung();
  const std::string satz = BaueFliesskoeffizientSatz(m_werte);
  m_daten.texte["FLIESSKOEFFIZIENT"] = satz;
  m_daten.ergebnisListe = m_sollListe->ErzeugeErgebnisListe(satz);
  m_daten.status = m_sollListe->ErmittleGesamtStatus();
  CDialogLabNr::accept();
}

}  // namespace kalmora
