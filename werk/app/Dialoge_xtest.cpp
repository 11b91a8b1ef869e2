// Every dialog of the workbook on a real 1024x768 screen, opened from the demo plant: each lies
// whole on the screen with its buttons, and the list of dialogs comes from the code.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <string>

#include "common/Fields.h"
#include "common/ui/ButtonListbox.h"
#include "testing/ui/Bildschirm.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/app/MainFrame.h"
#include "werk/app/WerkTestUmgebung.h"
#include "werk/app/WerkView.h"
#include "werk/kornung/ui/GeoBBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoBKornformDlg.h"
#include "werk/kornung/ui/GeoBPlattigkeitDlg.h"
#include "werk/kornung/ui/VseDlg.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LabNrListCtrl.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/labnr/ui/PP_1.h"
#include "werk/pruefung/Alkali.h"
#include "werk/pruefung/ui/Einzelberechnungsblaetter.h"
#include "werk/pruefung/ui/GDProctorZylDlg.h"
#include "werk/pruefung/ui/GeraetedatenDlg.h"
#include "werk/pruefung/ui/Proctor2.h"
#include "werk/pruefung/ui/ProctorGrafikAnpassenDlg.h"
#include "werk/stammdaten/ui/PP_0.h"
#include "werk/stammdaten/ui/ProdGangDlg.h"
#include "werk/zeugnis/ui/PP_2.h"
#include "werk/zeugnis/ui/ZeugnListCtrl.h"
#include "werk/zeugnis/ui/ZeugnisDlg.h"
#include "werk/zeugnis/ui/ZeugnisDruckFrageDlg.h"

namespace kalmora {

using namespace werktest;

namespace {

class DialogeTest : public WerkTestUmgebung {
 protected:
  // Starts the demo plant on the 1024x768 screen; false in the run that starts that screen.
  bool AufKleinemBildschirm() {
    if (!bildschirm::AufKleinemBildschirm()) {
      EXPECT_TRUE(bildschirm::WiederholeAufKleinemBildschirm(QSize(1024, 768)));
      return false;
    }
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
    EXPECT_TRUE(StarteDemoWerk());
    frame = app()->MainFrame();
    frame->move(0, 0);
    bildschirm::WarteAufBild(frame);
    return frame != nullptr;
  }
  QWidget* Seite(int nummer) {
    frame->View()->Tabs()->setCurrentIndex(nummer);
    return frame->View()->Seite(nummer);
  }
  static QPushButton* Knopf(QWidget* w, const char* name) {
    auto* knopf = w->findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(knopf, nullptr) << name;
    return knopf;
  }
  // Opens the hub of the first lab number; `darin` works in it.
  void ImHub(const std::function<void(CLabornrDlg*)>& darin) {
    auto* seite = qobject_cast<CPP_1*>(Seite(1));
    ASSERT_NE(seite, nullptr);
    ASSERT_GT(seite->Liste()->Zeilen(), 0);
    seite->Liste()->WaehleZeile(0);
    rundgang.Modal(
        "hub", [&] { Klicke(seite->BearbeitenButton()); },
        [&](QDialog* dlg) {
          auto* hub = qobject_cast<CLabornrDlg*>(dlg);
          ASSERT_NE(hub, nullptr);
          darin(hub);
        });
  }

  CMainFrame* frame = nullptr;
  bildschirm::DialogRundgang rundgang{"werk_1024"};
};

}  // namespace

// The main window, the master-data editors, the lab-number page's dialogs and the reports with their settings,
// each opened by its button as the user opens it.
TEST_F(DialogeTest, PageDialogsFitA1024x768Screen) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  if (!AufKleinemBildschirm()) return;
  rundgang.Pruefe(frame, "hauptfenster");

  auto* stamm = qobject_cast<CPP_0*>(Seite(0));
  ASSERT_NE(stamm, nullptr);
  for (const char* name : {"aendern", "auftraggeber", "werksadresse", "texte", "verteiler", "rcanlage"})
    rundgang.Modal(name, [&] { stamm->Button(name)->click(); });
  for (const char* name : {"psv", "schlag"})
    rundgang.Modal(
        name, [&] { stamm->Button(name)->click(); },
        [&](QDialog* dlg) { rundgang.Modal(std::string(name) + "_neu", [&] { Klicke(Knopf(dlg, "neu")); }); });
  // Its button is never enabled; the program still has the dialog.
  rundgang.Modal("prodgang", [&] {
    CProdGangDlg dlg("", stamm);
    dlg.exec();
  });

