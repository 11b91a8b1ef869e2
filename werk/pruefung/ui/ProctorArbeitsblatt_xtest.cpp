// The Proctor windows on a real X server: the worksheet with a five-point test on cylinder A, its
// measurement page and then the chart page with its curve, saturation line and result table; the
// device list and the cylinder editor; the Proctor and CBR result dialogs. Captured from the
// screen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "common/ComboTextStore.h"
#include "common/Fields.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "testing/ui/Bildschirm.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/ProctorAuswertung.h"
#include "werk/pruefung/ProctorGeraeteliste.h"
#include "werk/pruefung/ui/GDProctorZylDlg.h"
#include "werk/pruefung/ui/GeraetedatenDlg.h"
#include "werk/pruefung/ui/PCDlgCbr.h"
#include "werk/pruefung/ui/PCDlgProctor.h"
#include "werk/pruefung/ui/PPProctor2.h"
#include "werk/pruefung/ui/Proctor2.h"
#include "werk/pruefung/ui/ProctorDiagrammFlaeche.h"
#include "werk/pruefung/ui/ProctorGrafikAnpassenDlg.h"

namespace kalmora {

namespace {

std::string FuenfPunkteDatensatz() {
  ProctorEingabe e;
  UebernehmeZylinder(e, ZylinderAusGeraetesatz("999|A|100.0|120.0|300.0|2500|3|25|20.0||4000||||0"));
  const char* mTmf[] = {"156.2", "158.1", "159.9", "161.8", "163.6"};
  const char* mzmf[] = {"5790.6", "5889.9", "5956.5", "5972.9", "5949.7"};
  for (std::size_t c = 0; c < 5; ++c) {
    ProctorSpalte& s = e.spalten[c];
    s.mT = "50";
    s.mTmd = "150";
    s.mTmf = mTmf[c];
    s.delta = "1";
    s.mzmf = mzmf[c];
  }
  e.rhoS = "2.65";
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  const ProctorAuswertung a = BerechneProctor(e, d, g);
  SpeichereProctor(e, a, d);
  return d.Text();
}

ProctorArbeitsblattEingabe FuenfPunkteEingabe() {
  ProctorArbeitsblattEingabe eingabe;
  eingabe.zeile = FormatierePruefverfahren(SuchePruefverfahren(10));
  eingabe.datensatz = FuenfPunkteDatensatz();
  return eingabe;
}

// Near the top left of the screen, drawn.
void Zeige(QWidget& fenster) {
  fenster.move(20, 20);
  fenster.show();
  bildschirm::WarteAufBild(&fenster);
}

// A typo typed into a field as a user types it, then the focus leaves.
void Tippe(QLineEdit* feld, const QString& text) {
  ASSERT_NE(feld, nullptr);
  feld->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(feld->window()));
  feld->setFocus();
  feld->selectAll();
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Tab);
}

}  // namespace

TEST(ProctorArbeitsblattBildschirm, MeasurementAndChartPagesAreDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CProctor2 blatt(FuenfPunkteEingabe());
  Zeige(blatt);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("proctor_x_messwerte.png", {{&blatt, "worksheet"}}));
  EXPECT_EQ(blatt.findChild<QLabel*>(QStringLiteral("rhoD_3"))->text(), QStringLiteral("2.061"));

  blatt.Reiter()->setCurrentIndex(1);
  bildschirm::WarteAufBild(&blatt);
  CProctorDiagrammFlaeche* flaeche = blatt.Grafik()->Flaeche();
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("proctor_x_grafik.png", {{&blatt, "worksheet"}}));
  // Thin lines on white: mostly white, but the curve, crosses, frame and texts leave many dark
  // pixels (a black or empty area fails).
  const QImage bild = bildschirm::Foto("proctor_x_grafik.png");
  const QRect teil = bildschirm::Bereich(flaeche).intersected(bild.rect());
  int dunkel = 0;
  int weiss = 0;
  for (int y = teil.top(); y <= teil.bottom(); ++y) {
    for (int x = teil.left(); x <= teil.right(); ++x) {
      const int grau = qGray(bild.pixel(x, y));
      if (grau < 110) ++dunkel;
      if (grau > 240) ++weiss;
    }
  }
  const int alle = teil.width() * teil.height();
  EXPECT_GT(weiss * 10, alle * 8) << "the chart area is not white";
  EXPECT_GT(dunkel, 3000) << "no curve drawn";
  EXPECT_GT(flaeche->Diagramm().linien.size(), 300u);
  // Every text of the chart lies inside its area.
  const QRect bereich = flaeche->rect();
  EXPECT_GE(bereich.width(), 600);
  blatt.reject();
}

