// The material list and the material dialog on a real X server, started on the demo data folder
// and captured from the screen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <vector>

#include "testing/ui/Bildschirm.h"
#include "testing/ui/UiTestHilfen.h"
#include <QTabWidget>

#include "common/ui/KalmoraApp.h"
#include "common/ui/RecentComboBox.h"
#include "sortel/ui/AllgSiebanforderungDlg.h"
#include "sortel/ui/ComboauswahlDlg.h"
#include "sortel/ui/EditListCtrl.h"
#include "sortel/ui/Eingabe1Dlg.h"
#include "sortel/ui/Eingabe3Dlg.h"
#include "sortel/ui/KategorieDlg.h"
#include "sortel/ui/KategorieUeberUnterDlg.h"
#include "sortel/ui/TexteGrafikDlg.h"
#include "sortel/ui/MaterialDlg.h"
#include "sortel/ui/MaterialienDlg.h"
#include "sortel/ui/SiebeDlg.h"
#include "sortel/ui/SollkurvenDlg.h"
#include "sortel/ui/SortelTestUmgebung.h"
#include "sortel/ui/WerktKornzusammensetzDlg.h"

namespace kalmora {

// Runs the material program's dialogs on a real screen against the demo data folder, captures them
// from the screen and checks what is drawn and where it lies. Each test first requires a real
// screen, then calls Starte to load the data, shows dialogs, waits with WarteAufBild until they
// are drawn and photographs them with GezeichnetAufFoto. Some tests also read pixels back from a
// photo, or compare widget areas with the screen geometry. Dialogs or message boxes that open
// modally get a handler registered with uitest::BeiDialog or BeiModalemDialog before the action
// that opens them; the handler checks the dialog and closes it itself, so that action can return.
// The small-screen tests run only on a screen of the asked size; on any other screen they ask for
// a rerun on one and stop.
class SortelBildschirmTest : public SortelTestUmgebung {};

TEST_F(SortelBildschirmTest, MaterialListeUndMaterialdialogSindGezeichnet) {
  // An ASSERT ends the test here when no real screen is present, since every later check reads the
  // screen.
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  // Starte loads the demo data folder, and every dialog below is built from the data it loads.
  ASSERT_TRUE(Starte());
  CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
  dlg.move(20, 20);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  // The demo data folder holds three materials, so the list must show exactly three lines.
  EXPECT_EQ(dlg.Liste()->topLevelItemCount(), 3);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("sortel_bildschirm_materialien.png", {{&dlg, "material list"}}));

