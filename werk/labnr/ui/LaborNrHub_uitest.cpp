#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "testing/TestTempDir.h"
#include "testing/ui/DatumTippen.h"
#include "testing/ui/EinfuegeProbe.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "common/TextFile.h"
#include "common/ui/ButtonListbox.h"
#include "werk/labnr/LaborNr.h"
#include "werk/kornung/ui/DialogLabNr.h"
#include "werk/labnr/ui/LaborNrAllgemeinesDlg.h"
#include "werk/labnr/ui/LaborNrTestUmgebung.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/pruefung/ui/PCDlgStandard.h"

namespace kalmora {

namespace fs = std::filesystem;
using labnrtest::BeiModalemDialog;

namespace {

const char* const kLaborNrDatei = "#daten/#labornummern/#240405101233.labnr";  // HO-24-001

// The demo plant's session, on a copy of the demo data folder.
class LaborNrHubTest : public labnrtest::LaborNrTestUmgebung {
 protected:
  fs::path laborNrPfad() const { return daten() / kLaborNrDatei; }

  kalmora::KeyValueMap AufDerPlatte() const { return LaborNrAufDerPlatte(laborNrPfad()); }
};

}  // namespace

TEST_F(LaborNrHubTest, ListLinesFitAtTheOpeningSize) {
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(LaborNr("HO-24-001"));
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  CButtonListbox* liste = hub.Liste(0);
  // Text from 15 pixels in: the long short names stand uncut.
  for (const int nummer : {7, 33, 37}) {
    const int zeile = Zeile(liste, nummer);
    ASSERT_GE(zeile, 0) << nummer;
    const QString text = QString::fromStdString(kalmora::GetField(liste->item(zeile)->text().toStdString(), '|', 4));
    EXPECT_LE(liste->fontMetrics().horizontalAdvance(text) + 15, liste->viewport()->width()) << text.toStdString();
  }
  // The required frost test is in sight without scrolling.
  const QRect frost = liste->visualItemRect(liste->item(Zeile(liste, 37)));
  EXPECT_GE(frost.top(), 0);
  EXPECT_LE(frost.bottom(), liste->viewport()->height()) << "below the visible part of the list";
  // The hub stays on the screen and can be made larger or smaller.
  const QRect frei = hub.screen()->availableGeometry();
  EXPECT_LE(hub.width(), frei.width());
  EXPECT_LE(hub.height(), frei.height());
  EXPECT_GT(hub.maximumWidth(), hub.width());
  EXPECT_LT(hub.minimumSizeHint().width(), hub.width());
}

TEST_F(LaborNrHubTest, StandardTestTypedInTheHubLandsInTheLabNumberFile) {
  CLaborNr* nr = LaborNr("HO-24-001");
  ASSERT_NE(nr, nullptr);
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(nr);
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  EXPECT_EQ(hub.windowTitle(), QStringLiteral("[HO-24-001] 8/11 Edelsplitt"));
  EXPECT_EQ(QString::fromStdString(sitzung->AktuellerLabornummerTitel()), hub.windowTitle());

  // Required tests carry their status, the others are pale; a test whose dialog this program
  // does not have yet cannot be chosen.
  CButtonListbox* physikalisch = hub.Liste(0);
  const int la = Zeile(physikalisch, 15);
  ASSERT_GE(la, 0);
  EXPECT_EQ(physikalisch->Status(la), 1);
  EXPECT_EQ(physikalisch->Status(Zeile(physikalisch, 2)), -1);
  EXPECT_TRUE(physikalisch->item(Zeile(physikalisch, 2))->flags().testFlag(Qt::ItemIsEnabled));
  const int affinitaet = Zeile(hub.Liste(1), 52);
  ASSERT_GE(affinitaet, 0);
  EXPECT_TRUE(hub.Liste(1)->item(affinitaet)->flags().testFlag(Qt::ItemIsEnabled));
  const int humus = Zeile(hub.Liste(2), 61);
  ASSERT_GE(humus, 0);
  EXPECT_TRUE(hub.Liste(2)->item(humus)->flags().testFlag(Qt::ItemIsEnabled));
  // General data, grading, shape index and crushed surfaces count; the ones the material asks for
  // are enabled, the flakiness it does not ask for is not.
  EXPECT_EQ(hub.GeoStatus(), "9999");
  EXPECT_TRUE(hub.Knopf(HubKnopf::Allgemeines)->isEnabled());
  EXPECT_TRUE(hub.Knopf(HubKnopf::Kornform)->isEnabled());
  EXPECT_FALSE(hub.Knopf(HubKnopf::Plattigkeit)->isEnabled());
  EXPECT_TRUE(hub.Knopf(HubKnopf::Korngroessenverteilung)->isEnabled());
  EXPECT_TRUE(hub.KomplettBox()->isChecked());
  hub.grab().save(QStringLiteral(KALMORA_SCREENSHOTS "/labornummer_hub.png"));

  bool gelaufen = false;
  BeiModalemDialog<C_PCDlg_standard>([&](C_PCDlg_standard* dlg) {
    gelaufen = true;
    auto* wert = dlg->findChild<QLineEdit*>(QStringLiteral("einzelwert1"));
    ASSERT_NE(wert, nullptr);
    wert->setFocus();
    wert->selectAll();
    QTest::keyClicks(wert, QStringLiteral("23,0"));
    QTest::keyClick(wert, Qt::Key_Tab);
    dlg->grab().save(QStringLiteral(KALMORA_SCREENSHOTS "/labornummer_hub_pruefung.png"));
    QPushButton* ok = nullptr;
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("OK")) ok = b;
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  Waehle(physikalisch, la);
  ASSERT_TRUE(gelaufen);

  // Stored and written at once; the line shows the new status.
  EXPECT_EQ(physikalisch->Status(la), 2);
  kalmora::KeyValueMap platte = AufDerPlatte();
  EXPECT_NE(platte.at("PC_LA_SPLITT").find("23"), std::string::npos) << platte.at("PC_LA_SPLITT");
  EXPECT_NE(platte.at("PC_LA_SPLITT").find("{{SOLL}}"), std::string::npos);
  EXPECT_NE(platte.at("001#PC_LA_SPLITT").find("nein"), std::string::npos) << platte.at("001#PC_LA_SPLITT");
  EXPECT_EQ(platte.at("PC_LA_SPLITT_ROT_GRUEN_STATUS"), "2");
  EXPECT_EQ(platte.at("STATUS_PCFS_V2"), "011119");  // not before the hub closes

  QTest::mouseClick(hub.SchliessenKnopf(), Qt::LeftButton);
  EXPECT_EQ(hub.result(), QDialog::Accepted);
  platte = AufDerPlatte();
  EXPECT_EQ(platte.at("STATUS_PCFS_V2"), "021119");
  EXPECT_EQ(platte.at("STATUS_GEO_V2"), "9999");
  EXPECT_TRUE(meldungen.empty());
}

TEST_F(LaborNrHubTest, GeneralDataThroughTheHub) {
  CLaborNr* nr = LaborNr("HO-24-001");
  ASSERT_NE(nr, nullptr);
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(nr);
  hub.SetzeRecyclingWerk(true);
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));

