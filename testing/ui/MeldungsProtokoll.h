#pragma once
// Test support (included by *_uitest.cpp only): the program's messages answered instead of shown.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <deque>
#include <vector>

#include "common/ui/Meldung.h"

namespace kalmora {

namespace uitest {

// Plain messages (OK only) land in `meldungen`; questions in `fragen`, answered from `antworten`
// in turn. A question with no answer left fails the test and is cancelled.
struct MeldungsProtokoll {
  std::vector<Meldung> meldungen;
  std::vector<Meldung> fragen;
  std::deque<QMessageBox::StandardButton> antworten;
  CMeldungsAntwort antwort{[this](const Meldung& m) {
    if (m.knoepfe == QMessageBox::Ok) {
      meldungen.push_back(m);
      return QMessageBox::Ok;
    }
    fragen.push_back(m);
    if (antworten.empty()) {
      ADD_FAILURE() << "unexpected question: " << m.text.toStdString();
      return QMessageBox::Cancel;
    }
    const QMessageBox::StandardButton knopf = antworten.front();
    antworten.pop_front();
    return knopf;
  }};
};

}  // namespace uitest

}  // namespace kalmora