  bool gesehen = false;
  // Selection and current item are both set on the first material, so the "aendern" click below
  // has a material to open.
  dlg.Liste()->topLevelItem(0)->setSelected(true);
  dlg.Liste()->setCurrentItem(dlg.Liste()->topLevelItem(0));
  // The handler is registered before the click, because the material dialog opens modally from
  // that click and only closes when the handler clicks "abbrechen".
  uitest::BeiDialog<CMaterialDlg>(&dlg, [&gesehen](CMaterialDlg* m) {
    bildschirm::WarteAufBild(m);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("sortel_bildschirm_materialdefinition.png", {{m, "material dialog"}}));
    // At its opening size the dialog fills the screen, so a good part of the grid shows at once,
    // and every text of the grid's columns and headings shows whole.
    CEditListCtrl* grid = m->GeometrieGrid();
    // Counts only rows whose first-column cell lies wholly inside the viewport; a row cut off at
    // the bottom edge does not count.
    int ganzeZeilen = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(r, 0)))) ++ganzeZeilen;
    EXPECT_GE(ganzeZeilen, 20);
    for (CEditListCtrl* g : {m->GeometrieGrid(), m->PhysikGrid()}) {
      const QHeaderView* kopf = g->horizontalHeader();
      const int letzte = g->columnCount() - 1;
      for (int c = 0; c < g->columnCount(); ++c) {
        const QString text = g->model()->headerData(c, Qt::Horizontal).toString();
        // The box a heading may use is the column width less 6 pixels of margin, with a height of
        // 65536 so that only the width limits wrapping; an 80-pixel column gives a 74-pixel-wide
        // box.
        const QRect innen(0, 0, g->columnWidth(c) - 6, 1 << 16);
        // With word wrap, the bounding rectangle is the size the heading needs when broken between
        // words; a single word wider than the box makes its width exceed the box.
        const QRect noetig = kopf->fontMetrics().boundingRect(innen, Qt::AlignLeft | Qt::TextWordWrap, text);
        EXPECT_LE(noetig.width(), innen.width()) << "heading of column " << c << ": " << text.toStdString();
        // The wrapped heading plus 4 pixels of margin must fit in the header's height.
        EXPECT_LE(noetig.height() + 4, kopf->height()) << "heading of column " << c << ": " << text.toStdString();
        // Regulation columns, from kErsteVorschriftSpalte up to but not including the last column,
        // have only their headings checked; their cells are skipped.
        if (c >= CSuperListCtrl::kErsteVorschriftSpalte && c < letzte) continue;
        for (int r = 0; r < g->rowCount(); ++r) {
          const QString zelle = g->item(r, c)->text();
          // Each cell's text, plus 4 pixels, must fit in its column without being cut.
          EXPECT_LE(g->fontMetrics().horizontalAdvance(zelle) + 4, g->columnWidth(c)) << zelle.toStdString();
        }
      }
    }
    // Set only after every check has run, so the check after the click shows that the handler ran.
    gesehen = true;
    uitest::Klicke(m->findChild<QPushButton*>(QStringLiteral("abbrechen")));
  });
  uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("aendern")));
  EXPECT_TRUE(gesehen);
  uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("beenden")));
}

// Left at 1600x1000 and opened again on a 1280x800 screen, the material dialog fits that screen:
// OK, "Abbrechen" and the sieve box are on it, and the dialog is drawn with its texts.
TEST_F(SortelBildschirmTest, MaterialdialogPasstAufEinenKleinerenBildschirm) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  // On a screen of another size the test only asks for a rerun on a 1280x800 screen, and its
  // outcome is that request's result.
  if (!bildschirm::AufKleinemBildschirm()) {
    EXPECT_TRUE(bildschirm::WiederholeAufKleinemBildschirm(QSize(1280, 800)));
    return;
  }
  const QRect schirm = QGuiApplication::primaryScreen()->geometry();
  ASSERT_EQ(schirm.size(), QSize(1280, 800));
  ASSERT_TRUE(Starte());
  // A saved dialog geometry of 1600x1000 at the origin is stored under this profile key, larger
  // than the 1280x800 screen, so the dialog opens from a geometry that does not fit.
  CKalmoraApp::Profile()->setValue(QStringLiteral("sortel/dlgpos1"), QStringLiteral("0 0 1600 1000"));
  CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
  dlg.move(20, 20);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  dlg.Liste()->topLevelItem(0)->setSelected(true);
  dlg.Liste()->setCurrentItem(dlg.Liste()->topLevelItem(0));
  bool gesehen = false;
  uitest::BeiDialog<CMaterialDlg>(&dlg, [&](CMaterialDlg* m) {
    bildschirm::WarteAufBild(m);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("sortel_kleiner_bildschirm.png", {{m, "material dialog"}}));
    // Both buttons are found by object name; Bereich gives each one's area, which must lie within
    // the screen geometry.
    for (const char* name : {"ok", "abbrechen"}) {
      const QWidget* knopf = m->findChild<QPushButton*>(QString::fromLatin1(name));
      ASSERT_NE(knopf, nullptr) << name;
      EXPECT_TRUE(schirm.contains(bildschirm::Bereich(knopf))) << name;
    }
    const QWidget* siebe = m->findChild<QWidget*>(QStringLiteral("siebe"));
    ASSERT_NE(siebe, nullptr);
    EXPECT_TRUE(schirm.contains(bildschirm::Bereich(siebe)));
    // The whole dialog, not only its buttons and sieve box, must lie on the screen.
    EXPECT_TRUE(schirm.contains(bildschirm::Bereich(m)));
    gesehen = true;
    uitest::Klicke(m->findChild<QPushButton*>(QStringLiteral("abbrechen")));
  });
  uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("aendern")));
  EXPECT_TRUE(gesehen);
  uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("beenden")));
}

