// The geometric dialogs on a real X server, captured from the screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "common/ComboTextStore.h"
#include "common/ui/ZahlHinweis.h"
#include "testing/ui/Bildschirm.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/ui/GeoBBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoBPlattigkeitDlg.h"
#include "werk/kornung/ui/GeoBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoFliesskoeffDlg.h"
#include "werk/kornung/ui/GeoPlattigkeitDlg.h"
#include "werk/kornung/ui/GeoStofflZusammensetzungDlg.h"

namespace kalmora {

namespace {

void Tippe(QLineEdit* feld, const QString& text) {
  ASSERT_NE(feld, nullptr);
  feld->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(feld->window()));
  feld->setFocus();
  feld->selectAll();
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Tab);
}

using Felder = std::initializer_list<std::pair<const char*, const char*>>;

// Shown near the top left, `felder` typed in order.
void ZeigeUndTippe(QDialog& dlg, Felder felder) {
  dlg.move(20, 20);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  for (const auto& [name, text] : felder)
    Tippe(dlg.findChild<QLineEdit*>(QString::fromLatin1(name)), QString::fromUtf8(text));
}

// Shown and typed, captured: the window is drawn and its hint names what is impossible.
void ZeigeUnmoeglich(QDialog& dlg, Felder felder, const char* foto) {
  ZeigeUndTippe(dlg, felder);
  bildschirm::WarteAufBild(&dlg);
  const auto* hinweis = dlg.findChild<CZahlHinweis*>();
  ASSERT_NE(hinweis, nullptr);
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_TRUE(hinweis->text().startsWith(QStringLiteral("Nicht möglich: "))) << hinweis->text().toStdString();
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto(foto, {{&dlg, foto}}));
}

// The dialogs' input for `material` under `vorschriften`, titled as the hub titles them.
GeoDialogDaten Daten(const char* titel, const CMaterialDaten& material, const VorschriftenListe& vorschriften) {
  GeoDialogDaten daten;
  daten.hubTitel = titel;
  daten.material = &material;
  daten.vorschriften = &vorschriften;
  return daten;
}

}  // namespace

// Every geometric dialog with a value its test cannot give: the field marked, the hint under the
// values.
TEST(GeoDialogeBildschirm, ImpossibleValuesAreMarkedAndNamed) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{
      "BEZEICHNUNG=8/11", "VORSCHRIFT_START", "ID=01", "PLATTIGKEIT_KAT=gg|0|FI<t>20<n>|LE_20|[FI<t>20<n>@LE_20]|",
      "FLIESSKOEFFIZIENT_KAT=gg|0|E<t>cs<n>30|GE_30|[E<t>cs<n>30@GE_30]|",
      "BRUCHFLAECHIGKEIT_KAT=gg|0|C<t>50/10<n>|GE_50 - LE_10|[C<t>50/10<n>@GE_50@-@LE_10]|",
      "STOFFL_ZUSAMMENSETZUNG=RC_BAUSTOFFE", "VORSCHRIFT_STOPP"});
  const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};
  GeoDialogDaten daten = Daten("[HO-24-004] 8/11 Edelsplitt", material, vorschriften);

  CGeo_PlattigkeitDlg plattigkeit(false, daten);
  ZeigeUnmoeglich(plattigkeit, {{"ergebnis", "-3"}}, "geo_plattigkeit_unmoeglich.png");
  plattigkeit.reject();

  CComboTextStore texte;
  CGeo_BruchflaechigkeitDlg bruch(false, daten, &texte);
  ZeigeUnmoeglich(bruch, {{"anteil0", "60"}, {"anteil1", "30"}, {"anteil2", "15"}}, "geo_bruch_unmoeglich.png");
  bruch.reject();

  CGeo_FliesskoeffDlg fliess(false, daten);
  ZeigeUnmoeglich(fliess, {{"gemessen1", "31"}, {"gemessen2", "32"}, {"ecse", "70"}}, "geo_fliess_unmoeglich.png");
  fliess.reject();

  CGeo_StofflZusammensetzungDlg stoffl(false, daten);
  ZeigeUnmoeglich(stoffl, {{"masse0", "400"}, {"masse1", "-100"}}, "geo_stoffl_unmoeglich.png");
  stoffl.reject();

  CGeo_b_PlattigkeitDlg blatt("", nullptr);
  ZeigeUnmoeglich(blatt, {{"r1", "1240"}, {"m1", "1300"}}, "geo_plattigkeit_blatt_unmoeglich.png");
  blatt.reject();
}

