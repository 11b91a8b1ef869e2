/*
 * Checks a dialog's number fields at OK in the given order: the first field MarkiereKeineZahl
 * flags gets a warning naming it, the focus and a full selection, and the check stops with false.
 * An empty list gives true.
 */
#include "werk/pruefung/ui/ZahlFelder.h"

#include <QLineEdit>

#include "common/ui/Meldung.h"
#include "common/ui/ZahlHinweis.h"

namespace kalmora {

bool ZahlFelderOk(const std::vector<ZahlFeld>& felder, QWidget* dialog) {
  for (const ZahlFeld& f : felder) {
    if (!MarkiereKeineZahl(f.feld)) continue;
    ZeigeMeldung(QStringLiteral("Im Feld „%1“ steht keine Zahl.\n\nBitte eine Zahl eintragen (z. B. 7,5) oder das "
                                "Feld leeren.")
                     .arg(f.name),
                 dialog->windowTitle(), QMessageBox::Warning, dialog);
    f.feld->setFocus();
    f.feld->selectAll();
    return false;
  }
  return true;
}

}  // namespace kalmora
