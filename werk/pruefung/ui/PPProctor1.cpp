#include "werk/pruefung/ui/PPProctor1.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "common/ui/DialogMass.h"
#include "common/ui/Meldung.h"
#include "common/ui/MultiStatic.h"
#include "common/ui/NurLesen.h"
#include "common/ui/StatusStatic.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/pruefung/ProctorGeraeteliste.h"
#include "werk/pruefung/ui/GeraetedatenDlg.h"
#include "werk/pruefung/ui/PPProctor2.h"
#include "werk/pruefung/ui/ZahlFelder.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

CPP_Proctor1::CPP_Proctor1(CProctorDatensatz& datensatz, CPP_Proctor2& grafik, QWidget* parent)
    : QWidget(parent), m_datensatz(datensatz), m_grafik(grafik) {
  BaueSeite();
}

void CPP_Proctor1::BaueSeite() {
  const int feldBreite = DialogBreite(*this, 42);
  const auto edit = [&](const QString& name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(feldBreite);
    connect(e, &QLineEdit::editingFinished, this, &CPP_Proctor1::Berechne);
    return e;
  };
  const auto anzeige = [&](QLabel* l, const QString& name) {
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFixedWidth(feldBreite);
    return l;
  };

  // Cylinder row: heads over values.
  auto* zylinder = new QGridLayout;
  const QString koepfe[] = {QStringLiteral("Proctorzylinder  Typ"),
                            QStringLiteral("Masse [g]"),
                            QStringLiteral("     d<t>1<n> [mm]"),
                            QStringLiteral("     h<t>1<n> [mm]"),
                            QStringLiteral("Fallhöhe [mm]"),
                            QStringLiteral("Fallgmasse [g]"),
                            QStringLiteral("Schichten"),
                            QStringLiteral("Schläge"),
                            QStringLiteral("Größtkorn [mm]"),
                            QStringLiteral("max Überk. [%]")};
  const char* zylNamen[] = {"zylMasse",     "zylD1",       "zylH1",          "zylFallhoehe",   "zylFallgewicht",
                            "zylSchichten", "zylSchlaege", "zylGroesstkorn", "zylMaxUeberkorn"};
  for (int i = 0; i < 10; ++i) zylinder->addWidget(new CMultiStatic(koepfe[i], this), 0, i);
  m_form = anzeige(new QLabel(QStringLiteral("X"), this), QStringLiteral("zylForm"));
  zylinder->addWidget(m_form, 1, 0);
  for (std::size_t i = 0; i < m_zylinder.size(); ++i) {
    m_zylinder[i] = edit(QString::fromLatin1(zylNamen[i]));
    m_zylinder[i]->setFixedWidth(DialogBreite(*this, 60));
    zylinder->addWidget(m_zylinder[i], 1, static_cast<int>(i) + 1);
  }
  auto* zylRahmen = new QFrame(this);
  zylRahmen->setFrameShape(QFrame::Box);
  zylRahmen->setLayout(zylinder);
  // A value that is not a number (typed, or from the device list) stays visible and named.
  m_zahlHinweis = new CZahlHinweis(this);
  for (QLineEdit* e : m_zylinder) m_zahlHinweis->Beobachte(e);

  auto* raster = new QGridLayout;
  raster->setVerticalSpacing(2);
  raster->setHorizontalSpacing(3);
  for (int c = 0; c < kProctorSpalten; ++c)
    raster->addWidget(new QLabel(QString::number(c + 1), this), 0, 3 + c, Qt::AlignCenter);
  int zeile = 1;
  const auto kopf = [&](const QString& label, const QString& einheit) {
    auto* text = new CMultiStatic(label, this);
    // Room for the lowered letters at the end.
    text->setMinimumWidth(text->sizeHint().width() + DialogBreite(*this, 8));
    raster->addWidget(text, zeile, 0);
    raster->addWidget(new QLabel(einheit, this), zeile, 2);
  };
  const auto editZeile = [&](const QString& label, const QString& einheit, const char* name,
                             QLineEdit* SpaltenFelder::*feld) {
    kopf(label, einheit);
    for (int c = 0; c < kProctorSpalten; ++c) {
      QLineEdit* e = edit(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(c + 1));
      m_spalten[static_cast<std::size_t>(c)].*feld = e;
      raster->addWidget(e, zeile, 3 + c);
    }
    ++zeile;
  };
  const auto anzeigeZeile = [&](const QString& label, const QString& einheit, const char* name,
                                QLabel* SpaltenFelder::*feld) {
    kopf(label, einheit);
    for (int c = 0; c < kProctorSpalten; ++c) {
      QLabel* l = anzeige(new QLabel(this), QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(c + 1));
      m_spalten[static_cast<std::size_t>(c)].*feld = l;
      raster->addWidget(l, zeile, 3 + c);
    }
    ++zeile;
  };
  const auto einzeln = [&](const QString& label, const QString& einheit, const char* name) {
    kopf(label, einheit);
    QLineEdit* e = edit(QLatin1String(name));
    raster->addWidget(e, zeile, 3);
    ++zeile;
    return e;
  };

  editZeile(QStringLiteral(" Taramasse                                  mT"), QStringLiteral("g"), "mT",
            &SpaltenFelder::mT);
  editZeile(QStringLiteral(" Taramasse + Feuchtmasse         mT + m<t>f"), QStringLiteral("g"), "mTmf",
            &SpaltenFelder::mTmf);
  editZeile(QStringLiteral(" Taramasse + Trockenmasse       mT + m<t>d"), QStringLiteral("g"), "mTmd",
            &SpaltenFelder::mTmd);
  m_manuellKnopf = new QPushButton(QStringLiteral("manuell"), this);
  m_manuellKnopf->setObjectName(QStringLiteral("manuell"));
  m_manuellKnopf->setAutoDefault(false);
  connect(m_manuellKnopf, &QPushButton::clicked, this, &CPP_Proctor1::OnManuell);
  raster->addWidget(m_manuellKnopf, zeile, 1);
  editZeile(QStringLiteral(" Wassergehalt ohne Überkorn     w"), QStringLiteral("M.-%"), "w", &SpaltenFelder::w);
  editZeile(QStringLiteral(" Zylindermasse                             m<t>z"), QStringLiteral("g"), "mz",
            &SpaltenFelder::mz);
  editZeile(QStringLiteral(" Zylinderhöhe   (Probenhöhe)       h"), QStringLiteral("cm"), "h", &SpaltenFelder::h);
  editZeile(QStringLiteral(" Zylinder   Delta                            <fs>D<fn>"), QStringLiteral("cm"), "delta",
            &SpaltenFelder::delta);
  anzeigeZeile(QStringLiteral(" Volumen der Probe                      V"), QStringLiteral("cm³"), "V",
               &SpaltenFelder::v);
  editZeile(QStringLiteral(" Zylindermasse + Feuchtmasse    m<t>z<n> + m<t>f"), QStringLiteral("g"), "mzmf",
            &SpaltenFelder::mzmf);
  anzeigeZeile(QStringLiteral(" Feuchtdichte                               <fs>r<fn><t>f"), QStringLiteral("Mg/m³"),
               "rhoF", &SpaltenFelder::rhoF);
  anzeigeZeile(QStringLiteral(" Trockendichte ohne Überkorn    <fs>r<fn><t>d"), QStringLiteral("Mg/m³"), "rhoD",
               &SpaltenFelder::rhoD);
  m_ueberkorn =
      einzeln(QStringLiteral(" Überkorn Anteil                            ü"), QStringLiteral("%"), "ueberkorn");
  m_wUeberkorn =
      einzeln(QStringLiteral(" Überkorn Wassergehalt              wü"), QStringLiteral("M.-%"), "wUeberkorn");
  m_rhoSUeberkorn = einzeln(QStringLiteral(" Überkorn Korndichte                   <fs>r<fn><t>sü"),
                            QStringLiteral("Mg/m³"), "rhoSUeberkorn");
  kopf(QStringLiteral(" Wassergehalt  mit Überkorn        w'"), QStringLiteral("M.-%"));
  for (int c = 0; c < kProctorSpalten; ++c) {
    auto* s = new CStatusStatic(this);
    s->SetPercentCheck();
    anzeige(s, QStringLiteral("wStrich_%1").arg(c + 1));
    m_spalten[static_cast<std::size_t>(c)].wStrich = s;
    raster->addWidget(s, zeile, 3 + c);
  }
  ++zeile;
  anzeigeZeile(QStringLiteral(" Trockendichte mit Überkorn       <fs>r<fn><t>d'"), QStringLiteral("Mg/m³"),
               "rhoDStrich", &SpaltenFelder::rhoDStrich);
  m_rhoS = einzeln(QStringLiteral(" Korndichte                                    <fs>r<fn><t>s"),
                   QStringLiteral("Mg/m³"), "rhoS");
  anzeigeZeile(QStringLiteral(" Porenanteil                                   n "), QStringLiteral("%"), "n",
               &SpaltenFelder::n);
  anzeigeZeile(QStringLiteral(" Luftporenanteil                             na"), QStringLiteral("%"), "na",
               &SpaltenFelder::na);
  raster->setColumnStretch(13, 1);

  for (SpaltenFelder& f : m_spalten) {
    for (QLineEdit* e : {f.mz, f.h}) MacheFeldNurLesend(e);
  }
  for (const SpaltenFelder& f : m_spalten)
    for (QLineEdit* e : {f.mT, f.mTmf, f.mTmd, f.w, f.delta, f.mzmf}) m_zahlHinweis->Beobachte(e);
  for (QLineEdit* e : {m_ueberkorn, m_wUeberkorn, m_rhoSUeberkorn, m_rhoS}) m_zahlHinweis->Beobachte(e);

  m_hinweis = new QLabel(this);
  m_hinweis->setObjectName(QStringLiteral("hinweis"));
  m_hinweis->setStyleSheet(QStringLiteral("color: #b00000"));
  m_hinweis->setWordWrap(true);

  auto* haupt = new QVBoxLayout(this);
  haupt->setContentsMargins(0, 0, 0, 0);
  haupt->addWidget(zylRahmen);
  haupt->addWidget(m_zahlHinweis);
  haupt->addLayout(raster);
  haupt->addWidget(m_hinweis);
  haupt->addStretch();
}

