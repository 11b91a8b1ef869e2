#pragma once
// Test support for screen tests (included by *_xtest.cpp only): what the X server shows, captured
// from the screen itself. A widget's grab() paints into an image of its own and shows a window
// drawn even when the screen holds a black rectangle.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QScrollBar>
#include <QScreen>
#include <QSize>
#include <QTest>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QWidget>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/ui/FensterPlatz.h"
#include "testing/ui/EinfuegeProbe.h"
#include "testing/ui/UiTestHilfen.h"

namespace kalmora {

namespace bildschirm {

// The screen tests need a real X server; offscreen they would prove nothing.
inline ::testing::AssertionResult AufEchtemBildschirm() {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "screen tests need the xcb platform and an X server (DISPLAY), got "
                                       << QGuiApplication::platformName().toStdString();
}

// How long a screen test waits for the window system or a child run: as long as it takes. A
// loaded machine may be slower than any fixed limit; the test runner's time limit ends a wait
// for something that never comes.
inline constexpr int kOhneFrist = std::numeric_limits<int>::max();

// Lets the window system show and draw what is pending.
inline void WarteAufBild(QWidget* fenster) {
  if (fenster != nullptr) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster, kOhneFrist));
  }
  QTest::qWait(250);
}

// The whole screen as the X server holds it, saved as `name` in the screenshot folder.
inline QImage Foto(const char* name) {
  QImage bild = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  std::filesystem::create_directories(KALMORA_SCREENSHOTS);
  EXPECT_TRUE(bild.save(QStringLiteral(KALMORA_SCREENSHOTS "/") + QString::fromLatin1(name))) << name;
  return bild;
}

// Where a window lies on the screen, its frame included, in the screen's pixels (a scale
// factor other than 1 makes them differ from the widget's coordinates).
inline QRect Bereich(const QWidget* w) {
  const QRect logisch = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  const qreal faktor = w->devicePixelRatioF();
  return QRect(QPoint(qRound(logisch.x() * faktor), qRound(logisch.y() * faktor)),
               QSize(qRound(logisch.width() * faktor), qRound(logisch.height() * faktor)));
}