  bool gelaufen = false;
  BeiModalemDialog<CLaborNrAllgemeinesDlg>([&](CLaborNrAllgemeinesDlg* dlg) {
    gelaufen = true;
    EXPECT_EQ(dlg->DatumEdit()->date(), QDate(2024, 4, 3));
    EXPECT_EQ(dlg->StelleEdit()->text(), QStringLiteral("Halde 3, Brecheranlage II"));
    EXPECT_TRUE(dlg->DeklarationEdit()->isVisible());
    EXPECT_TRUE(dlg->windowTitle().endsWith(QStringLiteral("[HO-24-001] 8/11 Edelsplitt")));
    dlg->DatumEdit()->setDate(QDate(2024, 4, 5));
    dlg->StelleEdit()->setText(QStringLiteral("Halde 4"));
    dlg->accept();
  });
  QTest::mouseClick(hub.Knopf(HubKnopf::Allgemeines), Qt::LeftButton);
  ASSERT_TRUE(gelaufen);
  const kalmora::KeyValueMap platte = AufDerPlatte();
  EXPECT_EQ(platte.at("PROBENAHME_DATUM"), "20240405");
  EXPECT_EQ(platte.at("PROBENAHME_STELLE"), "Halde 4");
  EXPECT_EQ(platte.at("ALLGEMEINES_ROT_GRUEN_STATUS"), "0");
  EXPECT_EQ(hub.GeoStatus(), "0999");
  hub.reject();
}