// Bottom ash with a mass stored in a row it has no class for, and recycled-material classes under
// the Saxony-Anhalt requirement: drawn with the stored names and masses and the note naming them.
TEST(GeoDialogeBildschirm, ConstituentsNameWhatTheyKeepUnjudged) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};
  const struct {
    const char* anforderung;
    const char* satz;
    const char* foto;
  } faelle[] = {
      {"HMVA", "[1]Metalle;;;40;;0@Unverbranntes;;;4;;0@Der Rest;;;456;;0@;;;;;0@Schlacke;;;500;;0@",
       "geo_stoffl_hmva_weitere.png"},
      {"RdErl_MWV_MU_2005_LSA",
       "[1]Ausbauasphalt;;;20;;0@Ziegel, Klinker, Steinzeug;;;30;;0@Kalksandstein, Putze;;;;;0@Poren-, "
       "Bimsbeton;;;;;0@Holz, Gummi, Kunstst., Text.;;;;;0@Betonaufbruch;;;700;;0@Naturstein-Splitt;;;150;;0@Kies;;;"
       "100;;0@",
       "geo_stoffl_fremde_klassen.png"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.foto);
    CMaterialDaten material;
    material.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=RC 0/32", "VORSCHRIFT_START", "ID=01",
                                                 std::string("STOFFL_ZUSAMMENSETZUNG=") + f.anforderung,
                                                 "VORSCHRIFT_STOPP"});
    GeoDialogDaten daten = Daten("[HO-24-001] RC 0/32", material, vorschriften);
    daten.texte["STOFFL_ZUSAMMENSETZUNG"] = f.satz;
    CGeo_StofflZusammensetzungDlg stoffl(false, daten);
    stoffl.move(20, 20);
    stoffl.show();
    bildschirm::WarteAufBild(&stoffl);
    const auto* hinweis = stoffl.findChild<QLabel*>(QStringLiteral("hinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto(f.foto, {{&stoffl, f.foto}}));
    stoffl.close();
  }
}

TEST(GeoDialogeBildschirm, ConstituentsAndCrushedSurfacesSheetAreDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=RC 0/32", "VORSCHRIFT_START", "ID=01",
                                               "STOFFL_ZUSAMMENSETZUNG=RC_BAUSTOFFE", "VORSCHRIFT_STOPP"});
  const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};
  GeoDialogDaten daten = Daten("[HO-24-001] RC 0/32", material, vorschriften);
  daten.texte["STOFFL_ZUSAMMENSETZUNG"] = "[1]x;;;400;;0@x;;;300;;0@x;;;20;;0@";
  CGeo_StofflZusammensetzungDlg stoffl(false, daten);
  stoffl.show();
  bildschirm::WarteAufBild(&stoffl);
  // Each share is its mass over the total rounded once: 400 g of 720 g is 55.6 %.
  EXPECT_EQ(stoffl.Anteil(0)->text(), QStringLiteral("55.6"));
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("geo_stoffl_bildschirm.png", {{&stoffl, "constituents"}}));
  stoffl.close();

  BruchBerechnung roh;
  roh.modus = 2;
  roh.kornklassen = {"8/11", "11/16"};
  roh.massen[kM1] = {"600", "400"};
  roh.massen[kMtc] = {"300", "100"};
  roh.massen[kMpc] = {"100", "100"};
  roh.einwaagen = {"405"};  // 1.2 % more than counted: marked
  CGeo_b_BruchflaechigkeitDlg blatt(2, PackeBruch(roh), nullptr);
  blatt.show();
  bildschirm::WarteAufBild(&blatt);
  EXPECT_TRUE(blatt.IstMarkiert(blatt.Abweichung(0)));
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("geo_bruch_blatt_bildschirm.png", {{&blatt, "crushed surfaces sheet"}}));

  // A mass that is not a number: kept and marked, its row and the results empty.
  CGeo_b_BruchflaechigkeitDlg tippfehler(2, "", nullptr);
  tippfehler.show();
  bildschirm::WarteAufBild(&tippfehler);
  const char* const werte[2][3] = {{"600", "300", "100"}, {"400", "1O0", "100"}};
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 3; ++k) tippfehler.Masse(k, r)->setText(QString::fromUtf8(werte[r][k]));
  tippfehler.Einwaage(0)->setText(QStringLiteral("405"));
  emit tippfehler.Masse(1, 1)->editingFinished();
  bildschirm::WarteAufBild(&tippfehler);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("geo_bruch_blatt_keine_zahl.png",
                                            {{&tippfehler, "crushed surfaces sheet with a typo"}}));
}