// A drawn window is not one colour (black, or any other) and shows text: dark pixels on a light
// background.
inline ::testing::AssertionResult Gezeichnet(const QImage& bild, const QRect& bereich, const char* was) {
  const QRect teil = bereich.intersected(bild.rect());
  if (teil.width() < 10 || teil.height() < 10) return ::testing::AssertionFailure() << was << " is not on the screen";
  QHash<QRgb, int> farben;
  int dunkel = 0;
  int hell = 0;
  for (int y = teil.top(); y <= teil.bottom(); ++y) {
    for (int x = teil.left(); x <= teil.right(); ++x) {
      const QColor c = bild.pixelColor(x, y);
      ++farben[c.rgb()];
      const int helligkeit = qGray(c.rgb());
      if (helligkeit < 80) ++dunkel;
      if (helligkeit > 170) ++hell;
    }
  }
  const int alle = teil.width() * teil.height();
  int haeufigste = 0;
  for (int n : farben) haeufigste = std::max(haeufigste, n);
  if (haeufigste * 100 > alle * 95)
    return ::testing::AssertionFailure() << was << " is nearly one colour (" << haeufigste * 100 / alle << " %)";
  if (hell * 2 < alle)
    return ::testing::AssertionFailure() << was << " is dark: " << hell * 100 / alle << " % light pixels";
  if (dunkel < 50) return ::testing::AssertionFailure() << was << " shows no text (" << dunkel << " dark pixels)";
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Gezeichnet(const QImage& bild, const QWidget* w, const char* was) {
  return Gezeichnet(bild, Bereich(w), was);
}

// Captures the screen (saved as `name`) until every window of `fenster` is drawn: a loaded
// machine may draw later than any fixed pause, while a window that stays black still fails (by
// the test runner's time limit, with the last capture saved).
inline ::testing::AssertionResult GezeichnetAufFoto(
    const char* name, std::initializer_list<std::pair<const QWidget*, const char*>> fenster) {
  ::testing::AssertionResult ergebnis = ::testing::AssertionFailure() << "no capture";
  for (;;) {
    const QImage bild = Foto(name);
    ergebnis = ::testing::AssertionSuccess();
    for (const auto& [w, was] : fenster) {
      ergebnis = Gezeichnet(bild, w, was);
      if (!ergebnis) break;
    }
    if (ergebnis) return ergebnis;
    QTest::qWait(100);
  }
}

// True inside the run that WiederholeAufKleinemBildschirm starts.
inline bool AufKleinemBildschirm() { return qEnvironmentVariableIsSet("KALMORA_KLEINER_BILDSCHIRM"); }

// Runs the current test again, as a child of this test program, on a private X server whose one
// screen has `groesse` pixels (a smaller screen than the one a window was left on). The test
// tells the two runs apart by AufKleinemBildschirm().
inline ::testing::AssertionResult WiederholeAufKleinemBildschirm(const QSize& groesse) {
  QProcess server;
  server.setProcessChannelMode(QProcess::SeparateChannels);
  server.setStandardErrorFile(QProcess::nullDevice());
  // The server names its display on the descriptor given: here its standard output.
  server.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("%1x%2x24").arg(groesse.width()).arg(groesse.height()), QStringLiteral("-nolisten"),
                QStringLiteral("tcp")});
  if (!server.waitForStarted(-1)) return ::testing::AssertionFailure() << "Xvfb does not start";
  QByteArray nummer;
  // Until the line is whole or the server has ended.
  while (!nummer.contains('\n') && server.waitForReadyRead(-1)) nummer += server.readAllStandardOutput();
  nummer += server.readAllStandardOutput();
  nummer = nummer.trimmed();
  if (nummer.isEmpty()) {
    server.kill();
    server.waitForFinished();
    return ::testing::AssertionFailure() << "Xvfb names no display";
  }
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  QProcess lauf;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(nummer));
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  umgebung.insert(QStringLiteral("KALMORA_KLEINER_BILDSCHIRM"), QStringLiteral("1"));
  lauf.setProcessEnvironment(umgebung);
  lauf.setProcessChannelMode(QProcess::MergedChannels);
  lauf.start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_filter=%1.%2")
                  .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()))});
  const bool fertig = lauf.waitForFinished(-1);
  const QByteArray ausgabe = lauf.readAll();
  if (!fertig) lauf.kill();
  server.terminate();
  server.waitForFinished(-1);
  if (!fertig || lauf.exitStatus() != QProcess::NormalExit || lauf.exitCode() != 0 ||
      !ausgabe.contains("[  PASSED  ] 1 test"))
    return ::testing::AssertionFailure() << "on the " << groesse.width() << "x" << groesse.height() << " screen:\n"
                                         << ausgabe.toStdString();
  return ::testing::AssertionSuccess();
}

// The window classes of the source tree, read from the code itself so that a new window is
// never missed: every class declared there that derives from QDialog (or one of Qt's dialogs) or
// from QMainWindow, directly or through classes of the source tree. Test files are left out.
struct DialogKlassen {
  std::map<std::string, std::vector<std::string>> basen;  // every class of the tree: its bases
  std::set<std::string> dialoge;                          // the dialog classes of the folders asked for
  // Those no other dialog class derives from: each is opened itself; a base counts as seen
  // with any class built on it.
  std::set<std::string> Blaetter() const {
    std::set<std::string> blaetter = dialoge;
    for (const auto& [klasse, liste] : basen) {
      if (!IstDialog(klasse)) continue;
      for (const std::string& basis : liste) blaetter.erase(basis);
    }
    return blaetter;
  }
  bool IstDialog(const std::string& klasse) const {
    static const std::set<std::string> qt = {"QDialog",         "QMessageBox", "QInputDialog", "QFileDialog",
                                             "QWizard",         "QFontDialog", "QColorDialog", "QErrorMessage",
                                             "QProgressDialog", "QMainWindow"};
    std::set<std::string> gesehen;
    std::vector<std::string> offen = {klasse};
    while (!offen.empty()) {
      const std::string k = offen.back();
      offen.pop_back();
      if (qt.count(k) != 0) return true;
      if (!gesehen.insert(k).second) continue;
      const auto it = basen.find(k);
      if (it != basen.end()) offen.insert(offen.end(), it->second.begin(), it->second.end());
    }
    return false;
  }
};