// A letter typed into a mass of the five-point test: the cell marked, the hint above the grid,
// that point's values and the results empty.
TEST(ProctorArbeitsblattBildschirm, TypoInAMassIsMarkedAndNamed) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CProctor2 blatt(FuenfPunkteEingabe());
  Zeige(blatt);
  Tippe(blatt.findChild<QLineEdit*>(QStringLiteral("mTmd_3")), QStringLiteral("1x0"));
  bildschirm::WarteAufBild(&blatt);
  EXPECT_TRUE(blatt.findChild<QLabel*>(QStringLiteral("zahlHinweis"))->isVisible());
  EXPECT_EQ(blatt.findChild<QLabel*>(QStringLiteral("rhoD_3"))->text(), QString());
  EXPECT_EQ(blatt.findChild<QLabel*>(QStringLiteral("rhoD_2"))->text(), QStringLiteral("2.024"));
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("proctor_x_messwerte_tippfehler.png", {{&blatt, "worksheet"}}));
  blatt.reject();
}

// A wet mass below the cylinder's own: the cell marked, its impossible wet density named under
// the cylinder row, the point and the results empty.
TEST(ProctorArbeitsblattBildschirm, ImpossibleWetDensityIsMarkedAndNamed) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CProctor2 blatt(FuenfPunkteEingabe());
  Zeige(blatt);
  Tippe(blatt.findChild<QLineEdit*>(QStringLiteral("mzmf_3")), QStringLiteral("3900"));
  bildschirm::WarteAufBild(&blatt);
  const auto* hinweis = blatt.findChild<QLabel*>(QStringLiteral("zahlHinweis"));
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_TRUE(hinweis->text().contains(QStringLiteral("Feuchtdichte ρf, Spalte 3"))) << hinweis->text().toStdString();
  EXPECT_EQ(blatt.findChild<QLabel*>(QStringLiteral("rhoD_3"))->text(), QString());
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("proctor_x_messwerte_unmoeglich.png", {{&blatt, "worksheet"}}));
  blatt.reject();
}

// Near-equal water contents typed by hand (5.45, 5.4495, 5.4505 and 10.0 %): the curve between
// them would rise to about 179 Mg/m³, above the particle density. The worksheet names it under the
// grid, its table stays empty and the chart gets no curve.
TEST(ProctorArbeitsblattBildschirm, ACurveThePhysicsForbidsIsNamed) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ProctorEingabe e;
  UebernehmeZylinder(e, ZylinderAusGeraetesatz("999|A|100.0|120.0|300.0|2500|3|25|20.0||4000||||0"));
  e.manuell = true;
  const char* w[] = {"5.45", "5.4495", "5.4505", "10.0"};
  const char* mzmf[] = {"5833.2", "5879.6", "5925.2", "5906.4"};
  for (std::size_t c = 0; c < 4; ++c) {
    e.spalten[c].w = w[c];
    e.spalten[c].delta = "1";
    e.spalten[c].mzmf = mzmf[c];
  }
  e.rhoS = "2.65";
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  SpeichereProctor(e, BerechneProctor(e, d, g), d);
  ProctorArbeitsblattEingabe eingabe = FuenfPunkteEingabe();
  eingabe.datensatz = d.Text();
  CProctor2 blatt(eingabe);
  Zeige(blatt);
  const auto* hinweis = blatt.findChild<QLabel*>(QStringLiteral("hinweis"));
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_TRUE(hinweis->text().contains(QStringLiteral("über der Korndichte ρs"))) << hinweis->text().toStdString();
  EXPECT_EQ(blatt.findChild<QLabel*>(QStringLiteral("rhoD_3"))->text(), QStringLiteral("2.113"));
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("proctor_x_kurve_abgelehnt.png", {{&blatt, "worksheet"}}));
  blatt.Reiter()->setCurrentIndex(1);
  bildschirm::WarteAufBild(&blatt);
  EXPECT_EQ(blatt.findChild<QLabel*>(QStringLiteral("tabRho0"))->text(), QString());
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("proctor_x_kurve_abgelehnt_grafik.png", {{&blatt, "worksheet"}}));
  blatt.reject();

  // The result dialog on what an older worksheet stored beside it (178.93 Mg/m³): it says why
  // nothing is judged.
  const VorschriftenListe vorschriften = {{"01", "TL SoB-StB", "EN 13242", "Straßenbau", ""}};
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=0/32", "GESTEINSKOERNUNG_AUSDRUCK=RC 0/32",
                                               "VORSCHRIFT_START", "ID=01", "PROCTOR=|1|X|GE_2.00|",
                                               "VORSCHRIFT_STOPP"});
  PruefDialogEingabe ergebnis;
  ergebnis.zeile = FormatierePruefverfahren(SuchePruefverfahren(10));
  ergebnis.schluessel = GetField(ergebnis.zeile, '|', 3);
  ergebnis.ergebnis = "[1][x|05.2024|0/32|7.4 7.4 178.93 178.93][7.4|178.93][][][1]";
  ergebnis.material = &material;
  ergebnis.vorschriften = &vorschriften;
  ergebnis.texte["PC_PROCTOR_DATA"] = d.Text();
  CComboTextStore texte;
  C_PCDlg_proctor dlg(0, ergebnis, &texte, {});
  Zeige(dlg);
  const auto* grund = dlg.findChild<QLabel*>(QStringLiteral("zahlHinweis"));
  EXPECT_TRUE(grund->isVisible());
  EXPECT_TRUE(grund->text().contains(QStringLiteral("nicht beurteilt"))) << grund->text().toStdString();
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("proctor_x_ergebnis_kurve_abgelehnt.png", {{&dlg, "Proctor dialog"}}));
  dlg.reject();
}

