/*
 * A frameless, always-on-top tool window showing "Moment bitte!" in large bold text, built in the
 * constructor at a fixed 300 by 90 size. Create makes it modeless and centres it on the parent's
 * screen or the primary one; ZeigeSofort also shows and paints it at once.
 */
#include "common/ui/MomentBitteDlg.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kalmora {

CMomentBitteDlg::CMomentBitteDlg(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  OnInitDialog();
}

void CMomentBitteDlg::OnInitDialog() {
  auto* label = new QLabel(QStringLiteral("Moment bitte!"), this);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(QFont(QStringLiteral("Arial"), 22, QFont::Bold));
  // The box has OK and Cancel as every dialog does, but nothing to confirm.
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
  ok->hide();
  cancel->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  // A fixed size, so geometry() in Create already holds the final size to centre.
  setFixedSize(300, 90);
}

bool CMomentBitteDlg::Create() {
  setModal(false);
  const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    QRect frame = geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  // Always true, also when no screen was found and the box stays where it was.
  return true;
}

void CMomentBitteDlg::ZeigeSofort() {
  Create();
  show();
  // repaint() paints now instead of queuing, and processEvents lets the window appear before the
  // caller's work blocks the loop.
  repaint();
  QApplication::processEvents();
}

}  // namespace kalmora
