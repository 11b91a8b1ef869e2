/*
 * Makes line and plain-text edits into read-only fields that look like static values; both
 * overloads share one helper.
 */
#include "common/ui/NurLesen.h"

#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

namespace kalmora {

namespace {

void ZeigeAlsNurLesend(QWidget* feld) {
  QPalette palette = feld->palette();
  for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(gruppe, QPalette::Base, palette.color(gruppe, QPalette::Window));
  feld->setPalette(palette);
  // ClickFocus drops the field from tab order while a click still focuses it.
  feld->setFocusPolicy(Qt::ClickFocus);
}

}  // namespace

void MacheFeldNurLesend(QLineEdit* edit) {
  edit->setReadOnly(true);
  ZeigeAlsNurLesend(edit);
}

void MacheFeldNurLesend(QPlainTextEdit* edit) {
  edit->setReadOnly(true);
  ZeigeAlsNurLesend(edit);
}

}  // namespace kalmora
