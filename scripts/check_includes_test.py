#!/usr/bin/env python3
"""Drives check_includes.py on small fake trees: a sound one passes, each broken rule fails."""

import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent / "check_includes.py"

CMAKE = """\
kalmora_library(common  DIR common)
kalmora_library(testing DIR testing DEPS common)
kalmora_library(basis   DIR werk/basis DEPS common)  # a comment (DEPS nothing)
kalmora_library(labnr   DIR werk/labnr
                DEPS basis)
if(KALMORA_GUI)
  kalmora_library(common_ui  DIR common/ui  QT DEPS common Qt6::Network)
  kalmora_library(testing_ui DIR testing/ui QT DEPS common_ui testing Qt6::Test)
  kalmora_library(labnr_ui   DIR werk/labnr/ui QT DEPS labnr common_ui)
  kalmora_program(werk DIR werk DEPS labnr_ui)
endif()
"""

# A tree that keeps every rule, including the allowances that must not be flagged.
SOUND = {
    "common/Text.h": "#pragma once\n#include <string>\n#include <queue>\n",
    "common/Text.cpp": '#include "common/Text.h"\n',
    "testing/TempDir.h": '#include "common/Text.h"\n',
    "werk/basis/Werk.h": '#pragma once\n#include "common/Text.h"\n',
    "werk/basis/Werk.cpp": '#include "Werk.h"\n#include "werk/basis/Tabelle.inc"\n',
    "werk/basis/Tabelle.inc": "X(1)\n",
    "werk/basis/Werk_test.cpp": '#include "werk/basis/Werk.h"\n#include "testing/TempDir.h"\n',
    "werk/labnr/LaborNr.h": '#include "werk/basis/Werk.h"\n',
    "werk/labnr/LaborNr.cpp": '#include "werk/labnr/LaborNr.h"\n',
    "common/ui/Dlg.h": "#include <QDialog>\n#include <QtWidgets/QLabel>\n",
    "testing/ui/UiHilfen.h": '#include <QTest>\n#include "common/ui/Dlg.h"\n',
    "werk/labnr/ui/Seite.h": '#include <QWidget>\n#include "werk/labnr/LaborNr.h"\n',
    "werk/labnr/ui/Seite.cpp": '#include "werk/labnr/ui/Seite.h"\n#include "common/ui/Dlg.h"\n',
    "werk/labnr/ui/Umgebung.h": '#include "testing/ui/UiHilfen.h"\n',
    "werk/labnr/ui/Seite_uitest.cpp": (
        '#include "werk/labnr/ui/Umgebung.h"\n#include "Seite_uitest.moc"\n'),
    "werk/main.cpp": '#include <QApplication>\n#include "werk/labnr/ui/Seite.h"\n',
}


class CheckIncludesTest(unittest.TestCase):
    def run_check(self, files, cmake=CMAKE):
        with tempfile.TemporaryDirectory() as tmp:
            root = Path(tmp)
            (root / "CMakeLists.txt").write_text(cmake)
            for rel, text in files.items():
                p = root / rel
                p.parent.mkdir(parents=True, exist_ok=True)
                p.write_text(text)
            r = subprocess.run([sys.executable, str(SCRIPT), "--root", str(root)],
                               capture_output=True, text=True)
            return r.returncode, r.stdout

    def assert_fails_with(self, files, *expected, cmake=CMAKE):
        code, out = self.run_check(files, cmake)
        self.assertEqual(code, 1, out)
        for e in expected:
            self.assertIn(e, out)

    def test_sound_tree_passes(self):
        code, out = self.run_check(SOUND)
        self.assertEqual((code, out), (0, ""))

    def test_undeclared_includes_fail(self):
        cases = [
            # upward: logic reaches into a window library
            ("werk/basis/Werk.cpp", '#include "werk/labnr/LaborNr.h"\n',
             'werk/basis/Werk.cpp:1: "werk/labnr/LaborNr.h" is in labnr, which basis does not'),
            # sideways, through a path relative to the including file
            ("werk/labnr/ui/Seite.cpp", '\n#include "../../basis/../labnr/ui/../../../testing/TempDir.h"\n',
             "werk/labnr/ui/Seite.cpp:2:"),
            # test helpers stay out of production code
            ("werk/labnr/LaborNr.cpp", '#include "testing/TempDir.h"\n',
             "is in testing, which labnr does not declare"),
            # a unit test gets `testing`, not the window helpers
            ("werk/basis/Werk_test.cpp", '#include "testing/ui/UiHilfen.h"\n',
             "is in testing_ui, which basis does not declare (test code)"),
            # a header that production code includes is production code
            ("werk/labnr/ui/Seite.cpp", '#include "werk/labnr/ui/Umgebung.h"\n',
             'werk/labnr/ui/Umgebung.h:1: "testing/ui/UiHilfen.h" is in testing_ui'),
            ("werk/basis/Werk.h", '#include "bench/Hilfe.h"\n', '"bench/Hilfe.h" belongs to no library'),
            ("common/Text.cpp", '#include "werk/main.cpp"\n', "is a program's main file"),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path, include=text.strip()):
                files = dict(SOUND, **{path: text, "bench/Hilfe.h": ""})
                self.assert_fails_with(files, expected)

    def test_qt_in_logic_fails(self):
        for path, include in [("common/Text.h", "<QString>"),
                              ("werk/basis/Werk.cpp", "<QtCore/QString>"),
                              ("werk/basis/Werk_test.cpp", "<QTest>"),
                              ("testing/TempDir.h", "  #  include <QDir>")]:
            with self.subTest(path=path, include=include):
                line = include if "#" in include else "#include " + include
                files = dict(SOUND, **{path: line + "\n"})
                self.assert_fails_with(files, f"{path}:1: Qt header")

    def test_circle_fails(self):
        cmake = CMAKE.replace("DEPS labnr common_ui)", "DEPS labnr common_ui werk_app)")
        cmake += "kalmora_library(werk_app DIR werk/app QT DEPS labnr_ui)\n"
        files = dict(SOUND, **{"werk/app/App.h": ""})
        self.assert_fails_with(files, "libraries in a circle: labnr_ui <-> werk_app", cmake=cmake)

    def test_declaration_faults_fail(self):
        cases = [
            (CMAKE.replace("DEPS basis)", "DEPS basis common_ui)"),
             "labnr: logic library uses Qt libraries ['common_ui']"),
            (CMAKE.replace("DEPS basis)", "DEPS basis Qt6::Core)"),
             "labnr: logic library depends on Qt (Qt6::Core)"),
            (CMAKE.replace("DEPS basis)", "DEPS basic)"), "labnr: unknown library 'basic'"),
            (CMAKE + "kalmora_library(alt DIR werk/tests DEPS basis)\n",
             "alt: folder werk/tests/ does not exist"),
        ]
        for cmake, expected in cases:
            with self.subTest(expected=expected):
                self.assert_fails_with(SOUND, expected, cmake=cmake)


if __name__ == "__main__":
    unittest.main()