// A sampling date that does not exist, pasted, dropped or inserted, is refused as it stands: the
// field keeps the stored date, never moves 31.04. to 30.04., and OK stores the date as it was.
TEST_F(LaborNrHubTest, AnImpossibleSamplingDatePastedIsRefusedAndNotStored) {
  CLaborNr* nr = LaborNr("HO-24-001");
  ASSERT_NE(nr, nullptr);
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(nr);
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  bool gelaufen = false;
  BeiModalemDialog<CLaborNrAllgemeinesDlg>([&](CLaborNrAllgemeinesDlg* dlg) {
    gelaufen = true;
    for (const uitest::Weg weg :
         {uitest::Weg::Zwischenablage, uitest::Weg::Shift_Einfg, uitest::Weg::Ablegen, uitest::Weg::Einfuegen}) {
      for (const char* text : {"31.04.2024", "29.02.2023"}) {
        uitest::NachFeldEingabe(dlg->DatumEdit(), QString::fromLatin1(text), weg);
        EXPECT_EQ(dlg->DatumEdit()->date().toString(Qt::ISODate).toStdString(), "2024-04-03")
            << text << " by " << uitest::WegName(weg);
      }
    }
    uitest::NachFeldEingabe(dlg->DatumEdit(), QStringLiteral("31.04.2024"), uitest::Weg::Zwischenablage);
    uitest::Klicke(dlg->findChild<QPushButton*>(QStringLiteral("ok")));
  });
  QTest::mouseClick(hub.Knopf(HubKnopf::Allgemeines), Qt::LeftButton);
  ASSERT_TRUE(gelaufen);
  EXPECT_EQ(AufDerPlatte().at("PROBENAHME_DATUM"), "20240403");
  hub.reject();
}

// The sampling date typed whole in "Allgemeines", from every start a user has, and OK clicked:
// the file holds the date typed (a short form mended) with its year, or, for a date that does not
// exist, the date it held, and the user is told. A real date pasted is stored too; a drop, which
// the field does not take, changes nothing.
TEST_F(LaborNrHubTest, TheSamplingDateTypedOrPastedIsTheDateStored) {
  CLaborNr* nr = LaborNr("HO-24-001");
  ASSERT_NE(nr, nullptr);
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(nr);
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  uitest::MeldungsProtokoll protokoll;
  std::string fehler;
  QDate gespeichert(2024, 4, 3);
  // One entry as the user makes it; `was` names it in a failure. A refused one keeps the date
  // stored, and a typed one is named.
  const auto pruefe = [&](const std::string& was, const QDate& soll, bool genannt,
                          const std::function<void(QDateEdit*)>& eingabe) {
    bool gelaufen = false;
    protokoll.meldungen.clear();
    std::string gezeigt;
    BeiModalemDialog<CLaborNrAllgemeinesDlg>([&](CLaborNrAllgemeinesDlg* dlg) {
      gelaufen = true;
      dlg->DatumEdit()->setFocus(Qt::OtherFocusReason);
      ASSERT_TRUE(QTest::qWaitFor([dlg] { return dlg->DatumEdit()->hasFocus(); }, std::numeric_limits<int>::max()));
      eingabe(dlg->DatumEdit());
      gezeigt = dlg->DatumEdit()->text().toStdString();
      uitest::Klicke(dlg->findChild<QPushButton*>(QStringLiteral("ok")));
      if (dlg->isVisible()) dlg->reject();
    });
    QTest::mouseClick(hub.Knopf(HubKnopf::Allgemeines), Qt::LeftButton);
    if (!gelaufen) fehler += was + ": no dialog\n";
    const QDate erwartet = soll.isValid() ? soll : gespeichert;
    const kalmora::KeyValueMap platte = AufDerPlatte();
    const std::string datum = platte.count("PROBENAHME_DATUM") ? platte.at("PROBENAHME_DATUM") : "";
    const std::string jahr = platte.count("PROBENAHME_JAHR") ? platte.at("PROBENAHME_JAHR") : "";
    if (datum != erwartet.toString(QStringLiteral("yyyyMMdd")).toStdString() ||
        jahr != erwartet.toString(QStringLiteral("yy")).toStdString())
      fehler += was + ": shown \"" + gezeigt + "\", stored PROBENAHME_DATUM=" + datum + " PROBENAHME_JAHR=" + jahr +
                ", expected " + erwartet.toString(QStringLiteral("yyyyMMdd")).toStdString() + "\n";
    if (protokoll.meldungen.size() != (genannt ? 1U : 0U))
      fehler += was + ": " + std::to_string(protokoll.meldungen.size()) + " messages\n";
    gespeichert = erwartet;
  };
  const std::vector<uitest::GetipptesDatum> daten = uitest::GetippteDaten();
  for (const uitest::TippAnfang& anfang : uitest::TippAnfaenge()) {
    for (const uitest::GetipptesDatum& fall : daten) {
      pruefe(std::string(fall.text) + " typed after " + anfang.name, fall.datum, !fall.datum.isValid(),
             [&](QDateEdit* feld) { uitest::TippeDatum(feld, anfang, QString::fromLatin1(fall.text)); });
    }
  }
  for (const uitest::Weg weg :
       {uitest::Weg::Zwischenablage, uitest::Weg::Shift_Einfg, uitest::Weg::Ablegen, uitest::Weg::Einfuegen}) {
    for (const uitest::GetipptesDatum& fall : daten) {
      if (!fall.datum.isValid()) continue;
      // The date field takes no drop (nothing up from its edit accepts one): a dropped date
      // changes nothing.
      const QDate soll = weg == uitest::Weg::Ablegen ? QDate() : fall.datum;
      pruefe(std::string(fall.text) + " by " + uitest::WegName(weg), soll, false,
             [&](QDateEdit* feld) { uitest::NachFeldEingabe(feld, QString::fromLatin1(fall.text), weg); });
    }
  }
  EXPECT_TRUE(fehler.empty()) << fehler;
  hub.reject();
}

