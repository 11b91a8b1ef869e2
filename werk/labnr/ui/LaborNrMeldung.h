#pragma once
#include <QMessageBox>
#include <QString>

// A message of the lab-number windows: through the plant workbook's message box (which the GUI
// tests read), or a plain one without it.
void ZeigeLaborNrMeldung(const QString& text, const QString& caption, QMessageBox::Icon icon);
