#pragma once
#include <QString>

namespace kalmora {

// One string value of the application profile, addressed by a registry-style path
// ("Software\Tilvo Marquen GmbH\KALMORA\sortel\dlgpos1": group "sortel", key "dlgpos1"), read
// with a default and written only when it changes (always with the force flag).
class CRegistrySetting {
 public:
  explicit CRegistrySetting(const QString& pfad, const QString& vorgabe = QString(), bool erzwingen = false);

  // The stored value, or the default when there is none.
  QString Lese();
  // The current value; read again when nothing was read yet or with the force flag.
  QString Hole();
  // Stores and writes a value that differs from the current one (any value with the force flag).
  void Setze(const QString& wert);
  void Schreibe();

  const QString& Gruppe() const { return m_gruppe; }
  const QString& WertName() const { return m_wertName; }

 private:
  QString Schluessel() const;

  QString m_gruppe;
  QString m_wertName;
  QString m_wert;
  QString m_vorgabe;
  bool m_gelesen = false;
  bool m_erzwingen = false;
};

}  // namespace kalmora