// A material list that lost a line: at the start the material comes back into the list and the
// message says which, readable on the screen; the list then shows every material.
TEST_F(SortelBildschirmTest, ZurueckgeholtesMaterialWirdGenannt) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  // Writes a material list that names only one of the three demo materials, so the other two are
  // missing from the list when the program starts.
  ASSERT_TRUE(WriteTextFile(materialien() / "#240312081530.werkSortels", "v0\n#240312090512.material\n"));
  QString text;
  // The message appears while Starte runs, so its handler is registered first; it keeps the text
  // for checks after the start and clicks OK so that the start can go on.
  uitest::BeiModalemDialog<QMessageBox>([&text](QMessageBox* box) {
    bildschirm::WarteAufBild(box);
    text = box->text();
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("sortel_bildschirm_material_zurueck.png", {{box, "message"}}));
    const QRect bild = box->frameGeometry();
    // The frame geometry includes the title bar, so the whole window must lie in the screen's
    // available area; the size is printed on failure.
    EXPECT_TRUE(box->screen()->availableGeometry().contains(bild)) << bild.width() << "x" << bild.height();
    box->button(QMessageBox::Ok)->click();
  });
  ASSERT_TRUE(Starte());
  // Each material that came back is named with its title and its file name.
  EXPECT_TRUE(text.contains(QStringLiteral("Schottertragschicht (#240312091147.material)"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Brechsand (#240312092308.material)"))) << text.toStdString();
  CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
  dlg.show();
  // After the start the list shows the one listed material and the two that came back.
  EXPECT_EQ(dlg.Liste()->topLevelItemCount(), 3);
  uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("beenden")));
}

// Both requirement grids of a demo material with its requirements, and the category picker.
TEST_F(SortelBildschirmTest, AnforderungsgridsUndKategorieauswahl) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ASSERT_TRUE(Starte());
  CMaterialDaten material;
  ASSERT_TRUE(material.LeseDatei(materialien() / "#240312090512.material"));
  CMaterialDlg dlg(app()->Daten(), app()->ComboTexte(), material);
  dlg.move(10, 10);
  dlg.resize(1500, 940);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  // Scrolls row 30 into view, so the photo shows a later part of the geometry grid than the first
  // screen.
  dlg.GeometrieGrid()->scrollTo(dlg.GeometrieGrid()->model()->index(30, 0));
  bildschirm::WarteAufBild(&dlg);
  EXPECT_TRUE(
      bildschirm::GezeichnetAufFoto("sortel_bildschirm_geometrie.png", {{dlg.GeometrieGrid(), "geometry grid"}}));
  // The second tab holds the physical grid; switching brings it on screen before its photo.
  dlg.Tabs()->setCurrentIndex(1);
  bildschirm::WarteAufBild(&dlg);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("sortel_bildschirm_physik.png", {{dlg.PhysikGrid(), "physical grid"}}));

  CKategorieDlg picker(app()->Daten().kategorieTexte, app()->Daten().gesteinsarten, &dlg);
  // The picker is filled with the material's own value for regulation "001" under the key
  // LA_SPLITT, so it shows a real selection.
  picker.SetzeEingabe("losangelessplitt", "001", material.HoleVorschriftWert("001", "LA_SPLITT"), "Los Angeles Splitt");
  picker.move(100, 100);
  picker.show();
  bildschirm::WarteAufBild(&picker);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("sortel_bildschirm_kategorie.png", {{&picker, "category picker"}}));
  // Both dialogs are closed by reject, so neither stores anything.
  picker.reject();
  dlg.reject();
}

