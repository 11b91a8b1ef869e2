/*
 * A label that shows a version text built once, at construction, from the compile date and the
 * build version. Each paint puts that text back if something replaced it. A left-button release
 * opens the version box modally, unless switched off.
 */
#include "common/ui/VersionStatic.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "common/VersionInfo.h"
#include "common/ui/KalmoraApp.h"
#include "common/ui/VersioninfoDlg.h"

namespace kalmora {

CVersionStatic::CVersionStatic(QWidget* parent)
    : QLabel(parent),
      m_versionText(QString::fromStdString(kalmora::VersionLabelText(__DATE__, kalmora::BuildVersion()))) {
  setTextFormat(Qt::PlainText);
  ShowVersionText();
}

CVersionStatic::~CVersionStatic() = default;

void CVersionStatic::ShowVersionText() {
  // The form may have put its placeholder "Version" in after construction.
  if (!m_versionText.isEmpty() && text() != m_versionText) setText(m_versionText);
}

void CVersionStatic::paintEvent(QPaintEvent* event) {
  // Restored before the base class draws, so a replaced text is never painted.
  ShowVersionText();
  QLabel::paintEvent(event);
}

void CVersionStatic::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && m_opensVersionBox) {
    std::filesystem::path install;
    std::filesystem::path data;
    // Without an application instance both folders stay empty.
    if (const CKalmoraApp* app = CKalmoraApp::Instance()) {
      install = app->InstallFolder();
      data = app->DataFolder();
    }
    // Falls back to the executable's folder; the data folder may stay empty.
    if (install.empty()) install = ToPath(QCoreApplication::applicationDirPath());
    CVersioninfoDlg dialog(install, data, this);
    dialog.exec();
  }
  // Runs after the dialog closes.
  QLabel::mouseReleaseEvent(event);
}

}  // namespace kalmora