  auto* labnr = qobject_cast<CPP_1*>(Seite(1));
  ASSERT_NE(labnr, nullptr);
  rundgang.Modal(
      "labornummer_neu", [&] { Klicke(labnr->NeuButton()); },
      [&](QDialog* dlg) { rundgang.Modal("material_waehlen", [&] { Klicke(Knopf(dlg, "material")); }); });
  labnr->Liste()->WaehleZeile(0);
  rundgang.Modal("material_aktualisieren", [&] { Klicke(labnr->MaterialButton()); });
  ImHub([&](CLabornrDlg* hub) { rundgang.Modal("allgemeines", [&] { Klicke(hub->Knopf(HubKnopf::Allgemeines)); }); });

  auto* berichte = qobject_cast<CPP_2*>(Seite(2));
  ASSERT_NE(berichte, nullptr);
  rundgang.Modal("bericht_neu", [&] { Klicke(berichte->NeuButton()); });
  berichte->Liste()->WaehleZeile(0);
  rundgang.Modal(
      "bericht", [&] { Klicke(berichte->BearbeitenButton()); },
      [&](QDialog* dlg) {
        auto* bericht = qobject_cast<CZeugnisDlg*>(dlg);
        ASSERT_NE(bericht, nullptr);
        rundgang.Modal("deckblatt", [&] { Klicke(Knopf(bericht, "deckblatt")); });
        const QRect zelle = bericht->Liste()->KnopfRechteck(0, CZeugnisBefundListCtrl::kEinstellungen);
        ASSERT_FALSE(zelle.isEmpty());
        rundgang.Modal(
            "einstellungen",
            [&] { QTest::mouseClick(bericht->Liste()->viewport(), Qt::LeftButton, {}, zelle.center()); },
            [&](QDialog* e) {
              rundgang.Modal("labornummern_waehlen", [&] { Klicke(Knopf(e, "auswaehlen")); });
              rundgang.Modal("verteiler_bericht", [&] { Klicke(Knopf(e, "verteiler")); });
              rundgang.Modal(
                  "beurteilung", [&] { Klicke(Knopf(e, "beurteilung")); },
                  [&](QDialog* a) {
                    rundgang.Modal(
                        "unterschriften", [&] { Klicke(Knopf(a, "unterschriften")); },
                        [&](QDialog* u) { rundgang.Modal("unterschrift_neu", [&] { Klicke(Knopf(u, "neu")); }); });
                  });
            });
      });

  // The question before "Erstellen", naming more than a screen holds.
  rundgang.Modal("druckfrage", [&] {
    QString text;
    for (int i = 1; i <= 200; ++i) text += QStringLiteral("Labornummer HO-%1\n   nicht geprüft: Rohdichte\n").arg(i);
    CZeugnisDruckFrageDlg dlg(text, frame);
    dlg.exec();
  });

  EXPECT_TRUE(rundgang.AlleGesehen(bildschirm::LeseDialogKlassen(bildschirm::kWerkSeitenOrdner)));
  // The lab number, the report number and the Verteiler counts refuse characters.
  EXPECT_GE(rundgang.EingeschraenkteEdits(), 3);
  // The sampling date and the cover page's date.
  EXPECT_GE(rundgang.DatumsFelder(), 2);
}

