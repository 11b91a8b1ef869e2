#!/usr/bin/env python3
"""Checks that what README.md says of the tree is true.

- Layout table: the libraries named in a folder's "uses" column, with what those use in turn,
  are the libraries its CMake declaration reaches (DEPS, transitively).
- Fuzz paragraph: it names every fuzz target of fuzz/ and no other.
- With --build DIR (a Ninja build folder; --ninja names the program): the number of build steps
  given for ./run.sh is the number of commands Ninja runs for the targets run.sh builds.

Prints one line per finding and exits with 1 when there is any.
"""

import argparse
import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_includes import closure, read_targets  # noqa: E402

ROW_RE = re.compile(r"^\|\s*`([^`]+)/`\s*\|[^|]*\|([^|]*)\|\s*$")
NAME_RE = re.compile(r"`([^`]+)`")
STEPS_RE = re.compile(r"\((\d+) build steps")
RUN_TARGETS_RE = re.compile(r"^kalmora_build (.+)$", re.M)


def layout_findings(readme, targets):
    by_folder = {t.folder: t for t in targets if t.kind == "library"}
    graph = {t.name: [d for d in t.deps if "::" not in d] for t in targets}
    findings = []
    rows = 0
    for line in readme.split("\n"):
        m = ROW_RE.match(line)
        if not m or m.group(1) not in by_folder:
            continue
        rows += 1
        folder, uses = m.group(1), m.group(2)
        target = by_folder[folder]
        named = []
        for name in NAME_RE.findall(uses):
            lib = by_folder.get(name.strip("/"))
            if lib is None:
                findings.append(f"README: {folder}/ uses `{name}`, which is no library folder")
            else:
                named.append(lib.name)
        said = closure(graph, named)
        declared = closure(graph, graph[target.name]) - {target.name}
        for lib in sorted(declared - said):
            findings.append(f"README: {folder}/ uses {by_folder_name(targets, lib)}/ (CMakeLists.txt), "
                            "the table does not say so")
        for lib in sorted(said - declared):
            findings.append(f"README: {folder}/ is said to use {by_folder_name(targets, lib)}/, "
                            "CMakeLists.txt does not declare it")
    if rows == 0:
        findings.append("README: no layout table found")
    return findings


def by_folder_name(targets, name):
    return next((t.folder for t in targets if t.name == name), name)


def fuzz_findings(readme, root):
    start = readme.find("## Fuzzing")
    end = readme.find("\n## ", start + 1)
    paragraph = readme[start:end] if start >= 0 else ""
    named = set(re.findall(r"`(fuzz_[a-z_]+)`", paragraph))
    present = {p.stem for p in (root / "fuzz").glob("fuzz_*.cpp")}
    findings = [f"README: the fuzz paragraph does not name {t}" for t in sorted(present - named)]
    findings += [f"README: the fuzz paragraph names {t}, which fuzz/ does not hold" for t in sorted(named - present)]
    return findings


def steps_findings(readme, root, build, ninja):
    m = STEPS_RE.search(readme)
    run = RUN_TARGETS_RE.search((root / "run.sh").read_text(encoding="utf-8"))
    if not m or not run:
        return ["README: no build-step count for ./run.sh found"]
    commands = subprocess.run([ninja, "-C", str(build), "-t", "commands", *run.group(1).split()],
                              check=True, capture_output=True, text=True).stdout
    counted = len([c for c in commands.split("\n") if c.strip()])
    said = int(m.group(1))
    if counted != said:
        return [f"README: ./run.sh takes {counted} build steps, the README says {said}"]
    return []


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=Path(__file__).resolve().parent.parent, type=Path)
    parser.add_argument("--build", type=Path)
    parser.add_argument("--ninja", default="ninja")
    args = parser.parse_args(argv)
    readme = (args.root / "README.md").read_text(encoding="utf-8")
    targets = read_targets(args.root / "CMakeLists.txt")
    findings = layout_findings(readme, targets) + fuzz_findings(readme, args.root)
    if args.build:
        findings += steps_findings(readme, args.root, args.build, args.ninja)
    for f in findings:
        print(f)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
