#!/usr/bin/env python3
"""Checks the include rules of the library layout against CMakeLists.txt.

- Every `#include "..."` that names a file of the tree stays inside the including file's own
  library and the libraries it declares (DEPS of kalmora_library/kalmora_program, transitively).
  Unit tests (`*_test.cpp`) may also use `testing`, window and screen tests (`*_uitest.cpp`, `*_xtest.cpp`) `testing_ui`;
  a header included by test files only counts as test code.
- A library without QT (logic) includes no Qt header (`<Q...>`, `<Qt...>`) and declares no Qt
  library among its dependencies.
- The libraries form no circle.

Prints one line per finding (`file:line: message`) and exits with 1 when there is any.
"""

import argparse
import os
import re
import sys
from pathlib import Path

SOURCE_SUFFIXES = {".cpp", ".h", ".inc"}
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
QT_HEADER_RE = re.compile(r"^Qt?[A-Z]|^Qt[A-Za-z]*/")
CALL_RE = re.compile(r"\b(kalmora_library|kalmora_program)\s*\(([^)]*)\)", re.S)

# What CMake links into every test program besides the library under test.
TEST_LIBS = {"test": ["testing"], "uitest": ["testing", "testing_ui"]}


class Target:
    def __init__(self, name, kind, folder, qt, deps, line):
        self.name = name
        self.kind = kind  # "library" or "program"
        self.folder = folder  # relative to the root, "/"-separated
        self.qt = qt
        self.deps = deps
        self.line = line


def read_targets(cmake_file):
    """Reads the kalmora_library/kalmora_program calls; comments are dropped first."""
    text = cmake_file.read_text(encoding="utf-8")
    text = "\n".join(re.sub(r"#.*", "", line) for line in text.split("\n"))
    targets = []
    for m in CALL_RE.finditer(text):
        line = text.count("\n", 0, m.start()) + 1
        words = m.group(2).split()
        if not words:
            continue
        name, rest = words[0], words[1:]
        folder, qt, deps, mode = None, False, [], None
        for w in rest:
            if w == "DIR":
                mode = "dir"
            elif w == "DEPS":
                mode = "deps"
            elif w == "QT":
                qt, mode = True, None
            elif mode == "dir":
                folder, mode = w.strip("/"), None
            elif mode == "deps":
                deps.append(w)
        kind = "library" if m.group(1) == "kalmora_library" else "program"
        targets.append(Target(name, kind, folder, qt, deps, line))
    return targets


def find_cycles(graph):
    """Strongly connected components with more than one node (or a self edge), Tarjan."""
    index, low, on_stack, stack, cycles = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1 or v in graph.get(v, ()):
                cycles.append(sorted(comp))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return cycles


def closure(graph, starts):
    seen, todo = set(), list(starts)
    while todo:
        v = todo.pop()
        if v in seen:
            continue
        seen.add(v)
        todo.extend(graph.get(v, ()))
    return seen


def test_kind(path):
    base = path.name
    if base.endswith("_uitest.cpp") or base.endswith("_xtest.cpp"):
        return "uitest"
    if base.endswith("_test.cpp") or base == "test_main.cpp":
        return "test"
    return None


def scan_includes(path):
    result = []
    try:
        lines = path.read_text(encoding="utf-8", errors="replace").split("\n")
    except OSError:
        return result
    for number, line in enumerate(lines, 1):
        m = INCLUDE_RE.match(line)
        if m:
            result.append((number, m.group(1), m.group(2).strip()))
    return result