// Tab in the sampling date goes on to the sampling place, and what is typed there is kept; the
// date stays as it was.
TEST_F(LaborNrHubTest, TabLeavesTheSamplingDateForThePlace) {
  CLaborNr* nr = LaborNr("HO-24-001");
  ASSERT_NE(nr, nullptr);
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(nr);
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  bool gelaufen = false;
  BeiModalemDialog<CLaborNrAllgemeinesDlg>([&](CLaborNrAllgemeinesDlg* dlg) {
    gelaufen = true;
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
    dlg->DatumEdit()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([dlg] { return dlg->DatumEdit()->hasFocus(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dlg->StelleEdit());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Halde 4"));
    // Shift+Tab goes back to the date.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(dlg->DatumEdit()->hasFocus());
    uitest::Klicke(dlg->findChild<QPushButton*>(QStringLiteral("ok")));
  });
  QTest::mouseClick(hub.Knopf(HubKnopf::Allgemeines), Qt::LeftButton);
  ASSERT_TRUE(gelaufen);
  const kalmora::KeyValueMap platte = AufDerPlatte();
  EXPECT_EQ(platte.at("PROBENAHME_DATUM"), "20240403");
  EXPECT_EQ(platte.at("PROBENAHME_STELLE"), "Halde 4");
  hub.reject();
}

TEST_F(LaborNrHubTest, PaleTestOpensReadOnlyWithAltAndStoresNothing) {
  CLaborNr* nr = LaborNr("HO-24-001");
  ASSERT_NE(nr, nullptr);
  std::string vorher;
  ASSERT_TRUE(kalmora::ReadFileBytes(laborNrPfad(), vorher));
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(nr);
  bool alt = false;
  hub.SetzeAltAbfrage([&alt] { return alt; });
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  CButtonListbox* liste = hub.Liste(0);
  const int methylenblau = Zeile(liste, 2);

  // Without Alt nothing opens (no dialog would be driven: the test would hang otherwise).
  Waehle(liste, methylenblau);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  bool okAus = false;
  BeiModalemDialog<C_PCDlg_standard>([&](C_PCDlg_standard* dlg) {
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("OK")) okAus = !b->isEnabled();
    dlg->accept();  // even a forced OK hands back nothing
    if (dlg->isVisible()) dlg->reject();
  });
  alt = true;
  Waehle(liste, Zeile(liste, 3));
  EXPECT_TRUE(okAus);
  EXPECT_EQ(liste->Status(Zeile(liste, 3)), -1);

  // Esc closes without the status step.
  QTest::keyClick(&hub, Qt::Key_Escape);
  EXPECT_EQ(hub.result(), QDialog::Rejected);
  std::string nachher;
  ASSERT_TRUE(kalmora::ReadFileBytes(laborNrPfad(), nachher));
  EXPECT_EQ(nachher, vorher);
}

TEST_F(LaborNrHubTest, FailedWriteShowsTheFileAndTheBoxKeepsItsState) {
  CLaborNr* nr = LaborNr("HO-24-001");
  ASSERT_NE(nr, nullptr);
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(nr);
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  ASSERT_TRUE(hub.KomplettBox()->isChecked());

  // The record's folder is gone: the write cannot even start.
  const fs::path pfad = nr->HoleDateipfad();
  const fs::path weg = daten() / "fehlt" / "#240405101233.labnr";
  nr->SetzeDateipfad(weg);
  QTest::mouseClick(hub.KomplettBox(), Qt::LeftButton);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].text.contains(QString::fromStdString(weg.string()))) << meldungen[0].text.toStdString();
  EXPECT_TRUE(hub.KomplettBox()->isChecked());
  EXPECT_EQ(nr->HoleWert("BOOL_EINGABE_KOMPLETT"), "1");

  nr->SetzeDateipfad(pfad);
  QTest::mouseClick(hub.KomplettBox(), Qt::LeftButton);
  EXPECT_FALSE(hub.KomplettBox()->isChecked());
  EXPECT_EQ(AufDerPlatte().at("BOOL_EINGABE_KOMPLETT"), "0");
  hub.reject();
}

