#pragma once
// Test support (included by *_uitest.cpp only): a date typed into a date field as a user types it,
// from every place the cursor can stand and with every selection a user makes, and the table of
// dates that go in.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

namespace kalmora::uitest {

// Where the typing starts: how the user put the cursor there, and what that is.
struct TippAnfang {
  std::string name;
  std::function<void(QAbstractSpinBox*)> setze;
};

namespace detail {

inline QLineEdit* ZeileVon(QAbstractSpinBox* feld) {
  return feld->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

// The first point of the edit whose click puts the cursor at `position` or after it.
inline QPoint PunktVor(QLineEdit* zeile, int position) {
  const int mitte = zeile->height() / 2;
  for (int x = 0; x < zeile->width(); ++x)
    if (zeile->cursorPositionAt(QPoint(x, mitte)) >= position) return QPoint(x, mitte);
  return QPoint(zeile->width() - 2, mitte);
}

// The middle of the character at `zeichen`: where a click would put the cursor after it begins.
inline QPoint MitteVon(QLineEdit* zeile, int zeichen) {
  QPoint p = PunktVor(zeile, zeichen + 1);
  p.rx() -= 1;
  return p;
}

}  // namespace detail

// Every start the user has: a double-click on the day, the month or the year, Ctrl+A, Home, End,
// and a click at each place between two characters of "dd.MM.yyyy".
inline std::vector<TippAnfang> TippAnfaenge() {
  std::vector<TippAnfang> anfaenge;
  const char* teile[] = {"day", "month", "year"};
  const int erstes[] = {0, 3, 6};
  for (int i = 0; i < 3; ++i) {
    const int zeichen = erstes[i];
    anfaenge.push_back({std::string("double-click on the ") + teile[i], [zeichen](QAbstractSpinBox* feld) {
                          QLineEdit* zeile = detail::ZeileVon(feld);
                          QTest::mouseDClick(zeile, Qt::LeftButton, Qt::NoModifier, detail::MitteVon(zeile, zeichen));
                        }});
  }
  anfaenge.push_back({"Ctrl+A", [](QAbstractSpinBox*) {
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                      }});
  anfaenge.push_back({"Home", [](QAbstractSpinBox*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home); }});
  anfaenge.push_back({"End", [](QAbstractSpinBox*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_End); }});
  for (int position = 0; position <= 10; ++position) {
    anfaenge.push_back({"click at " + std::to_string(position), [position](QAbstractSpinBox* feld) {
                          QLineEdit* zeile = detail::ZeileVon(feld);
                          QTest::mouseClick(zeile, Qt::LeftButton, Qt::NoModifier, detail::PunktVor(zeile, position));
                        }});
  }
  return anfaenge;
}

// A text typed whole and the date it is: an invalid date where the field must refuse it.
struct GetipptesDatum {
  const char* text;
  QDate datum;
};

// Real dates, in full and in short form, and dates that do not exist or are unfinished.
inline std::vector<GetipptesDatum> GetippteDaten() {
  return {{"29.02.2024", QDate(2024, 2, 29)},
          {"01.02.2024", QDate(2024, 2, 1)},
          {"1.2.2024", QDate(2024, 2, 1)},
          {"05.3.2025", QDate(2025, 3, 5)},
          {"31.12.2025", QDate(2025, 12, 31)},
          {"29.02.2023", QDate()},
          {"01.13.2024", QDate()},
          {"31.04.2024", QDate()},
          {"00.01.2024", QDate()},
          {"29.02.", QDate()}};
}

// Puts the cursor as `anfang` does into the field (which has the focus) and types `text` there,
// key by key, as the keyboard sends it to the focused widget.
inline void TippeDatum(QAbstractSpinBox* feld, const TippAnfang& anfang, const QString& text) {
  anfang.setze(feld);
  QTest::keyClicks(QApplication::focusWidget(), text);
}

}  // namespace kalmora::uitest