// The hub of a lab number whose material asks for every test of the catalogue: the result
// dialog of every line and the dialog of every button, every calculation sheet of the
// catalogue, and the worksheets and editors those open.
TEST_F(DialogeTest, TestDialogsOfTheWholeCatalogueFitA1024x768Screen) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  if (!AufKleinemBildschirm()) return;
  auto* seite = qobject_cast<CPP_1*>(Seite(1));
  ASSERT_NE(seite, nullptr);
  CLaborNr* nr = seite->Liste()->LaborNummernInZeilen().at(0);
  auto material = std::make_unique<CMaterialDaten>(*nr->HoleMaterial());
  ASSERT_FALSE(material->Vorschriften().empty());
  const std::string vorschrift = material->Vorschriften().begin()->first;
  for (const PRUEFVERFAHREN& p : PruefverfahrenKatalog)
    if (!p.code.empty()) material->Vorschriften()[vorschrift][std::string(p.code)] = "||NURERMITTELN|NURERMITTELN|";
  ASSERT_TRUE(nr->SetzeMaterial(std::move(material), app()->Sitzung().SystemDataFolder()));

  int zeilen = 0;
  ImHub([&](CLabornrDlg* hub) {
    for (int l = 0; l < kHubListen; ++l) {
      CButtonListbox* liste = hub->Liste(l);
      for (int i = 0; i < liste->count(); ++i) {
        if (!liste->item(i)->flags().testFlag(Qt::ItemIsEnabled) || liste->Status(i) == -1) continue;
        ++zeilen;
        const std::string nummer = GetField(liste->item(i)->text().toStdString(), '|', 2);
        rundgang.Modal("pruefung_" + nummer, [&] {
          // The hub opens a test when its line becomes selected.
          liste->clearSelection();
          QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(i)).center());
        });
      }
    }
    // With Alt held every button opens its dialog (read-only where not required).
    for (const char* knopf : {"korngroessenverteilung", "fliesskoeffizient", "plattigkeit", "kornform",
                              "bruchflaechigkeit", "muschelschalengehalt", "stofflZusammensetzung", "bemerkung"}) {
      hub->AktiviereTestKnoepfe(true);
      rundgang.Modal(knopf, [&] { Klicke(Knopf(hub, knopf)); });
    }

    // Every sheet of the program's table, each with every test that names it (the cells of some
    // depend on the test), the others (opened by a dialog's own buttons) once; each captured.
    for (const std::string_view name : EinzelberechnungsBlattNamen()) {
      std::vector<EinzelberechnungsEingabe> eingaben;
      for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren) {
        if (d.einzelberechnung.blatt != name) continue;
        EinzelberechnungsEingabe eingabe;
        eingabe.pruefNr = d.nummer;
        eingabe.portionen = d.einzelberechnung.portionen;
        if (d.einzelberechnung.mitUeberschrift) eingabe.ueberschrift = QStringLiteral("Einzelberechnung: Prüfung");
        eingaben.push_back(eingabe);
      }
      if (eingaben.empty()) {
        EinzelberechnungsEingabe eingabe;
        // The alkali sheets belong to the alkali dialog's test.
        if (name == kAlkaliEingabeBlatt || name == kAlkaliRechenBlatt)
          for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren)
            if (d.dialog == PruefDialogArt::Alkali) eingabe.pruefNr = d.nummer;
        eingaben.push_back(eingabe);
      }
      for (const EinzelberechnungsEingabe& eingabe : eingaben) {
        const std::string art =
            std::string(name) + (eingabe.pruefNr != 0 ? "_" + std::to_string(eingabe.pruefNr) : std::string());
        rundgang.Modal(
            art,
            [&] {
              EinzelberechnungsAusgabe ausgabe;
              SucheEinzelberechnungsBlatt(name)(hub, eingabe, ausgabe);
            },
            {}, art);
      }
    }
    rundgang.Modal("kornform_blatt", [&] {
      CGeo_b_KornformDlg dlg("", hub);
      dlg.exec();
    });
    rundgang.Modal("plattigkeit_blatt", [&] {
      CGeo_b_PlattigkeitDlg dlg("", hub);
      dlg.exec();
    });
    rundgang.Modal("bruchflaechigkeit_blatt", [&] {
      CGeo_b_BruchflaechigkeitDlg dlg(2, "", &app()->Sitzung().ComboTexte(), hub);
      dlg.exec();
    });
    rundgang.Modal("kornsummenlinie_editor", [&] {
      CVseDlg dlg(hub);
      dlg.exec();
    });
    ProctorArbeitsblattEingabe proctor;
    for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren)
      if (d.dialog == PruefDialogArt::Proctor) proctor.zeile = FormatierePruefverfahren(SuchePruefverfahren(d.nummer));
    proctor.datenOrdner = app()->Sitzung().DataFolder();
    rundgang.Modal("proctor_arbeitsblatt", [&] {
      CProctor2 dlg(proctor, hub);
      dlg.exec();
    });
    rundgang.Modal("proctor_grafik", [&] {
      CProctorGrafikAnpassenDlg dlg(hub);
      dlg.exec();
    });
    rundgang.Modal(
        "geraetedaten",
        [&] {
          CGeraetedatenDlg dlg(hub);
          dlg.m_datei = app()->Sitzung().DataFolder() / "#daten" / "gd_proctor.db";
          dlg.exec();
        },
        [&](QDialog*) {
          rundgang.Modal("proctor_zylinder", [&] {
            CGD_ProctorZylDlg dlg(hub);
            dlg.exec();
          });
        });
  });
  EXPECT_GT(zeilen, 60) << "the material asks for every test";
  EXPECT_TRUE(rundgang.AlleGesehen(bildschirm::LeseDialogKlassen(bildschirm::kWerkPruefOrdner)));
}

}  // namespace kalmora
