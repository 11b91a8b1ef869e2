/*
 * Shows the message through the running workbook application's message box when one exists, else
 * in a plain modal box with only OK.
 */
#include "werk/labnr/ui/LaborNrMeldung.h"

#include "werk/app/WerkApp.h"

void ZeigeLaborNrMeldung(const QString& text, const QString& caption, QMessageBox::Icon icon) {
  if (const CWerkApp* app = CWerkApp::Instance()) {
    app->ZeigeMeldung(text, caption, icon);
    return;
  }
  QMessageBox box(icon, caption, text, QMessageBox::Ok);
  box.exec();
}
