#include "kontabu/ui/MainFrame.h"

#include <QCloseEvent>

#include "kontabu/ui/KontabuView.h"

namespace kalmora {

CMainFrame::CMainFrame(CAdressDatei& adressen, const QString& debugText, QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Adressenverwaltung"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  m_view = new CKontabuView(adressen, debugText, this);
  setCentralWidget(m_view);
  resize(m_view->size());
  connect(m_view, &CKontabuView::BeendenAngefordert, this, &QWidget::close);
  m_view->StelleEinstellungenWiederHer();
}

void CMainFrame::Beende() {
  if (m_beendet) return;
  m_beendet = true;
  m_view->SpeichereAdressen();
  m_view->SpeichereEinstellungen();
}

void CMainFrame::HoleNachVorn() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  Beende();
  event->accept();
}

}  // namespace kalmora
