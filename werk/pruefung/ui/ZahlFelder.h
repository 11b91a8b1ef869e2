#pragma once
#include <QString>
#include <vector>

class QLineEdit;
class QWidget;

namespace kalmora {

// A number field of a dialog and the name its OK gives it.
struct ZahlFeld {
  QLineEdit* feld;
  QString name;
};

// At OK: when a field holds a text that is not a number, names the first one in a message, puts
// the focus on it and returns false, so the dialog stays open; such a text would be stored as
// nothing. True when every field holds a number or nothing.
bool ZahlFelderOk(const std::vector<ZahlFeld>& felder, QWidget* dialog);

}  // namespace kalmora