inline std::string OhneNamensraum(std::string name) {
  const std::size_t lt = name.find('<');
  if (lt != std::string::npos) name.erase(lt);
  const std::size_t pos = name.rfind("::");
  return pos == std::string::npos ? name : name.substr(pos + 2);
}

// The window classes declared in the source tree: for each, the folders of the files that declare
// it (from the tree's root; two programs may each have a class of one name), and every class's
// bases.
inline std::map<std::string, std::set<std::string>> LeseFensterKlassen(DialogKlassen& klassen);

// The dialog classes declared under the folders `ordner` (paths from the source tree's root).
inline DialogKlassen LeseDialogKlassen(const std::vector<std::string>& ordner) {
  DialogKlassen ergebnis;
  for (const auto& [name, orte] : LeseFensterKlassen(ergebnis))
    for (const std::string& ort : orte)
      for (const std::string& o : ordner)
        if ((ort + "/").rfind(o + "/", 0) == 0) ergebnis.dialoge.insert(name);
  return ergebnis;
}
inline DialogKlassen LeseDialogKlassen(std::initializer_list<const char*> ordner) {
  return LeseDialogKlassen(std::vector<std::string>(ordner.begin(), ordner.end()));
}

inline std::map<std::string, std::set<std::string>> LeseFensterKlassen(DialogKlassen& ergebnis) {
  namespace fs = std::filesystem;
  const fs::path wurzel(KALMORA_SOURCE_DIR);
  const std::regex klasse(R"(class\s+(\w+)\s*(?:final\s*)?:(?!:)\s*([^{;]+)\{)");
  std::map<std::string, std::set<std::string>> orte;
  for (auto it = fs::recursive_directory_iterator(wurzel); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name.rfind("build", 0) == 0 || name.rfind('.', 0) == 0 || name == "demo-run")) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string endung = it->path().extension().string();
    if (!it->is_regular_file() || (endung != ".h" && endung != ".cpp")) continue;
    if (name.find("_test.cpp") != std::string::npos || name.find("_uitest.cpp") != std::string::npos ||
        name.find("_xtest.cpp") != std::string::npos)
      continue;
    std::ifstream datei(it->path());
    const std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator m(text.begin(), text.end(), klasse); m != std::sregex_iterator(); ++m) {
      std::vector<std::string>& liste = ergebnis.basen[(*m)[1]];
      orte[(*m)[1]].insert(fs::relative(it->path(), wurzel).parent_path().generic_string());
      std::stringstream basen((*m)[2]);
      std::string basis;
      while (std::getline(basen, basis, ',')) {
        std::stringstream woerter(basis);
        std::string wort, letztes;
        while (woerter >> wort)
          if (wort != "public" && wort != "protected" && wort != "private" && wort != "virtual") letztes = wort;
        if (!letztes.empty()) liste.push_back(OhneNamensraum(letztes));
      }
    }
  }
  std::map<std::string, std::set<std::string>> fenster;
  for (const auto& [name, ordner] : orte)
    if (ergebnis.IstDialog(name)) fenster[name] = ordner;
  return fenster;
}

// The folders whose windows each screen test opens (LeseDialogKlassen of them): together every
// folder of the code that declares a window class, which a test of the test helpers checks, so
// that a window of a new folder is never left out.
inline const std::vector<std::string> kGemeinsameFensterOrdner = {"common"};
inline const std::vector<std::string> kWerkSeitenOrdner = {"werk/app", "werk/labnr/ui", "werk/stammdaten/ui",
                                                           "werk/zeugnis/ui", "werk/anforderung/ui"};
inline const std::vector<std::string> kWerkPruefOrdner = {"werk/pruefung/ui", "werk/kornung/ui"};
inline const std::vector<std::string> kWerkeFensterOrdner = {"werke"};
inline const std::vector<std::string> kSortelFensterOrdner = {"sortel"};
inline const std::vector<std::string> kKontabuFensterOrdner = {"kontabu"};

// A widget's own class (the most derived one, with or without Q_OBJECT), without its namespace.
inline std::string KlasseVon(const QWidget* w) {
  const char* roh = typeid(*w).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> lesbar(abi::__cxa_demangle(roh, nullptr, nullptr, &status), std::free);
  return OhneNamensraum(status == 0 && lesbar ? lesbar.get() : roh);
}