// The gravel base course of the demo asks for no undersize at d ("0|"): its cell stays empty on
// the screen, beside the oversize range of the same regulation.
TEST_F(SortelBildschirmTest, KeineUnterkornanforderungIstLeer) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ASSERT_TRUE(Starte());
  CMaterialDaten material;
  ASSERT_TRUE(material.LeseDatei(materialien() / "#240312091147.material"));
  // Looks up the position of the regulation with ID "002" among the loaded regulations; the ASSERT
  // ends the test if none has that ID.
  const auto& v = app()->Daten().vorschriften;
  int i = 0;
  while (i < static_cast<int>(v.size()) && v[static_cast<std::size_t>(i)].ID != "002") ++i;
  ASSERT_LT(i, static_cast<int>(v.size()));
  CMaterialDlg dlg(app()->Daten(), app()->ComboTexte(), material);
  dlg.move(10, 10);
  dlg.resize(1500, 940);
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  CEditListCtrl* grid = dlg.GeometrieGrid();
  // Scrolls row 6 in that regulation's column into view before the photo.
  grid->scrollTo(grid->model()->index(6, CSuperListCtrl::kErsteVorschriftSpalte + i));
  bildschirm::WarteAufBild(&dlg);
  ASSERT_TRUE(bildschirm::GezeichnetAufFoto("sortel_bildschirm_unterkorn_keine.png", {{grid, "geometry grid"}}));
  // Reads the stored photo back so that its pixels can be counted.
  const QImage bild = bildschirm::Foto("sortel_bildschirm_unterkorn_keine.png");
  // Counts pixels darker than gray 80 inside the cell, shrunk by 4 pixels on each side to leave
  // out the grid lines; the photo is indexed with screen coordinates mapped from the viewport.
  const auto textPixel = [&](int zeile) {
    const QRect r = grid->Zellrechteck(zeile, i).adjusted(4, 4, -4, -4);
    const QPoint oben = grid->viewport()->mapToGlobal(r.topLeft());
    int dunkel = 0;
    for (int y = oben.y(); y < oben.y() + r.height(); ++y)
      for (int x = oben.x(); x < oben.x() + r.width(); ++x)
        if (qGray(bild.pixel(x, y)) < 80) ++dunkel;
    return dunkel;
  };
  // Row 6, undersize at d, must show no dark pixel at all, while row 7, oversize at D, must show
  // more than 20, so the empty cell is not simply out of view.
  EXPECT_EQ(textPixel(6), 0) << "Unterkorn bei d";
  EXPECT_GT(textPixel(7), 20) << "Überkorn bei D";
  dlg.reject();
}

// The dotted hover mark as the screen shows it: dark dots along the edges of the cell under the
// mouse, none on its neighbour.
TEST_F(SortelBildschirmTest, HovermarkeAufDemBildschirm) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ASSERT_TRUE(Starte());
  CMaterialDaten material;
  ASSERT_TRUE(material.LeseDatei(materialien() / "#240312090512.material"));
  CMaterialDlg dlg(app()->Daten(), app()->ComboTexte(), material);
  dlg.move(10, 10);
  dlg.resize(1500, 940);
  dlg.show();
  // The tab is switched before the first wait, so the physical grid is laid out and drawn before
  // it is scrolled.
  dlg.Tabs()->setCurrentIndex(1);
  bildschirm::WarteAufBild(&dlg);
  CEditListCtrl* grid = dlg.PhysikGrid();
  // Scrolls row 15 in the first regulation column into view.
  grid->scrollTo(grid->model()->index(15, CSuperListCtrl::kErsteVorschriftSpalte));
  bildschirm::WarteAufBild(&dlg);
  const QRect zelle = grid->Zellrechteck(15, 0);
  const QPoint punkt = zelle.center();
  // A mouse move without buttons is sent straight to the viewport, so the hover follows without
  // moving the real pointer.
  QMouseEvent bewegung(QEvent::MouseMove, punkt, grid->viewport()->mapToGlobal(punkt), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &bewegung);
  // The grid must have taken row 15 as its hover row before the photo is worth taking.
  ASSERT_EQ(grid->HoverZeile(), 15);
  bildschirm::WarteAufBild(&dlg);
  ASSERT_TRUE(bildschirm::GezeichnetAufFoto("sortel_bildschirm_hovermarke.png", {{grid, "physical grid"}}));
  const QImage bild = bildschirm::Foto("sortel_bildschirm_hovermarke.png");
  // Dark pixels in the second pixel row of a cell: the inner dotted line.
  const auto dunkleInZeileZwei = [&](const QRect& r) {
    const QPoint oben = grid->viewport()->mapToGlobal(r.topLeft());
    int dunkel = 0;
    // Leaves 4 pixels out at each end of the row, so the cell's side edges are not counted.
    for (int x = oben.x() + 4; x < oben.x() + r.width() - 4; ++x)
      if (qGray(bild.pixel(x, oben.y() + 1)) < 80) ++dunkel;
    return dunkel;
  };
  // More than a quarter of the cell's width must be dark dots; a 120-pixel cell needs more than
  // 30.
  EXPECT_GT(dunkleInZeileZwei(zelle), zelle.width() / 4);
  // The neighbouring cell in the same row may show at most 2 dark pixels, so the mark stays on the
  // hovered cell.
  EXPECT_LT(dunkleInZeileZwei(grid->Zellrechteck(15, 1)), 3);
  dlg.reject();
}

