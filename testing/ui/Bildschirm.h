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
#include <QScreen>
#include <QSize>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <initializer_list>
#include <utility>

namespace kalmora {

namespace bildschirm {

// The screen tests need a real X server; offscreen they would prove nothing.
inline ::testing::AssertionResult AufEchtemBildschirm() {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "screen tests need the xcb platform and an X server (DISPLAY), got "
                                       << QGuiApplication::platformName().toStdString();
}

// Lets the window system show and draw what is pending.
inline void WarteAufBild(QWidget *fenster) {
  if (fenster != nullptr) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster));
  }
  QTest::qWait(250);
}

// The whole screen as the X server holds it, saved as `name` in the screenshot folder.
inline QImage Foto(const char *name) {
  QImage bild = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  std::filesystem::create_directories(KALMORA_SCREENSHOTS);
  EXPECT_TRUE(bild.save(QStringLiteral(KALMORA_SCREENSHOTS "/") + QString::fromLatin1(name))) << name;
  return bild;
}

// Where a window lies on the screen, its frame included, in the screen's pixels (a scale
// factor other than 1 makes them differ from the widget's coordinates).
inline QRect Bereich(const QWidget *w) {
  const QRect logisch = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  const qreal faktor = w->devicePixelRatioF();
  return QRect(QPoint(qRound(logisch.x() * faktor), qRound(logisch.y() * faktor)),
               QSize(qRound(logisch.width() * faktor), qRound(logisch.height() * faktor)));
}

// A drawn window is not one colour (black, or any other) and shows text: dark pixels on a light
// background.
inline ::testing::AssertionResult Gezeichnet(const QImage &bild, const QRect &bereich, const char *was) {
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

inline ::testing::AssertionResult Gezeichnet(const QImage &bild, const QWidget *w, const char *was) {
  return Gezeichnet(bild, Bereich(w), was);
}

// Captures the screen (saved as `name`) until every window of `fenster` is drawn, at most 3 s: a
// loaded machine may draw later than any fixed pause, while a window that stays black still fails.
inline ::testing::AssertionResult GezeichnetAufFoto(
    const char *name, std::initializer_list<std::pair<const QWidget *, const char *>> fenster) {
  ::testing::AssertionResult ergebnis = ::testing::AssertionFailure() << "no capture";
  for (int versuch = 0; versuch < 30; ++versuch) {
    const QImage bild = Foto(name);
    ergebnis = ::testing::AssertionSuccess();
    for (const auto &[w, was] : fenster) {
      ergebnis = Gezeichnet(bild, w, was);
      if (!ergebnis) break;
    }
    if (ergebnis) return ergebnis;
    QTest::qWait(100);
  }
  return ergebnis;
}

// True inside the run that WiederholeAufKleinemBildschirm starts.
inline bool AufKleinemBildschirm() { return qEnvironmentVariableIsSet("KALMORA_KLEINER_BILDSCHIRM"); }

// Runs the current test again, as a child of this test program, on a private X server whose one
// screen has `groesse` pixels (a smaller screen than the one a window was left on). The test
// tells the two runs apart by AufKleinemBildschirm().
inline ::testing::AssertionResult WiederholeAufKleinemBildschirm(const QSize &groesse) {
  QProcess server;
  server.setProcessChannelMode(QProcess::SeparateChannels);
  server.setStandardErrorFile(QProcess::nullDevice());
  // The server names its display on the descriptor given: here its standard output.
  server.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("%1x%2x24").arg(groesse.width()).arg(groesse.height()), QStringLiteral("-nolisten"),
                QStringLiteral("tcp")});
  if (!server.waitForStarted(10000)) return ::testing::AssertionFailure() << "Xvfb does not start";
  QByteArray nummer;
  for (int i = 0; i < 100 && !nummer.contains('\n'); ++i) {
    server.waitForReadyRead(100);
    nummer += server.readAllStandardOutput();
  }
  nummer = nummer.trimmed();
  if (nummer.isEmpty()) {
    server.kill();
    server.waitForFinished();
    return ::testing::AssertionFailure() << "Xvfb names no display";
  }
  const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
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
  const bool fertig = lauf.waitForFinished(100000);
  const QByteArray ausgabe = lauf.readAll();
  if (!fertig) lauf.kill();
  server.terminate();
  server.waitForFinished(5000);
  if (!fertig || lauf.exitStatus() != QProcess::NormalExit || lauf.exitCode() != 0 ||
      !ausgabe.contains("[  PASSED  ] 1 test"))
    return ::testing::AssertionFailure() << "on the " << groesse.width() << "x" << groesse.height() << " screen:\n"
                                         << ausgabe.toStdString();
  return ::testing::AssertionSuccess();
}

}  // namespace bildschirm

}  // namespace kalmora