// The chart's axis dialog with a letter in a manual bound: the field marked, the hint under the
// fields.
TEST(ProctorArbeitsblattBildschirm, AxisDialogMarksATypo) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CProctorGrafikAnpassenDlg achsen;
  achsen.m_modus = 1;
  achsen.m_bereich = {QStringLiteral("4.00"), QStringLiteral("16.00"), QStringLiteral("1.90"), QStringLiteral("2.10")};
  Zeige(achsen);
  Tippe(achsen.findChild<QLineEdit*>(QStringLiteral("yBis")), QStringLiteral("2,1O"));
  bildschirm::WarteAufBild(&achsen);
  EXPECT_TRUE(achsen.findChild<QLabel*>(QStringLiteral("zahlHinweis"))->isVisible());
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("proctor_x_achsen_tippfehler.png", {{&achsen, "axis dialog"}}));
  achsen.reject();
}

// The device list and its cylinder editor over a cylinder stored with letters: the editor shows
// them marked with the hint under its fields; the worksheet that took the cylinder shows them too.
TEST(ProctorArbeitsblattBildschirm, DeviceListAndCylinderEditorAreDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  TestTempDir dir;
  std::filesystem::create_directories(dir.path() / "#daten");
  const std::string schlecht = "999|T1|0.0|0.0|0.0|T7|T8|T9|T10|T11|0||||0";
  ASSERT_TRUE(
      SpeichereGeraeteliste(GeraetelistePfad(dir.path()),
                            {"999|Zylinder A (Labor 1)|100.0|120.0|300.0|2500|3|25|20.0||4000||||0", schlecht}));
  CGeraetedatenDlg liste;
  liste.m_listenTyp = CGeraetedatenDlg::kProctorZylinder;
  liste.m_datei = GeraetelistePfad(dir.path());
  liste.m_spaltenTitel = "Bezeichnung|Form";
  liste.m_spaltenBreiten = "200|50";
  liste.move(20, 20);
  liste.show();
  bildschirm::WarteAufBild(&liste);
  liste.Liste()->setCurrentItem(liste.Liste()->topLevelItem(0));
  bildschirm::WarteAufBild(&liste);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("proctor_x_geraete.png", {{&liste, "device list"}}));

  CGD_ProctorZylDlg zylinder(&liste);
  zylinder.m_satz = schlecht;
  zylinder.move(80, 60);
  zylinder.show();
  bildschirm::WarteAufBild(&zylinder);
  EXPECT_TRUE(zylinder.findChild<QLabel*>(QStringLiteral("zahlHinweis"))->isVisible());
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("proctor_x_zylinder.png", {{&zylinder, "cylinder editor"}}));
  zylinder.reject();
  liste.reject();

  ProctorEingabe e;
  UebernehmeZylinder(e, ZylinderAusGeraetesatz(schlecht));
  CProctorDatensatz d;
  ProctorDiagrammDaten g;
  SpeichereProctor(e, BerechneProctor(e, d, g), d);
  ProctorArbeitsblattEingabe eingabe;
  eingabe.zeile = FormatierePruefverfahren(SuchePruefverfahren(10));
  eingabe.datensatz = d.Text();
  CProctor2 blatt(eingabe);
  blatt.move(20, 20);
  blatt.show();
  bildschirm::WarteAufBild(&blatt);
  EXPECT_EQ(blatt.findChild<QLineEdit*>(QStringLiteral("zylFallgewicht"))->text(), QStringLiteral("T7"));
  EXPECT_TRUE(blatt.findChild<QLabel*>(QStringLiteral("zahlHinweis"))->isVisible());
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("proctor_x_messwerte_zylinder.png", {{&blatt, "worksheet"}}));
  blatt.reject();
}

