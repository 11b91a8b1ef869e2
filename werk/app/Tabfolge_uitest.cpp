#include <gtest/gtest.h>

#include <QDialog>
#include <functional>
#include <memory>

#include "testing/ui/TabFolge.h"
#include "werk/app/WerkTestUmgebung.h"
#include "werk/labnr/ui/LaborNrAllgemeinesDlg.h"
#include "werk/labnr/ui/LaborNrNeuDlg.h"
#include "werk/pruefung/ui/GDProctorZylDlg.h"
#include "werk/stammdaten/Stammdaten.h"
#include "werk/stammdaten/ui/AenderDlg.h"
#include "werk/stammdaten/ui/RCAnlageDlg.h"
#include "werk/stammdaten/ui/SchlagNeuDlg.h"
#include "werk/zeugnis/ui/DeckblattZeugnisDlg.h"
#include "werk/zeugnis/ui/ZeugnisAllgemeineAngabenDlg.h"

namespace kalmora {

namespace {

using werktest::WerkTestUmgebung;

struct TabFall {
  const char* dialog;
  std::function<std::unique_ptr<QDialog>(CWerkSitzung&)> baue;
  const char* erstes;  // the field the walk starts in
  std::vector<std::string> folge;
};

class TabFolgeTest : public WerkTestUmgebung {};

// Tab walks through every field of the dialogs with more than a few of them, in the order they
// stand on the screen, and reaches each of them once.
TEST_F(TabFolgeTest, TabVisitsEveryFieldInTheOrderShown) {
  ASSERT_TRUE(StarteDemoWerk());
  CWerkSitzung& sitzung = app()->Sitzung();
  const std::vector<TabFall> faelle = {
      {"  Proctor",
       [](CWerkSitzung&) {
         auto d = std::make_unique<CGD_ProctorZylDlg>();
         d->m_satz = "999|";
         return d;
       },
       "name",
       {"name", "masse", "form", "d1", "h1", "fallhoehe", "fallgewicht", "schichten", "schlaege", "groesstkorn",
        "maxUeberkorn", "ok", "abbrechen"}},
      {"Allgemeine Angaben",
       [](CWerkSitzung&) {
         auto d = std::make_unique<CLaborNrAllgemeinesDlg>(QStringLiteral("[T] x"));
         d->m_deklarationZeigen = true;
         return d;
       },
       "datum",
       {"datum", "entnahmestelle", "deklaration", "wiederholung", "ok", "abbrechen"}},
      {"Deckblattdaten",
       [](CWerkSitzung&) { return std::make_unique<CDeckblattZeugnisDlg>(); },
       "datum",
       {"datum", "ort", "teilnehmer", "ok", "abbrechen"}},
      {"Allgemeine Angaben, Beurteilung und Unterschriften",
       [](CWerkSitzung& s) {
         auto d = std::make_unique<CZeugnisAllgemeineAngabenDlg>(s);
         d->m_wert = "1";
         return d;
       },
       "konformitaet",
       {"konformitaet", "feld1",  "feld2",  "feld3",  "feld4",  "feld5",          "feld19", "feld6",
        "feld7",        "feld8",  "feld9",  "feld10", "feld11", "feld12",         "feld13", "feld14",
        "feld15",       "feld16", "feld20", "feld17", "feld18", "unterschriften", "ok",     "abbrechen"}},
      {"Angaben ändern",
       [](CWerkSitzung& s) {
         return std::make_unique<CAenderDlg>(LeseAenderAngaben(s.WerkDaten().Werte()), s.ComboTexte());
       },
       "name",
       {"name", "petrogrTyp", "handelsname", "wbkBeauftragter", "wbkIntern", "wbkInternAdresse", "wbkExtern",
        "wbkExternAdresse", "zertifizierungsstelle", "zertifizierungsstellenCode", "material", "rcWerk", "tpGestein",
        "ok", "abbrechen"}},
      {"RC-Anlage",
       [&](CWerkSitzung&) {
         return std::make_unique<CRCAnlageDlg>(CRCAnlageDlg::Eingabe{"", daten() / "x"});
       },
       "feld0",
       // The left column first, then the right one.
       {"feld0", "feld1", "feld2", "feld3", "feld4", "feld5", "feld6", "feld7", "feld8", "feld9", "feld10", "feld11",
        "feld12", "feld13", "feld14", "feld15", "feld16", "ok", "abbrechen"}},
      {"Neue Labornummer",
       [](CWerkSitzung& s) { return std::make_unique<CLaborNrNeuDlg>(s); },
       "labornummer",
       {"labornummer", "material", "abbrechen"}},
      {"Schlag neu",
       [](CWerkSitzung&) { return std::make_unique<CSchlagNeuDlg>(); },
       "monat",
       {"monat", "jahr", "wert1", "wert2", "wert3", "abbrechen"}},
  };
  for (const TabFall& fall : faelle) {
    SCOPED_TRACE(fall.dialog);
    std::unique_ptr<QDialog> dlg = fall.baue(sitzung);
    QWidget* erstes = dlg->findChild<QWidget*>(QString::fromLatin1(fall.erstes));
    ASSERT_NE(erstes, nullptr);
    const std::vector<std::string> folge = uitest::TabRunde(dlg.get(), erstes);
    EXPECT_EQ(folge, fall.folge);
    dlg->hide();
  }
}

}  // namespace

}  // namespace kalmora