// Every picker and cell dialog the grids open, with a typical cell value.
TEST_F(SortelBildschirmTest, PickerUndZelldialoge) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ASSERT_TRUE(Starte());
  SortelDaten& d = app()->Daten();
  // Each dialog is built on its own with a typical value for its cell; the unique_ptr owners keep
  // them alive until the test ends.
  auto ueberUnter = std::make_unique<CKategorieUeberUnterDlg>(d.systemDaten);
  ueberUnter->SetzeWert("G<t>C<n>90/10|90/10");
  auto zwSiebe = std::make_unique<CZwSiebeKategorieDlg>(d.systemDaten);
  zwSiebe->SetzeWert("G<t>20/17,5<n>");
  auto sieb = std::make_unique<CAllgSiebanforderungDlg>("0.063 0.5 2 4 5.6 8 11.2 16 22.4", false, true);
  sieb->SetzeWert("1|4|8|10|SP|30|1|1");
  auto anw = std::make_unique<CAnwBereichDlg>(app()->ComboTexte());
  anw->SetzeWert("Asphaltdeckschichten und Oberflächenbehandlungen");
  auto eingabe1 = std::make_unique<CEingabe1Dlg>(app()->ComboTexte(), "UNTERKORN_1");
  eingabe1->SetzeWert("0-5");
  auto eingabe3 = std::make_unique<CEingabe3Dlg>();
  eingabe3->SetzeWert("für Asphaltdeckschichten");
  auto grafik = std::make_unique<CTexteGrafikDlg>("8/11");
  grafik->SetzeWert("Edelsplitt 8/11\u00BFgewaschen{{CR}}Diabas");
  auto combo = std::make_unique<CComboauswahlDlg>(d.kategorieTexte, d.gesteinsarten);
  combo->SetzeEingabe("{||ARS_2016_06|ARS_2016_06}{}{}{}{}{}{}{}{|0|Rg<t>2-<n>|LE_2||[@@@Rg<t>2-<n>@LE_2]}",
                      "Stoffliche Zusammensetzung", "STOFFL_ZUSAMMENSETZUNG", "002");
  // Pairs each dialog with its photo file name, which also serves as its label.
  const std::vector<std::pair<QDialog*, const char*>> dialoge{
      {ueberUnter.get(), "sortel_bildschirm_kategoriepraefix.png"},
      {zwSiebe.get(), "sortel_bildschirm_zwischensiebkategorie.png"},
      {sieb.get(), "sortel_bildschirm_siebanforderung.png"},
      {anw.get(), "sortel_bildschirm_anwendungsbereiche.png"},
      {eingabe1.get(), "sortel_bildschirm_eingabe1.png"},
      {eingabe3.get(), "sortel_bildschirm_eingabe3.png"},
      {grafik.get(), "sortel_bildschirm_textegrafik.png"},
      {combo.get(), "sortel_bildschirm_comboauswahl.png"},
  };
  // Each dialog is shown at the same place, photographed, checked and rejected in turn.
  for (const auto& [dlg, datei] : dialoge) {
    dlg->move(60, 60);
    dlg->show();
    bildschirm::WarteAufBild(dlg);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto(datei, {{dlg, datei}}));
    // Nothing of the dialog lies outside its window.
    EXPECT_GE(dlg->width(), dlg->minimumSizeHint().width()) << datei;
    EXPECT_GE(dlg->height(), dlg->minimumSizeHint().height()) << datei;
    dlg->reject();
    // Processes pending events so the rejected dialog is hidden before the next one is shown.
    QApplication::processEvents();
  }
  // The application area shows whole in its box.
  QLineEdit* bereich = anw->Combo()->lineEdit();
  // The application-area dialog is hidden but still alive here; the full text must be narrower
  // than its line edit.
  EXPECT_LT(bereich->fontMetrics().horizontalAdvance(bereich->text()), bereich->width());
}

