/*
 * Main window around the workbook view: it shows the plant name in the title, runs the caller's
 * end callback before closing on "Beenden", and opens the about box on "Info". It saves its
 * position to the profile entry "WinPos/WerkMainFrame" on close or destruction, whichever comes
 * first. Restoring reads that text back, fits it to the virtual desktop and applies size and
 * window state. It does nothing when the entry is empty or unreadable, when there is no primary
 * screen, or on Wayland.
 */
#include "werk/app/ui/MainFrame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "common/ui/AboutDlg.h"
#include "common/ui/KalmoraApp.h"
#include "werk/app/FensterPosition.h"
#include "werk/app/ui/WerkView.h"

namespace {
const char* const kSektion = "WinPos";
const char* const kEintrag = "WerkMainFrame";

// Wayland does not let a program place its own window.
bool KannFensterPlatzieren() { return QGuiApplication::platformName() != QLatin1String("wayland"); }
}  // namespace

CMainFrame::CMainFrame(const QString& plantName, std::function<void()> onBeenden, QWidget* parent)
    : QMainWindow(parent), m_onBeenden(std::move(onBeenden)) {
  m_view = new CWerkView(this);
  setCentralWidget(m_view);
  setWindowTitle(QStringLiteral("Werk:   ") + plantName);
  connect(m_view, &CWerkView::BeendenGeklickt, this, [this] {
    // An empty callback is skipped; the window closes either way.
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
  // The flag makes the first call win: a close followed by the destructor writes the position only
  // once.
  if (m_positionGespeichert) return;
  m_positionGespeichert = true;
  FensterPosition pos;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) pos.bildschirmBreite = screen->geometry().width();
  // normalGeometry keeps the restored size of a maximized or minimized window; the current
  // geometry is used only when it is invalid.
  const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
  pos.links = normal.x();
  pos.oben = normal.y();
  pos.breite = normal.width();
  pos.hoehe = normal.height();
  // Stored state: -1 minimized, 1 maximized, 0 normal; minimized is checked first.
  pos.zustand = isMinimized() ? -1 : (isMaximized() ? 1 : 0);
  CKalmoraApp::Profile()->setValue(QStringLiteral("%1/%2").arg(kSektion, kEintrag),
                                   QString::fromStdString(FormatiereFensterPosition(pos)));
}

void CMainFrame::StelleFensterPositionWiederHer() {
  const QString text =
      CKalmoraApp::Profile()->value(QStringLiteral("%1/%2").arg(kSektion, kEintrag)).toString();
  if (text.isEmpty()) return;
  const auto gelesen = LeseFensterPosition(text.toStdString());
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!gelesen || screen == nullptr || !KannFensterPlatzieren()) return;
  const QRect v = screen->virtualGeometry();
  const FensterPosition pos = KlemmeFensterPosition(*gelesen, {v.x(), v.y(), v.width(), v.height()});
  // The geometry is set before the state flag, so a maximized window still gets its stored normal
  // size to restore to.
  setGeometry(pos.links, pos.oben, pos.breite, pos.hoehe);
  if (pos.zustand == 1)
    setWindowState(windowState() | Qt::WindowMaximized);
  else if (pos.zustand == -1)
    setWindowState(windowState() | Qt::WindowMinimized);
}
