/*
 * Builds the plant workbook's main window around a CWerkView and sizes the window to that view.
 * The view's exit signal runs the given callback and then closes the window; its info signal shows
 * the about dialog. The window's place is saved under one profile key by either closeEvent or the
 * destructor, whichever runs first.
 */
#include "werk/app/MainFrame.h"

#include <QCloseEvent>

#include "common/ui/AboutDlg.h"
#include "common/ui/FensterPlatz.h"
#include "werk/app/WerkView.h"

namespace kalmora {

namespace {
const char* const kPositionSchluessel = "WinPos/WerkMainFrame";
}  // namespace

CMainFrame::CMainFrame(CWerkSitzung& sitzung, const QString& plantName, std::function<void()> onBeenden,
                       QWidget* parent)
    : QMainWindow(parent), m_onBeenden(std::move(onBeenden)) {
  m_view = new CWerkView(sitzung, this);
  setCentralWidget(m_view);
  setWindowTitle(QStringLiteral("Werk:   ") + plantName);
  connect(m_view, &CWerkView::BeendenGeklickt, this, [this] {
    if (m_onBeenden) m_onBeenden();
    close();
  });
  connect(m_view, &CWerkView::InfoGeklickt, this, [this] {
    CAboutDlg dlg(this);
    dlg.exec();
  });
  resize(m_view->size());
}

CMainFrame::~CMainFrame() { SpeichereFensterPosition(); }

void CMainFrame::closeEvent(QCloseEvent* event) {
  SpeichereFensterPosition();
  QMainWindow::closeEvent(event);
}

void CMainFrame::SpeichereFensterPosition() {
  // A flag limits the write to one per window, because a closed window is later destroyed too.
  if (m_positionGespeichert) return;
  m_positionGespeichert = true;
  kalmora::SpeichereFensterPosition(this, QLatin1String(kPositionSchluessel));
}

void CMainFrame::StelleFensterPositionWiederHer() {
  kalmora::StelleFensterPositionWiederHer(this, QLatin1String(kPositionSchluessel));
}

}  // namespace kalmora