// On a 1024x768 screen every dialog of the material program lies whole on the screen with its
// buttons: the list, the material dialog and its sieve dialogs opened by their buttons, and every
// picker and cell dialog over the material dialog; the list of dialogs comes from the code.
TEST_F(SortelBildschirmTest, EveryDialogFitsA1024x768Screen) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  if (!bildschirm::AufKleinemBildschirm()) {
    EXPECT_TRUE(bildschirm::WiederholeAufKleinemBildschirm(QSize(1024, 768)));
    return;
  }
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
  ASSERT_TRUE(Starte());
  SortelDaten& d = app()->Daten();
  CMaterialDaten material;
  ASSERT_TRUE(material.LeseDatei(materialien() / "#240312090512.material"));
  // The tour is named "sortel_1024"; each Pruefe or Modal records a dialog, and AlleGesehen at the
  // end compares them with the dialog classes read from the window folder.
  bildschirm::DialogRundgang rundgang("sortel_1024");
  CMaterialienDlg liste(d, app()->ComboTexte());
  liste.show();
  // Checks the material list as shown.
  rundgang.Pruefe(&liste, "materialliste");
  liste.Liste()->topLevelItem(0)->setSelected(true);
  liste.Liste()->setCurrentItem(liste.Liste()->topLevelItem(0));
  bool gesehen = false;
  uitest::BeiDialog<CMaterialDlg>(&liste, [&](CMaterialDlg* m) {
    gesehen = true;
    rundgang.Pruefe(m, "material");
    // Modal takes a name and an action that opens a modal dialog; here the action clicks the
    // button of the material dialog that opens it.
    rundgang.Modal("siebe", [&] { uitest::Klicke(m->findChild<QPushButton*>(QStringLiteral("siebeBearbeiten"))); });
    rundgang.Modal("kornzusammensetzung",
                   [&] { uitest::Klicke(m->findChild<QPushButton*>(QStringLiteral("zusammensetzungBearbeiten"))); });
    // Builds a cell dialog with the material dialog as parent and runs it modally inside Modal;
    // the dialog is deleted when the lambda in Modal returns.
    const auto zelle = [&](const char* name, auto baue) {
      rundgang.Modal(name, [&] {
        auto dlg = baue();
        dlg->exec();
      });
    };
    zelle("kategoriepraefix", [&] {
      auto dlg = std::make_unique<CKategorieUeberUnterDlg>(d.systemDaten, m);
      dlg->SetzeWert("G<t>C<n>90/10|90/10");
      return dlg;
    });
    zelle("zwischensiebkategorie", [&] {
      auto dlg = std::make_unique<CZwSiebeKategorieDlg>(d.systemDaten, m);
      dlg->SetzeWert("G<t>20/17,5<n>");
      return dlg;
    });
    zelle("siebanforderung", [&] {
      auto dlg = std::make_unique<CAllgSiebanforderungDlg>("0.063 0.5 2 4 5.6 8 11.2 16 22.4", false, true, m);
      dlg->SetzeWert("1|4|8|10|SP|30|1|1");
      return dlg;
    });
    zelle("anwendungsbereich", [&] {
      auto dlg = std::make_unique<CAnwBereichDlg>(app()->ComboTexte(), m);
      dlg->SetzeWert("Asphaltdeckschichten und Oberflächenbehandlungen");
      return dlg;
    });
    zelle("eingabe1", [&] {
      auto dlg = std::make_unique<CEingabe1Dlg>(app()->ComboTexte(), "UNTERKORN_1", m);
      dlg->SetzeWert("0-5");
      return dlg;
    });
    zelle("eingabe3", [&] {
      auto dlg = std::make_unique<CEingabe3Dlg>(m);
      dlg->SetzeWert("für Asphaltdeckschichten");
      return dlg;
    });
    zelle("textegrafik", [&] {
      auto dlg = std::make_unique<CTexteGrafikDlg>("8/11", m);
      dlg->SetzeWert("Edelsplitt 8/11\u00BFgewaschen{{CR}}Diabas");
      return dlg;
    });
    zelle("sollkurven", [&] {
      auto dlg = std::make_unique<CSollkurvenDlg>(d.systemDaten, material, m);
      // Loading the target curves must succeed, so the dialog shows curves when it is checked.
      EXPECT_TRUE(dlg->LadeSollkurven());
      return dlg;
    });
    zelle("kategorie", [&] {
      auto dlg = std::make_unique<CKategorieDlg>(d.kategorieTexte, d.gesteinsarten, m);
      dlg->SetzeEingabe("losangelessplitt", "001", material.HoleVorschriftWert("001", "LA_SPLITT"),
                        "Los Angeles Splitt");
      return dlg;
    });
    zelle("comboauswahl", [&] {
      auto dlg = std::make_unique<CComboauswahlDlg>(d.kategorieTexte, d.gesteinsarten, m);
      dlg->SetzeEingabe("{||ARS_2016_06|ARS_2016_06}{}{}{}{}{}{}{}{|0|Rg<t>2-<n>|LE_2||[@@@Rg<t>2-<n>@LE_2]}",
                        "Stoffliche Zusammensetzung", "STOFFL_ZUSAMMENSETZUNG", "002");
      return dlg;
    });
    // Rejecting the material dialog ends it, so the "aendern" click below returns.
    m->reject();
  });
  uitest::Klicke(liste.findChild<QPushButton*>(QStringLiteral("aendern")));
  EXPECT_TRUE(gesehen);
  // Passes only if every dialog class read from kSortelFensterOrdner was met on this tour.
  EXPECT_TRUE(rundgang.AlleGesehen(bildschirm::LeseDialogKlassen(bildschirm::kSortelFensterOrdner)));
  uitest::Klicke(liste.findChild<QPushButton*>(QStringLiteral("beenden")));
}

