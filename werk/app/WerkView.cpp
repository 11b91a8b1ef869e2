/*
 * Builds the main window's form: a tab control holding three pages made from the session, a
 * "Beenden" button, a version label and an info button, all placed again on every resize. The two
 * buttons' clicks are forwarded as the view's own signals. Only the master-data page is refreshed
 * at construction.
 */
#include "werk/app/WerkView.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>

#include "common/ui/VersionStatic.h"
#include "werk/labnr/ui/PP_1.h"
#include "werk/zeugnis/ui/PP_2.h"
#include "werk/stammdaten/ui/PP_0.h"

namespace kalmora {

CWerkView::CWerkView(CWerkSitzung& sitzung, QWidget* parent) : QWidget(parent) {
  m_tabs = new QTabWidget(this);
  // The pages fill themselves from their own classes; the view only hosts them.
  static const char* const kTitel[3] = {"  Allg. Daten  ", "  Labornummern  ", "  Prüfberichte/Befunde  "};
  auto* stammdaten = new CPP_0(sitzung);
  stammdaten->Aktualisiere();
  m_seiten[0] = stammdaten;
  m_seiten[1] = new CPP_1(sitzung);
  m_seiten[2] = new CPP_2(sitzung);
  for (int i = 0; i < 3; ++i) m_tabs->addTab(m_seiten[i], QString::fromUtf8(kTitel[i]));
  // Each tab switch moves the keyboard focus back to the tab control.
  connect(m_tabs, &QTabWidget::currentChanged, this, [this] { m_tabs->setFocus(); });

  m_beenden = new QPushButton(QStringLiteral("Beenden"), this);
  m_beenden->adjustSize();
  connect(m_beenden, &QPushButton::clicked, this, &CWerkView::BeendenGeklickt);

  m_version = new CVersionStatic(this);
  m_version->adjustSize();
  // No system menu under Qt: the about box sits beside the version label.
  m_info = new QPushButton(QString::fromUtf8("Inf&o über Kalmora"), this);
  m_info->adjustSize();
  connect(m_info, &QPushButton::clicked, this, &CWerkView::InfoGeklickt);

  setMinimumSize(400, 300);
  resize(900, 650);
}

// An index outside 0..2 gives nullptr instead of reading past the three-entry array.
QWidget* CWerkView::Seite(int index) const { return index >= 0 && index < 3 ? m_seiten[index] : nullptr; }

void CWerkView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Anordnen();
}

void CWerkView::Anordnen() {
  const QRect client = rect();
  // With zero height there is nothing to lay out.
  if (client.height() == 0) return;
  const QSize button = m_beenden->size();
  // The button sits 5 px from the bottom-right corner: in a 900x650 client with an 80x30 button it
  // lands at (815, 615).
  m_beenden->move(client.right() + 1 - button.width() - 5, client.bottom() + 1 - button.height() - 5);
  m_version->move(client.left() + 5, client.bottom() + 1 - button.height() - 5);
  // The info button follows 10 px right of the version label, so the label must already have its
  // size from adjustSize.
  m_info->move(m_version->geometry().right() + 10, client.bottom() + 1 - button.height() - 5);
  // 5 px margins left, right and top; subtracting the button height plus 13 leaves the tabs ending
  // 3 px above the buttons (650 - 30 - 13 = 607 high, from y 5 to 612).
  m_tabs->setGeometry(5, 5, client.width() - 10, client.height() - button.height() - 13);
}

}  // namespace kalmora