def check(root, cmake_file):
    root = root.resolve()
    findings = []
    cmake_rel = os.path.relpath(cmake_file, root)

    def report(where, line, message):
        findings.append(f"{where}:{line}: {message}")

    targets = read_targets(cmake_file)
    libraries = {t.name: t for t in targets if t.kind == "library"}

    # The declared graph among our own libraries; imported targets (Qt6::..., GTest::...) aside.
    graph = {}
    for t in targets:
        own = []
        for d in t.deps:
            if d in libraries:
                own.append(d)
            elif "::" not in d:
                report(cmake_rel, t.line, f"{t.name}: unknown library '{d}' in DEPS")
            elif not t.qt and d.startswith("Qt"):
                report(cmake_rel, t.line, f"{t.name}: logic library depends on Qt ({d})")
        graph[t.name] = own
        if t.folder is None:
            report(cmake_rel, t.line, f"{t.name}: no DIR")
        elif not (root / t.folder).is_dir():
            report(cmake_rel, t.line, f"{t.name}: folder {t.folder}/ does not exist")

    for comp in find_cycles({n: g for n, g in graph.items() if n in libraries}):
        first = min((t for t in targets if t.name in comp), key=lambda t: t.line)
        report(cmake_rel, first.line, "libraries in a circle: " + " <-> ".join(comp))

    uses = {name: closure(graph, [name]) for name in graph}
    for t in targets:
        if t.kind == "library" and not t.qt:
            qt_deps = sorted(d for d in uses[t.name] if d in libraries and libraries[d].qt)
            if qt_deps:
                report(cmake_rel, t.line, f"{t.name}: logic library uses Qt libraries {qt_deps}")

    # Which target owns each source file: libraries own the files of their folder level,
    # a program its main.cpp.
    by_folder = {t.folder: t for t in targets if t.kind == "library" and t.folder is not None}
    programs = {t.folder: t for t in targets if t.kind == "program" and t.folder is not None}
    owner = {}
    for folder, lib in by_folder.items():
        d = root / folder
        if not d.is_dir():
            continue
        for f in sorted(d.iterdir()):
            if f.is_file() and f.suffix in SOURCE_SUFFIXES:
                rel = f.relative_to(root).as_posix()
                if f.name == "main.cpp":
                    continue
                owner[rel] = lib
    for folder, prog in programs.items():
        main = root / folder / "main.cpp"
        if main.is_file():
            owner[main.relative_to(root).as_posix()] = prog

    includes = {rel: scan_includes(root / rel) for rel in owner}

    def resolve(rel, name):
        for base in ((root / rel).parent, root):
            p = (base / name).resolve()
            if p.is_file():
                try:
                    return p.relative_to(root).as_posix()
                except ValueError:
                    return None
        return None

    # Headers included only by test code count as test code of the same kind.
    kinds = {rel: test_kind(root / rel) for rel in owner}
    includers = {}
    for rel, incs in includes.items():
        for _, quote, name in incs:
            if quote == '"':
                target = resolve(rel, name)
                if target in owner and target != rel:
                    includers.setdefault(target, set()).add(rel)
    changed = True
    while changed:
        changed = False
        for rel in owner:
            if kinds[rel] is not None or not includers.get(rel):
                continue
            users = includers[rel]
            if any(owner[u] is not owner[rel] for u in users):
                continue
            user_kinds = {kinds[u] for u in users}
            if None in user_kinds:
                continue
            kinds[rel] = "uitest" if "uitest" in user_kinds else "test"
            changed = True

    for rel in sorted(owner):
        t = owner[rel]
        kind = kinds[rel]
        allowed = set(uses[t.name])
        if kind is not None and t.kind == "library":
            allowed |= closure(graph, TEST_LIBS[kind])
        if t.kind == "program":
            qt_allowed = any(libraries[d].qt for d in allowed if d in libraries)
        else:
            qt_allowed = t.qt or kind == "uitest"
        for line, quote, name in includes[rel]:
            if quote == "<":
                if not qt_allowed and QT_HEADER_RE.match(name):
                    report(rel, line, f"Qt header <{name}> in {t.name}, which links no Qt")
                continue
            target = resolve(rel, name)
            if target is None:
                continue  # generated (moc) or outside the tree: the compiler judges those
            lib = owner.get(target)
            if lib is None:
                if Path(target).suffix in SOURCE_SUFFIXES:
                    report(rel, line, f'"{name}" belongs to no library')
                continue
            if lib.kind == "program":
                report(rel, line, f'"{name}" is a program\'s main file')
            elif lib.name not in allowed:
                report(rel, line, f'"{name}" is in {lib.name}, which {t.name} does not declare'
                       + (f" ({kind} code)" if kind else ""))
    return findings


def main(argv):
    here = Path(__file__).resolve().parent.parent
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", type=Path, default=here, help="the source tree (default: this one)")
    ap.add_argument("--cmake", type=Path, help="the CMake file (default: ROOT/CMakeLists.txt)")
    args = ap.parse_args(argv)
    cmake_file = args.cmake or args.root / "CMakeLists.txt"
    if not cmake_file.is_file():
        print(f"check_includes: {cmake_file} not found", file=sys.stderr)
        return 2
    findings = check(args.root, cmake_file)
    for f in findings:
        print(f)
    if findings:
        print(f"check_includes: {len(findings)} finding(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