bool CPP_Proctor1::ZahlenOk() {
  static const char* const kNamen[] = {"Masse [g]", "d1 [mm]", "h1 [mm]",        "Fallhöhe [mm]", "Fallgmasse [g]",
                                       "Schichten", "Schläge", "Größtkorn [mm]", "max Überk. [%]"};
  std::vector<ZahlFeld> felder;
  for (std::size_t i = 0; i < m_zylinder.size(); ++i)
    felder.push_back({m_zylinder[i], QStringLiteral("Proctorzylinder %1").arg(QString::fromUtf8(kNamen[i]))});
  // The rows top to bottom, each left to right; masses count unless the water contents are typed,
  // and those only then (the save drops the masses).
  const bool manuell = m_eingabe.manuell;
  const struct {
    QLineEdit* SpaltenFelder::*feld;
    const char* name;
    bool zaehlt;
  } zeilen[] = {{&SpaltenFelder::mT, "Taramasse mT", !manuell},
                {&SpaltenFelder::mTmf, "Taramasse + Feuchtmasse mT + mf", !manuell},
                {&SpaltenFelder::mTmd, "Taramasse + Trockenmasse mT + md", !manuell},
                {&SpaltenFelder::w, "Wassergehalt ohne Überkorn w", manuell},
                {&SpaltenFelder::delta, "Zylinder Delta Δ", true},
                {&SpaltenFelder::mzmf, "Zylindermasse + Feuchtmasse mz + mf", true}};
  for (const auto& z : zeilen) {
    if (!z.zaehlt) continue;
    for (std::size_t c = 0; c < m_spalten.size(); ++c)
      felder.push_back(
          {m_spalten[c].*z.feld, QStringLiteral("%1, Spalte %2").arg(QString::fromUtf8(z.name)).arg(c + 1)});
  }
  felder.push_back({m_ueberkorn, QStringLiteral("Überkorn Anteil ü")});
  felder.push_back({m_wUeberkorn, QStringLiteral("Überkorn Wassergehalt wü")});
  felder.push_back({m_rhoSUeberkorn, QStringLiteral("Überkorn Korndichte ρsü")});
  felder.push_back({m_rhoS, QStringLiteral("Korndichte ρs")});
  return ZahlFelderOk(felder, window());
}