// The start-up messages about reference files, as the user sees them on the screen.
namespace {
// Registers a handler for the next message box, runs start and returns the message text; the
// handler photographs the box, checks it lies in the primary screen's available area and clicks
// OK, and the text stays empty if no box appears.
QString FotografiereMeldung(const char* name, std::function<void()> start) {
  QString text;
  uitest::BeiModalemDialog<QMessageBox>([&text, name](QMessageBox* box) {
    bildschirm::WarteAufBild(box);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto(name, {{box, "message"}}));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(box->frameGeometry()));
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  start();
  return text;
}
}  // namespace

TEST_F(SortelBildschirmTest, MeldungenZuReferenzdateienBeimStart) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  // Without the system data folder the start must fail with a message.
  std::filesystem::remove_all(systemDaten());
  QString text = FotografiereMeldung("sortel_ohne_systemdaten.png", [this] { EXPECT_FALSE(Starte()); });
  EXPECT_TRUE(text.contains(QStringLiteral("#systemdaten\" nicht"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Das Programm wird beendet."))) << text.toStdString();
  // The failed start is ended before the program is started again with new system data.
  app()->ExitInstance();

  // Copies the reference system data from the source tree in place of the removed folder.
  std::filesystem::copy(std::filesystem::path(KALMORA_SOURCE_DIR) / "sysdata", systemDaten(),
                        std::filesystem::copy_options::recursive);
  // Replaces the target-curve file with one cut off inside its first entry; the start still
  // succeeds, but warns that there are no target curves.
  ASSERT_TRUE(WriteFileAtomic(systemDaten() / "#sollkurven", "# Sollkurven\r\nSTART\r\n[0/32][Schotter"));
  text = FotografiereMeldung("sortel_sollkurven_abgeschnitten.png", [this] { EXPECT_TRUE(Starte()); });
  EXPECT_TRUE(text.contains(QString::fromUtf8("keine Sollkurven"))) << text.toStdString();
}

// A passing limit beyond 100 typed into an oversize cell is refused with its reason, readable on
// the screen; the cell keeps the limit it had.
TEST_F(SortelBildschirmTest, DurchgangsgrenzeUeber100WirdAbgelehnt) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ASSERT_TRUE(Starte());
  CEingabe1Dlg dlg(app()->ComboTexte(), "UEBERKORN_1");
  // The value the cell had before, which the dialog must keep when the new entry is refused.
  dlg.SetzeWert("85-99");
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  // The field is cleared and the new limit typed key by key, as a user would enter it.
  dlg.Combo()->lineEdit()->clear();
  QTest::keyClicks(dlg.Combo()->lineEdit(), QStringLiteral("85-999"));
  const QString text = FotografiereMeldung(
      "sortel_durchgang_ueber_100.png", [&dlg] { uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("ok"))); });
  EXPECT_TRUE(text.contains(QStringLiteral("\"85-999\"")) && text.contains(QStringLiteral("0 bis 100")))
      << text.toStdString();
  // The refused entry leaves the dialog open with its earlier value.
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(dlg.Wert(), "85-99");
  uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("abbrechen")));
}