// What a user needs of a dialog on the screen it opened on: the dialog whole on the free area,
// with room for a window manager's usual frame; every control it shows inside the dialog and on
// the screen, or inside a scroll area that brings it into view by scrolling up and down, never
// sideways; "OK" and "Abbrechen" in view without scrolling.
inline ::testing::AssertionResult PasstAufDenBildschirm(const QWidget* dialog) {
  const QRect frei = dialog->screen()->availableGeometry();
  const QRect aussen = Bereich(dialog);
  const auto text = [](const QRect& q) {
    return std::to_string(q.x()) + "," + std::to_string(q.y()) + " " + std::to_string(q.width()) + "x" +
           std::to_string(q.height());
  };
  if (!frei.contains(aussen))
    return ::testing::AssertionFailure() << "dialog " << text(aussen) << " outside the free area " << text(frei);
  const Fensterrahmen r = RahmenVon(*dialog);
  const QSize mitRahmen = dialog->size() + QSize(r.links + r.rechts, r.oben + r.unten);
  if (mitRahmen.width() > frei.width() || mitRahmen.height() > frei.height())
    return ::testing::AssertionFailure() << "dialog of " << dialog->width() << "x" << dialog->height()
                                         << " leaves no room for a window frame on " << text(frei);
  // Contents that scroll up and down are fine; sideways they hide whole columns of fields.
  if (const auto* rollbereich =
          dialog->findChild<const QAbstractScrollArea*>(QStringLiteral("rollbereich"), Qt::FindDirectChildrenOnly);
      rollbereich != nullptr && rollbereich->horizontalScrollBar()->maximum() > 0)
    return ::testing::AssertionFailure() << "dialog of " << dialog->width() << "x" << dialog->height()
                                         << " scrolls sideways by " << rollbereich->horizontalScrollBar()->maximum()
                                         << " px on " << text(frei);
  const QRect innen(dialog->mapToGlobal(QPoint(0, 0)), dialog->size());
  for (const QWidget* feld : dialog->findChildren<QWidget*>()) {
    const bool bedienbar = qobject_cast<const QAbstractButton*>(feld) || qobject_cast<const QLineEdit*>(feld) ||
                           qobject_cast<const QComboBox*>(feld) || qobject_cast<const QAbstractSpinBox*>(feld) ||
                           qobject_cast<const QAbstractScrollArea*>(feld);
    if (!bedienbar || !feld->isVisibleTo(dialog) || feld->isWindow()) continue;
    bool gerollt = false;
    bool inBedienelement = false;
    for (const QWidget* w = feld->parentWidget(); w != nullptr && w != dialog; w = w->parentWidget()) {
      if (qobject_cast<const QAbstractScrollArea*>(w)) gerollt = true;
      if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) inBedienelement = true;
    }
    if (inBedienelement) continue;
    const auto* knopf = qobject_cast<const QAbstractButton*>(feld);
    const bool okOderAbbrechen =
        knopf != nullptr &&
        (feld->objectName() == QLatin1String("ok") || feld->objectName() == QLatin1String("abbrechen") ||
         knopf->text() == QLatin1String("OK") || knopf->text() == QLatin1String("Abbrechen"));
    const std::string name = (knopf ? knopf->text() : feld->objectName()).toStdString() + " (" + KlasseVon(feld) + ")";
    if (gerollt) {
      if (okOderAbbrechen) return ::testing::AssertionFailure() << name << " lies in a scroll area, not in view";
      continue;
    }
    const QRect platz(feld->mapToGlobal(QPoint(0, 0)), feld->size());
    if (!innen.contains(platz) || !frei.contains(platz))
      return ::testing::AssertionFailure()
             << name << " at " << text(platz) << " is cut off: dialog " << text(innen) << ", free area " << text(frei);
  }
  return ::testing::AssertionSuccess();
}

// Opens dialog after dialog and checks each as the screen shows it (PasstAufDenBildschirm, drawn,
// captured as "<praefix>_<name>.png"); then tells which dialog classes of the code it never saw.
class DialogRundgang {
 public:
  explicit DialogRundgang(std::string praefix) : m_praefix(std::move(praefix)) {}

