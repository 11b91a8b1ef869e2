#pragma once
// Test support for the geometric result dialogs (included by *_uitest.cpp only).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/ui/GeoDialogDaten.h"

namespace kalmora::geodialogtest {

// One regulation, as the hub hands it to every dialog.
inline const VorschriftenListe kVorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};

inline GeoDialogDaten Daten(const CMaterialDaten& material) {
  GeoDialogDaten d;
  d.hubTitel = "[1] Test";
  d.material = &material;
  d.vorschriften = &kVorschriften;
  return d;
}

// Types into a field as a user does (an empty text deletes what stands) and leaves it with Tab.
inline void Tippe(QLineEdit* e, const QString& text) {
  ASSERT_NE(e, nullptr);
  e->setFocus();
  e->selectAll();
  if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, text);
  QTest::keyClick(e, Qt::Key_Tab);
}

inline void Ok(QWidget& dlg) {
  auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("ok"));
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
}

}  // namespace kalmora::geodialogtest