// A plant-typical passing of 101 is refused with its reason, readable on the screen; the row keeps
// its value and the typed text stays in the field to be mended.
TEST_F(SortelBildschirmTest, WerktypischerDurchgangUeber100WirdAbgelehnt) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ASSERT_TRUE(Starte());
  // Six sieve sizes with passings given for sizes 4 and 8, so the list has six rows and row 5 is
  // sieve 16, which has no passing yet.
  CWerktKornzusammensetzDlg dlg("0.063 1 2 4 8 16", "4 35|8 60");
  dlg.show();
  bildschirm::WarteAufBild(&dlg);
  QTreeWidget* liste = dlg.Liste();
  ASSERT_EQ(liste->topLevelItemCount(), 6);
  QTreeWidgetItem* zeile16 = liste->topLevelItem(5);
  ASSERT_EQ(zeile16->text(0), QStringLiteral("16"));
  liste->setCurrentItem(zeile16);
  zeile16->setSelected(true);
  dlg.Durchgang()->clear();
  QTest::keyClicks(dlg.Durchgang(), QStringLiteral("101"));
  const QString text = FotografiereMeldung("sortel_kornzusammensetzung_101.png", [&dlg] {
    uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("uebernehmen")));
  });
  EXPECT_TRUE(text.contains(QStringLiteral("\"101\"")) && text.contains(QStringLiteral("0 bis 100")))
      << text.toStdString();
  // The row for sieve 16 keeps its empty passing.
  EXPECT_EQ(zeile16->text(1), QString());
  EXPECT_EQ(dlg.Durchgang()->text(), QStringLiteral("101"));
  // Where the message lay, the dialog is drawn again before the photo.
  dlg.repaint();
  bildschirm::WarteAufBild(&dlg);
  QTest::qWait(200);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("sortel_kornzusammensetzung_abgelehnt.png", {{&dlg, "dialog"}}));
  uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("abbrechen")));
}

}  // namespace kalmora