void CPP_Proctor1::LeseFelder() {
  ProctorZylinder& z = m_eingabe.zylinder;
  z.form = m_form->text() == QStringLiteral("X") ? std::string() : m_form->text().toStdString();
  std::string* zyl[] = {&z.masse,     &z.d1,       &z.h1,          &z.fallhoehe,   &z.fallgewicht,
                        &z.schichten, &z.schlaege, &z.groesstkorn, &z.maxUeberkorn};
  for (std::size_t i = 0; i < m_zylinder.size(); ++i) *zyl[i] = S(m_zylinder[i]);
  for (std::size_t c = 0; c < m_spalten.size(); ++c) {
    const SpaltenFelder& f = m_spalten[c];
    ProctorSpalte& s = m_eingabe.spalten[c];
    s.mT = S(f.mT);
    s.mTmd = S(f.mTmd);
    s.mTmf = S(f.mTmf);
    s.w = S(f.w);
    s.mz = S(f.mz);
    s.h = S(f.h);
    s.delta = S(f.delta);
    s.mzmf = S(f.mzmf);
  }
  m_eingabe.ueberkorn = S(m_ueberkorn);
  m_eingabe.wUeberkorn = S(m_wUeberkorn);
  m_eingabe.rhoSUeberkorn = S(m_rhoSUeberkorn);
  m_eingabe.rhoS = S(m_rhoS);
}

