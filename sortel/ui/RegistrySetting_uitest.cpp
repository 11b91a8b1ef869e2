#include "sortel/ui/RegistrySetting.h"

#include <gtest/gtest.h>

#include "common/ui/KalmoraApp.h"

namespace kalmora {
namespace {

const QString kPfad = QStringLiteral("Software\\Tilvo Marquen GmbH\\KALMORA\\sortel\\dlgpos1");

TEST(RegistrySetting, LesenMitVorgabeSchreibenNurBeiAenderung) {
  CKalmoraApp::Profile()->clear();
  CRegistrySetting leer(kPfad, QStringLiteral("vorgabe"));
  EXPECT_EQ(leer.Gruppe(), QStringLiteral("sortel"));
  EXPECT_EQ(leer.WertName(), QStringLiteral("dlgpos1"));
  EXPECT_EQ(leer.Hole(), QStringLiteral("vorgabe"));
  // Nothing is created by reading.
  EXPECT_FALSE(CKalmoraApp::Profile()->contains(QStringLiteral("sortel/dlgpos1")));

  CRegistrySetting setzen(kPfad);
  setzen.Setze(QStringLiteral("1 2 700 800"));
  EXPECT_EQ(CKalmoraApp::Profile()->value(QStringLiteral("sortel/dlgpos1")).toString(), QStringLiteral("1 2 700 800"));

  // The value just read is not written again: a change made meanwhile elsewhere stays.
  CRegistrySetting gelesen(kPfad);
  EXPECT_EQ(gelesen.Hole(), QStringLiteral("1 2 700 800"));
  CKalmoraApp::Profile()->setValue(QStringLiteral("sortel/dlgpos1"), QStringLiteral("anders"));
  gelesen.Setze(QStringLiteral("1 2 700 800"));
  EXPECT_EQ(CKalmoraApp::Profile()->value(QStringLiteral("sortel/dlgpos1")).toString(), QStringLiteral("anders"));

  // With the force flag every get reads again and every set writes.
  CRegistrySetting erzwungen(kPfad, QString(), true);
  CKalmoraApp::Profile()->setValue(QStringLiteral("sortel/dlgpos1"), QStringLiteral("neu"));
  EXPECT_EQ(erzwungen.Hole(), QStringLiteral("neu"));
  CKalmoraApp::Profile()->setValue(QStringLiteral("sortel/dlgpos1"), QStringLiteral("x"));
  erzwungen.Setze(QStringLiteral("neu"));
  EXPECT_EQ(CKalmoraApp::Profile()->value(QStringLiteral("sortel/dlgpos1")).toString(), QStringLiteral("neu"));
  CKalmoraApp::Profile()->clear();
}

}  // namespace
}  // namespace kalmora