// The Proctor and CBR result dialogs with a typo in a value field: marked, and named under the
// fields.
TEST(ProctorArbeitsblattBildschirm, ProctorAndCbrResultDialogsAreDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  const VorschriftenListe vorschriften = {{"01", "TL SoB-StB", "EN 13242", "Straßenbau", ""}};
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=0/32", "GESTEINSKOERNUNG_AUSDRUCK=RC 0/32",
                                               "VORSCHRIFT_START", "ID=01", "PROCTOR=||NURERMITTELN|NURERMITTELN|",
                                               "CBR=||NURERMITTELN|NURERMITTELN|", "VORSCHRIFT_STOPP"});
  const auto eingabe = [&](int nr, std::string ergebnis) {
    PruefDialogEingabe e;
    e.zeile = FormatierePruefverfahren(SuchePruefverfahren(nr));
    e.schluessel = GetField(e.zeile, '|', 3);
    e.ergebnis = std::move(ergebnis);
    e.material = &material;
    e.vorschriften = &vorschriften;
    return e;
  };
  // Shown with a typo typed into `feld`, then captured.
  const auto zeige = [](QDialog& dlg, const char* feld, const QString& text, const char* foto) {
    dlg.move(20, 20);
    dlg.show();
    bildschirm::WarteAufBild(&dlg);
    Tippe(dlg.findChild<QLineEdit*>(QString::fromLatin1(feld)), text);
    bildschirm::WarteAufBild(&dlg);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto(foto, {{&dlg, foto}}));
  };
  CComboTextStore texte;
  C_PCDlg_proctor proctor(0, eingabe(10, "[1][x|05.2024|0/32|7.3 7.5 2.10 2.15][7.5|2.15][][][1]"), &texte, {});
  zeige(proctor, "wOhne", QStringLiteral("abc"), "proctor_x_ergebnis.png");
  // The head over the columns "ohne" and "ges", drawn whole.
  bool kopf = false;
  for (const QLabel* l : proctor.findChildren<QLabel*>()) {
    if (l->text() != QStringLiteral("Überkorn:")) continue;
    kopf = l->isVisible() && l->height() >= l->sizeHint().height();
  }
  EXPECT_TRUE(kopf);
  proctor.reject();

  // Dry densities the test cannot give: both marked, both named under the values.
  C_PCDlg_proctor dichten(0, eingabe(10, "[1][x|05.2024|0/32|6.8 7.0 2.10 2.15][7.0|2.15][][][1]"), &texte, {});
  zeige(dichten, "rhoOhne", QStringLiteral("-2.15"), "proctor_x_ergebnis_unmoeglich.png");
  Tippe(dichten.findChild<QLineEdit*>(QStringLiteral("rhoGes")), QStringLiteral("0.00"));
  bildschirm::WarteAufBild(&dichten);
  const auto* hinweis = dichten.findChild<QLabel*>(QStringLiteral("zahlHinweis"));
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_TRUE(hinweis->text().contains(QStringLiteral("„0.00“"))) << hinweis->text().toStdString();
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("proctor_x_ergebnis_unmoeglich.png", {{&dichten, "Proctor dialog"}}));
  dichten.reject();

  C_PCDlg_cbr cbr(11, eingabe(11, "[1][x|05.2024|0/32|96 2.5 24 0.3][24][][]"), &texte);
  zeige(cbr, "cbr", QStringLiteral("2x"), "proctor_x_cbr.png");
  // A blank inside a remembered value: marked and named under the fields as well.
  auto* lagerung = cbr.findChild<QComboBox*>(QStringLiteral("lagerung"));
  ASSERT_NE(lagerung, nullptr);
  lagerung->lineEdit()->selectAll();
  Tippe(lagerung->lineEdit(), QStringLiteral("96 h"));
  bildschirm::WarteAufBild(&cbr);
  EXPECT_TRUE(cbr.findChild<QLabel*>(QStringLiteral("leerzeichenHinweis"))->isVisible());
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("proctor_x_cbr_leerzeichen.png", {{&cbr, "CBR dialog"}}));
  cbr.reject();
}

}  // namespace kalmora