void CPP_Proctor1::ZeigeFelder() {
  const ProctorZylinder& z = m_eingabe.zylinder;
  m_form->setText(Q(z.form));
  const std::string* zyl[] = {&z.masse,     &z.d1,       &z.h1,          &z.fallhoehe,   &z.fallgewicht,
                              &z.schichten, &z.schlaege, &z.groesstkorn, &z.maxUeberkorn};
  for (std::size_t i = 0; i < m_zylinder.size(); ++i) m_zylinder[i]->setText(Q(*zyl[i]));
  for (std::size_t c = 0; c < m_spalten.size(); ++c) {
    const SpaltenFelder& f = m_spalten[c];
    const ProctorSpalte& s = m_eingabe.spalten[c];
    const ProctorSpaltenWerte& r = m_auswertung.spalten[c];
    f.mT->setText(Q(s.mT));
    f.mTmd->setText(Q(s.mTmd));
    f.mTmf->setText(Q(s.mTmf));
    f.w->setText(Q(s.w));
    f.mz->setText(Q(s.mz));
    f.h->setText(Q(s.h));
    f.delta->setText(Q(s.delta));
    f.mzmf->setText(Q(s.mzmf));
    f.v->setText(Q(r.v));
    f.rhoF->setText(Q(r.rhoF));
    f.rhoD->setText(Q(r.rhoD));
    f.wStrich->SetCaption(Q(r.wStrich));
    f.rhoDStrich->setText(Q(r.rhoDStrich));
    f.n->setText(Q(r.n));
    f.na->setText(Q(r.na));
  }
  m_ueberkorn->setText(Q(m_eingabe.ueberkorn));
  m_wUeberkorn->setText(Q(m_eingabe.wUeberkorn));
  m_rhoSUeberkorn->setText(Q(m_eingabe.rhoSUeberkorn));
  m_rhoS->setText(Q(m_eingabe.rhoS));
  QString hinweis = Q(m_auswertung.hinweis).trimmed();
  m_hinweis->setText(hinweis);
  // What the evaluation found impossible is marked in the field it comes from.
  std::vector<std::pair<QLineEdit*, QString>> unmoeglich;
  for (const ProctorUnmoeglich& u : m_auswertung.unmoeglich) {
    QLineEdit* feld = nullptr;
    if (u.zelle != nullptr && u.spalte >= 0 && u.spalte < kProctorSpalten) {
      const SpaltenFelder& f = m_spalten[static_cast<std::size_t>(u.spalte)];
      const std::pair<std::string ProctorSpalte::*, QLineEdit*> zellen[] = {
          {&ProctorSpalte::mT, f.mT}, {&ProctorSpalte::mTmd, f.mTmd},   {&ProctorSpalte::mTmf, f.mTmf},
          {&ProctorSpalte::w, f.w},   {&ProctorSpalte::delta, f.delta}, {&ProctorSpalte::mzmf, f.mzmf}};
      for (const auto& [zelle, e] : zellen)
        if (zelle == u.zelle) feld = e;
    }
    const std::pair<std::string ProctorEingabe::*, QLineEdit*> einzeln[] = {
        {&ProctorEingabe::ueberkorn, m_ueberkorn},
        {&ProctorEingabe::wUeberkorn, m_wUeberkorn},
        {&ProctorEingabe::rhoSUeberkorn, m_rhoSUeberkorn},
        {&ProctorEingabe::rhoS, m_rhoS}};
    for (const auto& [wert, e] : einzeln)
      if (wert == u.einzeln) feld = e;
    if (feld != nullptr) unmoeglich.emplace_back(feld, Q(u.grund));
  }
  m_zahlHinweis->SetzeUnmoeglich(std::move(unmoeglich));
  m_zahlHinweis->Aktualisiere();
}

