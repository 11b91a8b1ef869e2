/*
 * A dialog listing program versions and the installation and data folders as a plain-text report.
 * The report sits in a read-only field in a fixed-pitch font without wrapping, so the padded
 * columns line up. The constructor builds the field, an about button and OK, then fills the report
 * last through OnInitDialog. ReportText reads the field back.
 */
#include "common/ui/VersioninfoDlg.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/VersionInfo.h"
#include "common/ui/AboutDlg.h"
#include "common/ui/NurLesen.h"

namespace kalmora {

CVersioninfoDlg::CVersioninfoDlg(std::filesystem::path installFolder, std::filesystem::path dataFolder, QWidget* parent)
    : QDialog(parent), m_installFolder(std::move(installFolder)), m_dataFolder(std::move(dataFolder)) {
  setWindowTitle(QStringLiteral("Versions- und Umgebungsdaten"));

  m_report = new QPlainTextEdit(this);
  m_report->setObjectName(QStringLiteral("report"));
  MacheFeldNurLesend(m_report);
  // Without wrapping, each report line stays one row and its columns hold.
  m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The report pads names with blanks, which align only when every character is equally wide.
  m_report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

  m_aboutButton = new QPushButton(QStringLiteral("Info über Kalmora ..."), this);
  m_aboutButton->setObjectName(QStringLiteral("about"));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_aboutButton);
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_report);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_aboutButton, &QPushButton::clicked, this, &CVersioninfoDlg::OnAbout);

  // Must come after the field and its font exist, because the width is measured with that font.
  OnInitDialog();
}

CVersioninfoDlg::~CVersioninfoDlg() = default;

QString CVersioninfoDlg::ReportText() const { return m_report->toPlainText(); }

void CVersioninfoDlg::OnInitDialog() {
  const std::string buildVersion = kalmora::BuildVersion();
  const std::string text = kalmora::VersionReportText(
      m_installFolder, m_dataFolder,
      [&buildVersion](const std::filesystem::path& file) { return kalmora::ProgramFileVersion(file, buildVersion); });
  m_report->setPlainText(QString::fromStdString(text));

  // Wide enough for the longest line, so the columns are seen without scrolling.
  const QFontMetrics metrics(m_report->font());
  int width = 0;
  // Measures the text as the field holds it, line by line.
  for (const QString& line : m_report->toPlainText().split(QLatin1Char('\n')))
    width = std::max(width, metrics.horizontalAdvance(line));
  // For example, a longest line of 600 px gives a minimum width of 640, while 1000 px is capped at
  // 900. The height is ten line spacings plus 12.
  m_report->setMinimumSize(std::min(width + 40, 900), metrics.lineSpacing() * 10 + 12);
}

void CVersioninfoDlg::OnAbout() {
  // The about box is a child of this dialog and is destroyed when exec returns.
  CAboutDlg about(this);
  about.exec();
}

}  // namespace kalmora
