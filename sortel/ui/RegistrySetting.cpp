/*
 * Maps a registry-style path onto a group and key of the application profile and caches its string
 * value. The constructor reads once. Hole reads again until a stored value has been seen, or on
 * every call under the force flag. Setze writes through Schreibe, which syncs the profile and
 * marks the value as read only when the sync reports no error.
 */
#include "sortel/ui/RegistrySetting.h"

#include "common/ui/KalmoraApp.h"
#include "sortel/MaterialBearbeitung.h"

namespace kalmora {

CRegistrySetting::CRegistrySetting(const QString& pfad, const QString& vorgabe, bool erzwingen)
    : m_vorgabe(vorgabe), m_erzwingen(erzwingen) {
  const RegistryPfad teile = TeileRegistryPfad(pfad.toStdString());
  m_gruppe = QString::fromStdString(ProfilGruppe(teile.schluessel));
  m_wertName = QString::fromStdString(teile.wertName);
  Lese();
}

QString CRegistrySetting::Schluessel() const {
  return m_gruppe.isEmpty() ? m_wertName : m_gruppe + QLatin1Char('/') + m_wertName;
}

QString CRegistrySetting::Lese() {
  const auto profil = CKalmoraApp::Profile();
  const QVariant wert = profil->value(Schluessel());
  if (!wert.isValid()) return m_vorgabe;
  m_wert = wert.toString();
  m_gelesen = true;
  return m_wert;
}

QString CRegistrySetting::Hole() {
  if (!m_gelesen || m_erzwingen) {
    const QString wert = Lese();
    // When nothing is stored, m_gelesen stays false, so the default becomes the cached value but
    // the next Hole asks the profile again.
    if (!m_gelesen) m_wert = wert;
  }
  return m_wert;
}

void CRegistrySetting::Setze(const QString& wert) {
  if (wert == m_wert && !m_erzwingen) return;
  m_wert = wert;
  Schreibe();
}

void CRegistrySetting::Schreibe() {
  const auto profil = CKalmoraApp::Profile();
  profil->setValue(Schluessel(), m_wert);
  profil->sync();
  if (profil->status() == QSettings::NoError) m_gelesen = true;
}

}  // namespace kalmora