  // `oeffne` does what opens one modal dialog: the dialog is checked, `darin` may open the dialogs
  // it opens in turn, then it is closed without OK. Whatever modal dialog opens first is the one
  // checked. `art` names what a frame class shows (a sheet's description): each is captured.
  void Modal(const std::string& name, const std::function<void()>& oeffne,
             const std::function<void(QDialog*)>& darin = {}, const std::string& art = {}) {
    auto fertig = std::make_shared<bool>(false);
    // A dialog that does not open leaves no handler behind for the next one.
    auto kontext = std::make_unique<QObject>();
    uitest::BeiDialog<QDialog>(kontext.get(), [this, name, fertig, darin, art](QDialog* dlg) {
      Pruefe(dlg, name, art);
      if (darin) darin(dlg);
      dlg->done(QDialog::Rejected);
      *fertig = true;
    });
    oeffne();
    EXPECT_TRUE(QTest::qWaitFor([fertig] { return *fertig; }, kOhneFrist)) << name << ": no dialog opened";
  }

  // Checks a dialog shown already (a modeless one, or one opened by a handler of the test). The
  // first dialog of each class (and of each `art` of a class) is captured from the screen too.
  void Pruefe(QWidget* dlg, const std::string& name, const std::string& art = {}) {
    const std::string klasse = KlasseVon(dlg);
    m_gesehen.insert(klasse);
    const bool neu = m_fotografiert.insert(klasse + "/" + art).second;
    if (neu)
      WarteAufBild(dlg);
    else
      EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg, kOhneFrist)) << name;
    EXPECT_TRUE(PasstAufDenBildschirm(dlg)) << name << " (" << klasse << ")";
    if (!neu) return;
    // Every edit of the window that refuses typed characters refuses them pasted and dropped too.
    int eingeschraenkt = 0;
    EXPECT_TRUE(uitest::EinfuegenWieGetippt(dlg, &eingeschraenkt)) << name << " (" << klasse << ")";
    m_eingeschraenkteEdits += eingeschraenkt;
    // Every date field refuses a date that does not exist, however it comes in.
    int datumsFelder = 0;
    EXPECT_TRUE(uitest::DatumWieGetippt(dlg, &datumsFelder)) << name << " (" << klasse << ")";
    m_datumsFelder += datumsFelder;
    const std::string datei = m_praefix + "_" + name + ".png";
    EXPECT_TRUE(GezeichnetAufFoto(datei.c_str(), {{dlg, name.c_str()}})) << klasse;
  }

  // How many restricting edits the checked windows held.
  int EingeschraenkteEdits() const { return m_eingeschraenkteEdits; }
  // How many date fields (spin boxes) the checked windows held.
  int DatumsFelder() const { return m_datumsFelder; }

  // The dialog classes of `klassen` none of the checked dialogs is or is built on.
  ::testing::AssertionResult AlleGesehen(const DialogKlassen& klassen) const {
    std::set<std::string> abgedeckt;
    std::vector<std::string> offen(m_gesehen.begin(), m_gesehen.end());
    while (!offen.empty()) {
      const std::string k = offen.back();
      offen.pop_back();
      if (!abgedeckt.insert(k).second) continue;
      const auto it = klassen.basen.find(k);
      if (it != klassen.basen.end()) offen.insert(offen.end(), it->second.begin(), it->second.end());
    }
    std::string fehlt;
    for (const std::string& k : klassen.Blaetter())
      if (abgedeckt.count(k) == 0) fehlt += " " + k;
    if (klassen.dialoge.empty()) return ::testing::AssertionFailure() << "no dialog classes found in the code";
    if (!fehlt.empty()) return ::testing::AssertionFailure() << "dialogs never opened:" << fehlt;
    return ::testing::AssertionSuccess();
  }

  const std::set<std::string>& Gesehen() const { return m_gesehen; }

 private:
  std::string m_praefix;
  std::set<std::string> m_gesehen;
  int m_eingeschraenkteEdits = 0;
  int m_datumsFelder = 0;
  std::set<std::string> m_fotografiert;
};

}  // namespace bildschirm

}  // namespace kalmora
