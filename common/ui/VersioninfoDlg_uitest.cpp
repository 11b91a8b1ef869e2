/*
 * UI tests for the version label, the version box and the about box, checking texts, fonts, links
 * and which modal dialog a click opens. A modal dialog blocks in exec, so OnNextModal queues a
 * zero-delay timer before the click. The timer runs inside that dialog's event loop, checks the
 * active modal widget and closes it, and a shared flag tells the test it ran. Both boxes are also
 * saved as PNG screenshots.
 */
#include "common/ui/VersioninfoDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <vector>

#include "testing/TestTempDir.h"
#include "common/ui/AboutDlg.h"
#include "common/ui/Label.h"
#include "common/ui/VersionStatic.h"

namespace kalmora {

namespace {

// Runs `check` on the modal dialog that the next action opens, then closes it.
// Returns a flag that tells whether one was seen.
std::shared_ptr<bool> OnNextModal(std::function<void(QWidget*)> check) {
  // Shared so the flag outlives this function and both the timer and the caller see it.
  auto seen = std::make_shared<bool>(false);
  // Fires only once an event loop runs, which is the exec of the dialog the next action opens.
  QTimer::singleShot(0, [seen, check] {
    QWidget* modal = QApplication::activeModalWidget();
    // With no modal open the flag stays false, yet the timer is spent.
    if (!modal) return;
    *seen = true;
    check(modal);
    // Closing ends exec, so the action that opened the dialog returns.
    modal->close();
  });
  return seen;
}

void SaveScreenshot(QWidget& widget, const QString& name) {
  widget.show();
  // Lets layout and showing finish before the grab.
  QApplication::processEvents();
  // Written beside the test program's working folder (the build folder under ctest).
  EXPECT_TRUE(widget.grab().save(name)) << name.toStdString();
}

TEST(VersionStatic, ShowsVersionAndBuildDateAndKeepsIt) {
  CVersionStatic label;
  const QRegularExpression form(R"(^Version 1\.4\.15\.0 \((\d\d)\.(\d\d)\.(\d{4})\)$)");
  const auto match = form.match(label.text());
  ASSERT_TRUE(match.hasMatch()) << label.text().toStdString();
  // The month must be a real one, not zeros.
  EXPECT_NE(match.captured(2), "00");
  // a form's placeholder is replaced again when the label paints
  label.setText("Version");
  label.resize(label.sizeHint());
  // Grabbing paints the label, and its paintEvent puts the version text back.
  label.grab();
  EXPECT_EQ(label.text(), label.VersionText());
}

TEST(VersionStatic, ClickOpensTheVersionBoxUnlessSwitchedOff) {
  CVersionStatic label;
  label.resize(label.sizeHint());
  label.show();
  auto seen = OnNextModal([](QWidget* modal) { EXPECT_TRUE(qobject_cast<CVersioninfoDlg*>(modal)); });
  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_TRUE(*seen);

  label.SetOpensVersionBox(false);
  seen = OnNextModal([](QWidget*) {});
  QTest::mouseClick(&label, Qt::LeftButton);
  // Gives the queued timer its run, so the flag is read only after it had its chance.
  QApplication::processEvents();
  EXPECT_FALSE(*seen);
}

TEST(VersionBox, ListsTheProgramsBesideEachOtherAndTheFolders) {
  kalmora::TestTempDir install;
  // Only these three files exist, so sortel and menu must be reported as not found.
  for (const char* name : {"werk", "werke", "kontabu"}) std::ofstream(install / name) << "x";
  // The data folder need not exist; it is only printed.
  CVersioninfoDlg dialog(install.path(), "/srv/kalmora_daten");
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Versions- und Umgebungsdaten"));
  const QString expected = QStringLiteral(
                               "kontabu              1.4.15.0\n"
                               "sortel               konnte nicht ermittelt werden!\n"
                               "menu                 konnte nicht ermittelt werden!\n"
                               "werk                 1.4.15.0\n"
                               "werke                1.4.15.0\n"
                               "\n"
                               "Installationspfad: ") +
                           QString::fromStdString(install.path().string()) +
                           QStringLiteral("\nDatenpfad:         /srv/kalmora_daten\n");
  EXPECT_EQ(dialog.ReportText().toStdString(), expected.toStdString());
  auto* report = dialog.findChild<QPlainTextEdit*>("report");
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->isReadOnly());
  // the columns line up only in a fixed-pitch font
  const QFontMetrics metrics(report->font());
  // Equal widths for narrow and wide letters show the font is fixed-pitch.
  EXPECT_EQ(metrics.horizontalAdvance("iiii"), metrics.horizontalAdvance("WWWW"));
  SaveScreenshot(dialog, "version-box.png");

  auto* about = dialog.findChild<QPushButton*>("about");
  ASSERT_TRUE(about);
  EXPECT_EQ(about->text(), QString::fromUtf8("Info über Kalmora ..."));
  auto seen = OnNextModal([](QWidget* modal) { EXPECT_TRUE(qobject_cast<CAboutDlg*>(modal)); });
  about->click();
  EXPECT_TRUE(*seen);
}

TEST(AboutBox, VersionLineAndLinks) {
  CAboutDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Info über Kalmora"));
  auto* version = dialog.findChild<QLabel*>("version");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->text(), "Kalmora Version 1.4.15.0");

  std::vector<QUrl> opened;
  for (const char* name : {"homepage", "product", "support"}) {
    auto* link = dialog.findChild<CLabel*>(name);
    ASSERT_TRUE(link) << name;
    // The three web links are plain links with an http scheme.
    EXPECT_EQ(link->Link(), CLabel::kLink) << name;
    EXPECT_EQ(link->LinkUrl().scheme(), "http") << name;
  }
  auto* mail = dialog.findChild<CLabel*>("mail");
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->Link(), CLabel::kMailLink);
  // The mail link's URL is mailto followed by the address it shows.
  EXPECT_EQ(mail->LinkUrl().toString(), "mailto:" + mail->text());

  SaveScreenshot(dialog, "about-box.png");
  auto* homepage = dialog.findChild<CLabel*>("homepage");
  // Records the URL instead of opening it, so the click can be checked.
  homepage->SetUrlOpener([&opened](const QUrl& url) { opened.push_back(url); });
  QTest::mouseClick(homepage, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  // The homepage label shows the host it links to.
  EXPECT_EQ(opened[0].host(), homepage->text());
}

}  // namespace

}  // namespace kalmora