namespace {

// Every geometric dialog present, none ever run: for the button states.
struct AlleDialoge : IHubDialogFabrik {
  bool HatPruefDialog(PruefDialogArt) const override { return true; }
  bool HatKnopfDialog(HubKnopf) const override { return true; }
  std::unique_ptr<IPruefDialog> ErzeugePruefDialog(const PruefDialogWahl&) override { return nullptr; }
  std::unique_ptr<IGeoDialog> ErzeugeGeoDialog(HubKnopf, bool) override { return nullptr; }
  std::unique_ptr<IKornsummenlinieDialog> ErzeugeKornsummenlinieDialog() override { return nullptr; }
  std::unique_ptr<IAllgemeinesDialog> ErzeugeAllgemeinesDialog() override { return nullptr; }
  std::unique_ptr<IBemerkungDialog> ErzeugeBemerkungDialog() override { return nullptr; }
};

}  // namespace

TEST_F(LaborNrHubTest, AltEnablesTheGeometricButtonsWhileHeld) {
  CLaborNr* nr = LaborNr("HO-24-001");
  ASSERT_NE(nr, nullptr);
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(nr);
  hub.SetzeDialogFabrik(std::make_unique<AlleDialoge>());
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  auto aktiv = [&hub] {
    std::vector<bool> a;
    for (HubKnopf k : kGeoKnoepfe) a.push_back(hub.Knopf(k)->isEnabled());
    return a;
  };
  // The material's regulation lists KORNFORM_KORNFORM and BRUCHFLAECHIGKEIT.
  const std::vector<bool> material = {false, false, true, true, false, false};
  EXPECT_EQ(aktiv(), material);
  QTest::keyPress(hub.Liste(0), Qt::Key_Alt, Qt::AltModifier);
  EXPECT_EQ(aktiv(), std::vector<bool>(6, true));
  EXPECT_TRUE(hub.AltModus());
  QTest::keyRelease(hub.Liste(0), Qt::Key_Alt);
  EXPECT_EQ(aktiv(), material);
  EXPECT_TRUE(hub.Knopf(HubKnopf::Bemerkung)->isEnabled());
  hub.reject();
}

namespace {

class ProbeGeoDialog : public CDialogLabNr {
 public:
  ProbeGeoDialog(bool nurLesen, int pruefNr, std::string hubTitel)
      : CDialogLabNr(nurLesen, pruefNr, std::move(hubTitel)) {
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_okKnopf = knoepfe->button(QDialogButtonBox::Ok);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    setWindowTitle(QStringLiteral("Kornform"));
  }
};

}  // namespace

TEST_F(LaborNrHubTest, GeometricDialogBaseSetsCaptionAndReadOnly) {
  const std::string hubTitel = "[HO-24-001] 8/11 Edelsplitt";
  ProbeGeoDialog lesen(true, 239, hubTitel);
  lesen.show();
  EXPECT_EQ(lesen.windowTitle(), QStringLiteral("Kornformkennzahl DIN EN 933-4 [M.-%] :  [HO-24-001] 8/11 Edelsplitt"));
  auto* ok = lesen.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_EQ(ok->focusPolicy(), Qt::NoFocus);
  lesen.accept();
  EXPECT_EQ(lesen.result(), QDialog::Rejected);

  ProbeGeoDialog ohneNummer(false, 0, hubTitel);
  ohneNummer.show();
  EXPECT_EQ(ohneNummer.windowTitle(), QStringLiteral("Kornform"));
  EXPECT_TRUE(ohneNummer.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
  ohneNummer.close();
}

}  // namespace kalmora