void CPP_Proctor1::Lade() {
  m_eingabe = LadeProctorEingabe(m_datensatz);
  m_auswertung = {};
  ZeigeFelder();
  Berechne();
  SetzeManuellModus();
  Berechne();
}

void CPP_Proctor1::Berechne() {
  LeseFelder();
  m_auswertung = BerechneProctor(m_eingabe, m_datensatz, m_grafik.Diagramm());
  ZeigeFelder();
  m_grafik.ZeigeTabelle(m_auswertung.tabelle);
  m_grafik.BildeErgebnisText();
}

void CPP_Proctor1::Speichere() {
  Berechne();
  SpeichereProctor(m_eingabe, m_auswertung, m_datensatz);
}

void CPP_Proctor1::SetzeManuellModus() {
  const bool manuell = m_eingabe.manuell;
  for (const SpaltenFelder& f : m_spalten) {
    for (QLineEdit* e : {f.mT, f.mTmd, f.mTmf}) {
      e->setEnabled(!manuell);
      e->setFocusPolicy(manuell ? Qt::NoFocus : Qt::StrongFocus);
    }
    f.w->setReadOnly(!manuell);
    // Computed, it still takes the focus on a click, so typing never lands in another field.
    f.w->setFocusPolicy(manuell ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void CPP_Proctor1::OnManuell() {
  LeseFelder();
  m_eingabe.manuell = !m_eingabe.manuell;
  SetzeManuellModus();
  Berechne();
}

void CPP_Proctor1::WaehleZylinder(const std::filesystem::path& datenOrdner) {
  CGeraetedatenDlg dlg(this);
  dlg.m_listenTyp = CGeraetedatenDlg::kProctorZylinder;
  dlg.m_datei = GeraetelistePfad(datenOrdner);
  dlg.m_spaltenTitel = "Bezeichnung|Form";
  dlg.m_spaltenBreiten = "200|50";
  if (dlg.exec() != QDialog::Accepted) return;
  LeseFelder();
  UebernehmeZylinder(m_eingabe, ZylinderAusGeraetesatz(dlg.m_gewaehlterSatz));
  ZeigeFelder();
  Berechne();
}

void CPP_Proctor1::SortiereSpaltenNachWassergehalt() {
  Meldung frage;
  frage.text = QStringLiteral("Sollen die Spalten nach dem Wassergehalt aufsteigend sortiert werden?");
  frage.titel = QStringLiteral("Sortieren");
  frage.icon = QMessageBox::Question;
  frage.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  frage.eltern = this;
  if (ZeigeMeldung(frage) != QMessageBox::Yes) return;
  LeseFelder();
  kalmora::SortiereSpaltenNachWassergehalt(m_eingabe);
  ZeigeFelder();
  Berechne();
}

}  // namespace kalmora
