#include "werk/kornung/ui/GeoStofflZusammensetzungDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "common/ui/DialogMass.h"
#include "common/ui/Label.h"
#include "common/ui/MultiStatic.h"
#include "common/ui/NurLesen.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/kornung/ui/GeoFelder.h"

namespace kalmora {

namespace {

QLineEdit* Feld(QWidget* parent, int breite, bool eingabe) {
  auto* feld = new QLineEdit(parent);
  feld->setMinimumWidth(DialogBreite(*parent, breite));
  if (!eingabe) MacheFeldNurLesend(feld);
  return feld;
}

}  // namespace

CGeo_StofflZusammensetzungDlg::CGeo_StofflZusammensetzungDlg(bool nurLesen, GeoDialogDaten daten, QWidget* parent)
    : CDialogLabNr(nurLesen, GeoPruefNummer(HubKnopf::StofflZusammensetzung), daten.hubTitel, parent),
      m_daten(std::move(daten)) {
  auto* kopf = new QGridLayout;
  m_vorschrift = Feld(this, 360, false);
  m_vorschrift->setObjectName(QStringLiteral("vorschrift"));
  m_typ = Feld(this, 360, false);
  m_typ->setObjectName(QStringLiteral("typ"));
  kopf->addWidget(new QLabel(QStringLiteral("Vorschrift:"), this), 0, 0);
  kopf->addWidget(m_vorschrift, 0, 1);
  kopf->addWidget(new QLabel(QStringLiteral("Anforderungs Typ:"), this), 1, 0);
  kopf->addWidget(m_typ, 1, 1);

  auto* gitter = new QGridLayout;
  const char* const kKoepfe[] = {"Material",           "Masse\n[g]",         "Anteil in\nMassen-%",
                                 "Sollwert\nMassen-%", "Istwert\nKategorie", ""};
  for (int s = 0; s < 6; ++s) gitter->addWidget(new QLabel(QString::fromUtf8(kKoepfe[s]), this), 0, s, Qt::AlignCenter);
  for (int r = 0; r < kStofflZeilen; ++r) {
    Zeile& z = m_zeilen[static_cast<std::size_t>(r)];
    z.name = Feld(this, 170, true);
    z.masse = Feld(this, 55, true);
    z.anteil = Feld(this, 55, false);
    z.name->setObjectName(QStringLiteral("name%1").arg(r));
    z.masse->setObjectName(QStringLiteral("masse%1").arg(r));
    z.anteil->setObjectName(QStringLiteral("anteil%1").arg(r));
    z.masse->setAlignment(Qt::AlignRight);
    z.anteil->setAlignment(Qt::AlignRight);
    z.soll = new CMultiStatic(this);
    z.kategorie = new CMultiStatic(this);
    z.soll->setMinimumWidth(DialogBreite(*this, 70));
    z.kategorie->setMinimumWidth(DialogBreite(*this, 70));
    z.marke = new CLabel(this);
    z.marke->setObjectName(QStringLiteral("marke%1").arg(r));
    z.marke->setFixedSize(DialogBreite(*this, 12), DialogBreite(*this, 12));
    gitter->addWidget(z.name, r + 1, 0);
    gitter->addWidget(z.masse, r + 1, 1);
    gitter->addWidget(z.anteil, r + 1, 2);
    gitter->addWidget(z.soll, r + 1, 3);
    gitter->addWidget(z.kategorie, r + 1, 4);
    gitter->addWidget(z.marke, r + 1, 5);
    connect(z.masse, &QLineEdit::editingFinished, this, &CGeo_StofflZusammensetzungDlg::Neuberechnung);
  }
  // The floating particles are a volume per mass.
  gitter->addWidget(new QLabel(QString::fromUtf8("[cm³]  [cm³/kg]"), this), kStofflZeilen + 1, 1, 1, 2,
                    Qt::AlignCenter);
  m_summeMasse = Feld(this, 55, false);
  m_summeAnteil = Feld(this, 55, false);
  m_summeMasse->setObjectName(QStringLiteral("summeMasse"));
  m_summeAnteil->setObjectName(QStringLiteral("summeAnteil"));
  gitter->addWidget(new QLabel(QStringLiteral("Summe:"), this), kStofflZeilen + 2, 0, Qt::AlignRight);
  gitter->addWidget(m_summeMasse, kStofflZeilen + 2, 1);
  gitter->addWidget(m_summeAnteil, kStofflZeilen + 2, 2);

  m_hinweis = new CZahlHinweis(this);
  for (const Zeile& z : m_zeilen) m_hinweis->Beobachte(z.masse);
  m_hinweisText = new QLabel(this);
  m_hinweisText->setObjectName(QStringLiteral("hinweis"));
  m_hinweisText->setWordWrap(true);
  m_hinweisText->hide();
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(kopf);
  spalte->addLayout(gitter);
  spalte->addWidget(m_hinweisText);
  spalte->addWidget(m_hinweis);
  spalte->addLayout(OkAbbrechenZeile());
  m_okKnopf = findChild<QPushButton*>(QStringLiteral("ok"));
}

void CGeo_StofflZusammensetzungDlg::OnInitDialog() {
  CDialogLabNr::OnInitDialog();
  // Judged as "Material aktualisieren", the hub and the report judge the stored record.
  m_stoffl = StofflBeimOeffnen(m_daten.Text("STOFFL_ZUSAMMENSETZUNG"), m_daten.material, m_daten.vorschriften);
  m_vorschrift->setText(GeoText(m_stoffl.vorschriftText));
  m_typ->setText(GeoText(StofflTypText(m_stoffl.typ)));
  // A text longer than its field shows its beginning, where the regulation's ID stands.
  m_vorschrift->setCursorPosition(0);
  m_typ->setCursorPosition(0);
  const int fest = m_stoffl.FesteZeilen();
  for (int r = 0; r < kStofflZeilen; ++r) {
    Zeile& z = m_zeilen[static_cast<std::size_t>(r)];
    // The classes of the requirement kind are fixed; further rows take a name of their own. Stored
    // classes of another kind keep their names.
    if (r < fest || m_stoffl.fremdeKlassen) MacheFeldNurLesend(z.name);
    // A row the kind has no class for takes no mass; what is stored there is shown and kept. The
    // floating particles only count for the 2016 circular.
    if (!m_stoffl.MasseEingebbar(r)) MacheFeldNurLesend(z.masse);
    if (r >= m_stoffl.GezaehlteZeilen() || (r == kStofflZeilen - 1 && m_stoffl.typ != kStofflArs2016))
      MacheFeldNurLesend(z.name);
  }
  std::string hinweis = StofflHinweis(m_stoffl);
  const std::string andere = StofflAndereVorschriften(m_stoffl, m_daten.material, m_daten.vorschriften);
  if (!andere.empty()) hinweis += (hinweis.empty() ? "" : "\n") + andere;
  m_hinweisText->setText(GeoText(hinweis));
  m_hinweisText->setVisible(!hinweis.empty());
  Zeige();
}

void CGeo_StofflZusammensetzungDlg::Lese() {
  for (std::size_t r = 0; r < m_zeilen.size(); ++r) {
    m_stoffl.zeilen[r].masse = m_zeilen[r].masse->text().toStdString();
    m_stoffl.zeilen[r].name = m_zeilen[r].name->text().toStdString();
  }
}

void CGeo_StofflZusammensetzungDlg::Zeige() {
  std::vector<std::pair<QLineEdit*, QString>> unmoeglich;
  for (std::size_t r = 0; r < m_zeilen.size(); ++r) {
    const StofflZeile& w = m_stoffl.zeilen[r];
    const Zeile& z = m_zeilen[r];
    z.name->setText(GeoText(w.name));
    z.masse->setText(GeoText(w.masse));
    if (!w.unmoeglich.empty()) unmoeglich.emplace_back(z.masse, GeoText(w.unmoeglich));
    z.anteil->setText(GeoText(w.anteil));
    z.soll->setText(GeoText(w.soll));
    z.kategorie->setText(GeoText(w.kategorie));
    // A row that could not be judged is neither green nor red.
    const QColor farbe = w.ohneUrteil    ? palette().color(QPalette::Button)
                         : w.urteil == 1 ? QColor(0, 255, 0)
                         : w.urteil == 2 ? QColor(255, 0, 0)
                                         : palette().color(QPalette::Button);
    z.marke->SetBackgroundColor(farbe);
  }
  m_summeMasse->setText(GeoText(m_stoffl.summeMasse));
  m_summeAnteil->setText(GeoText(m_stoffl.summeAnteil));
  m_hinweis->SetzeUnmoeglich(std::move(unmoeglich));
  m_hinweis->Aktualisiere();
}

void CGeo_StofflZusammensetzungDlg::Neuberechnung() {
  Lese();
  BerechneStoffl(m_stoffl);
  Zeige();
}

void CGeo_StofflZusammensetzungDlg::accept() {
  Neuberechnung();
  m_daten.texte["STOFFL_ZUSAMMENSETZUNG"] = BaueStofflSatz(m_stoffl);
  m_daten.ergebnisListe = StofflErgebnisListe(m_stoffl, m_daten.material, m_daten.vorschriften);
  m_daten.status = StofflStatus(m_stoffl, m_daten.material, m_daten.vorschriften);
  CDialogLabNr::accept();
}

}  // namespace kalmora