// Crushed shares above 100 only by their rounding (typed as 34, 34 and 33 for 33.6, 33.6 and 32.8):
// nothing marked, the rounded share -1, the list judged. Constituents whose classes of their own
// carry limits that bound nothing ("ca. 7", "5"): neither green nor red beside them.
TEST(GeoDialogeBildschirm, RoundedCrushedSharesAndLimitsWithoutOperatorAreDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CMaterialDaten material;
  material.LeseZeilen(
      std::vector<std::string>{"BEZEICHNUNG=RC 0/32", "VORSCHRIFT_START", "ID=01",
                               "BRUCHFLAECHIGKEIT_KAT=gg|0|C<t>50/10<n>|GE_50 - LE_10|[C<t>50/10<n>@GE_50@-@LE_10]|",
                               "STOFFL_ZUSAMMENSETZUNG=RC_BAUSTOFFE", "VORSCHRIFT_STOPP"});
  const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};
  GeoDialogDaten daten = Daten("[HO-24-004] RC 0/32", material, vorschriften);
  CComboTextStore texte;
  CGeo_BruchflaechigkeitDlg bruch(false, daten, &texte);
  ZeigeUndTippe(bruch, {{"anteil0", "34"}, {"anteil1", "34"}, {"anteil2", "33"}});
  EXPECT_EQ(bruch.findChild<QLineEdit*>(QStringLiteral("anteil3"))->text(), QStringLiteral("-1"));
  EXPECT_FALSE(bruch.findChild<CZahlHinweis*>()->isVisible());
  bildschirm::WarteAufBild(&bruch);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("geo_bruch_gerundet.png", {{&bruch, "crushed surfaces"}}));
  bruch.reject();

  daten.texte["STOFFL_ZUSAMMENSETZUNG"] =
      "[1]a;;;100;;0@b;;;100;;0@c;;;20;;0@d;;;5;;0@e;;;1;;0@f;;;374;;0@Gleisschotter;;ca. 7;200;;0@"
      "Sonstiges;;5;200;;0@";
  CGeo_StofflZusammensetzungDlg stoffl(false, daten);
  ZeigeUndTippe(stoffl, {});
  EXPECT_EQ(stoffl.Anteil(6)->text(), QStringLiteral("20.0"));
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("geo_stoffl_grenze_ohne_operator.png", {{&stoffl, "constituents"}}));
  stoffl.reject();
}

// Typed values stay as typed on the screen: the flakiness sheet with masses of two decimals
// (400,00, 300,00, 300,00 and 68,34 three times) shows them so and FI 21; typed crushed shares 99.5,
// 0.5 and 0 show as typed with the sum 100 and the rest 0.
TEST(GeoDialogeBildschirm, TypedValuesStayAsTypedOnTheScreen) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CGeo_b_PlattigkeitDlg blatt("");
  blatt.move(20, 20);
  blatt.show();
  bildschirm::WarteAufBild(&blatt);
  const char* const r[] = {"400,00", "300,00", "300,00"};
  for (int i = 0; i < 3; ++i) {
    Tippe(blatt.R(i), QString::fromLatin1(r[i]));
    Tippe(blatt.M(i), QStringLiteral("68,34"));
  }
  EXPECT_EQ(blatt.M(2)->text(), QStringLiteral("68,34"));
  EXPECT_EQ(blatt.findChild<QLineEdit*>(QStringLiteral("fi"))->text(), QStringLiteral("21"));
  bildschirm::WarteAufBild(&blatt);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("geo_plattigkeit_wie_getippt.png", {{&blatt, "flakiness sheet"}}));
  blatt.reject();

  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"BEZEICHNUNG=8/11", "VORSCHRIFT_START", "ID=01",
                                               "BRUCHFLAECHIGKEIT_KAT=gg|0|C<t>100/0<n>|- GE_100 LE_0|"
                                               "[C<t>100/0<n>@-@GE_100@LE_0]|",
                                               "VORSCHRIFT_STOPP"});
  const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13043", "Asphalt", ""}};
  GeoDialogDaten daten = Daten("[HO-24-001] 8/11 Edelsplitt", material, vorschriften);
  CComboTextStore texte;
  CGeo_BruchflaechigkeitDlg bruch(false, daten, &texte);
  ZeigeUndTippe(bruch, {{"anteil0", "99.5"}, {"anteil1", "0,5"}, {"anteil2", "0"}});
  EXPECT_EQ(bruch.findChild<QLineEdit*>(QStringLiteral("anteil3"))->text(), QStringLiteral("0"));
  EXPECT_EQ(bruch.findChild<QLineEdit*>(QStringLiteral("anteil4"))->text(), QStringLiteral("100"));
  bildschirm::WarteAufBild(&bruch);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("geo_bruch_wie_getippt.png", {{&bruch, "crushed surfaces"}}));
  bruch.reject();
}

}  // namespace kalmora
