#pragma once
#include <QLineEdit>
#include <QString>
#include <string_view>

#include "common/ui/DialogMass.h"
#include "common/ui/NurLesen.h"

namespace kalmora {

// Small helpers of the geometric dialogs and sheets.
inline QString GeoText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A number field of a sheet: right-aligned, `breite` old dialog pixels wide at most; a computed
// one looks read-only.
inline QLineEdit* GeoZahlFeld(QWidget* parent, bool eingabe, int breite) {
  auto* feld = new QLineEdit(parent);
  feld->setMaximumWidth(DialogBreite(*parent, breite));
  feld->setAlignment(Qt::AlignRight);
  if (!eingabe) MacheFeldNurLesend(feld);
  return feld;
}

}  // namespace kalmora
