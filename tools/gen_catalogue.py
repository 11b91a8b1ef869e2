#!/usr/bin/env python3
"""Generate the C++ rows of the test catalogue from the catalogue document.

Usage: gen_catalogue.py <catalogue document (Markdown)> <output .inc file>

The catalogue document holds the rows as a Markdown table whose header starts with
"| No. | Code | Internal key |" (the table may be split into several tables with the same
header) and the list order as one line of comma-separated numbers right after the line that
introduces `PruefverfahrenReihenfolge` and ends with "in this order:".

The output defines the macros that Pruefverfahren.cpp expands:
    KALMORA_PRUEFVERFAHREN_ZEILEN   the rows, each PV_ZEILE(number, code, key, short name,
                                    long name, standard, unit, usage, marks, text 1, text 2,
                                    text 3, hidden, range[, range of each row of values])
    KALMORA_PRUEFVERFAHREN_REIHENFOLGE  the numbers of the list order
Texts are copied byte for byte (trailing blanks kept); nothing is retyped by hand. The range
of a row (what its actual value can be at all) is not in the document: it comes from RANGES
below, and a test without an entry there may take any value. A test whose dialog holds values
of several kinds, one kind per row, has the range of each row in ROW_RANGES.
"""

import sys

HEADER = ["No.", "Code", "Internal key", "Short name", "Long name", "Standard", "Unit",
          "Usage", "Marks", "Text 1", "Text 2", "Text 3", "Hidden"]
ORDER_MARK = "PruefverfahrenReihenfolge"

# The values a test's actual value can take at all, as the constants of common/Wertebereich.h.
# A value typed outside is impossible and never judged; where a result may legitimately fall on
# either side (a difference, a relative increase, a volume change, a temperature) there is no
# entry, so that no real measurement is ever refused.
ANTEIL = "bereich::kAnteil"            # a share or a loss in per cent: 0 to 100
UEBER_NULL = "bereich::kUeberNull"     # a density: above 0
AB_NULL = "bereich::kAbNull"           # a content, a water absorption, a rate: 0 and above
BIS_HUNDERT = "bereich::kBisHundert"   # a loss that a gain may turn negative: up to 100
BELIEBIG = "bereich::kBeliebig"
RANGES = {}
# Losses in mass and contents in mass per cent.
for n in (15, 16, 20, 21, 25, 26, 28, 29, 32, 33, 34, 35, 37, 38, 40, 47, 51, 54, 55, 56, 57, 58, 63, 66,
          67, 68, 79, 80, 84, 85, 86, 88, 97, 238, 239, 240, 241):
    RANGES[n] = ANTEIL
# The splitting after boiling that the paired sunburn tests judge beside their own value (their
# dialogs' first row), and the frost losses of the fractions the frost tests judge part by part.
for n in (18, 23, 41, 43, 44, 45, 46, 48, 49, 50):
    RANGES[n] = ANTEIL
# Other shares: sand equivalent, coated share, voids.
for n in (3, 52, 76, 95):
    RANGES[n] = ANTEIL
# The polished-stone value is read on the friction tester's scale of 0 to 100 units (the
# coefficient of friction of the narrow slider in hundredths); "550" is a typo for 55.0.
RANGES[31] = ANTEIL
# Densities; the optimum water content and the Proctor density that the Proctor test judges.
for n in (4, 5, 9, 10, 89, 90, 101):
    RANGES[n] = UEBER_NULL
# Methylene blue, water absorptions and contents, permeability, times.
for n in (2, 6, 14, 36, 59, 74, 75, 94, 237):
    RANGES[n] = AB_NULL
# A CBR value is a per cent of the standard load, the CBR value and the CBR class alike. (13 has no
# entry: the two-class dialog judges the difference of its two CBR values against it.)
for n in (11, 12):
    RANGES[n] = ANTEIL
# The grading rows: passings at the characteristic and intermediate sieves, differences of two
# passings, the passing at 0.5 mm a coarseness class is named after, the fines.
for n in list(range(205, 210)) + list(range(211, 229)) + [232, 234, 235]:
    RANGES[n] = ANTEIL
# The fineness modulus: the sum over six sieves of the share retained, each 0 to 1.
RANGES[233] = "Wertebereich{0.0, false, 6.0}"
# Loss of stability: a stronger specimen after storage gives a negative loss.
RANGES[82] = BIS_HUNDERT
# The change of a loss after heat or boiling is the difference of two losses of 0 to 100: it may
# be negative (a stronger sample after the treatment), never beyond either end.
for n in (17, 22, 24, 30):
    RANGES[n] = "Wertebereich{-100.0, false, 100.0}"
# The change in per cent of the loss before: a loss can at most vanish, so never below -100; it may
# grow beyond 100 %.
for n in (19, 27):
    RANGES[n] = "Wertebereich{-100.0, false, bereich::kUnendlich}"
# Shaking abrasion: its list judges the abrasion in mass per cent (its rows below).
for n in (83, 99, 100):
    RANGES[n] = ANTEIL
# The bitumen number: the water a filler takes up to a set consistency, in per cent of its mass;
# never negative, and a fine filler may take more than its own mass.
RANGES[87] = AB_NULL
# The specific surface after Blaine: every powder has one.
RANGES[91] = UEBER_NULL
# Tests answered yes or no: their value is the answer, "1" or "0" (the judge takes nothing else).
for n in (61, 62, 69, 70, 98):
    RANGES[n] = "Wertebereich{0.0, false, 1.0}"
# Frost losses of the two-row dialog; the alkali-sensitive shares the alkali test classifies.
for n in (42, 64):
    RANGES[n] = ANTEIL
# The rows of values of one dialog, where they differ in kind from each other or from the actual
# value: densities and water absorption; water absorption, swelling (a specimen may shrink) and
# abrasion; the mass loss and the strength values after and before the treatment, of which the
# actual value is the change.
ROW_RANGES = {}
for n in (7, 8):
    ROW_RANGES[n] = (UEBER_NULL, UEBER_NULL, UEBER_NULL, AB_NULL)
for n in (83, 99, 100):
    ROW_RANGES[n] = (AB_NULL, BELIEBIG, ANTEIL)
for n in (17, 19, 22, 24, 27, 30):
    ROW_RANGES[n] = (ANTEIL, ANTEIL, ANTEIL)
# The Proctor test: its optimum water content and its dry density, which its list judges.
ROW_RANGES[10] = (AB_NULL, UEBER_NULL)
ROW_RANGES_MAX = 4
ORDER_END = "in this order:"


class CatalogueError(Exception):
    pass


def split_row(line):
    """Cells of one Markdown table row; "|" inside a quoted text does not split."""
    line = line.rstrip("\n")
    if not line.startswith("|") or not line.rstrip().endswith("|"):
        raise CatalogueError("not a table row: %r" % line)
    body = line.rstrip()[1:-1]
    cells, cur, in_quote, i = [], [], False, 0
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body) and body[i + 1] == "|":
            cur.append("|")
            i += 2
            continue
        if c == '"':
            in_quote = not in_quote
        if c == "|" and not in_quote:
            cells.append("".join(cur))
            cur = []
        else:
            cur.append(c)
        i += 1
    if in_quote:
        raise CatalogueError("unbalanced quote in row: %r" % line)
    cells.append("".join(cur))
    return cells


def text_cell(cell):
    """An empty cell is the empty text; otherwise the text stands in double quotes.

    Only the blank that separates the cell from its bars is removed: the quotes delimit the
    text, so blanks inside them (trailing ones included) belong to it."""
    stripped = cell.strip(" ")
    if stripped == "":
        return ""
    if len(stripped) >= 2 and stripped[0] == '"' and stripped[-1] == '"':
        return stripped[1:-1]
    raise CatalogueError("text cell not in double quotes: %r" % cell)


def int_cell(cell):
    stripped = cell.strip()
    try:
        return int(stripped)
    except ValueError:
        raise CatalogueError("not a number: %r" % cell) from None


def read_rows(lines):
    rows = []
    i = 0
    tables = 0
    while i < len(lines):
        if lines[i].startswith("|") and [c.strip() for c in split_row(lines[i])] == HEADER:
            tables += 1
            i += 2  # header and its separator row
            while i < len(lines) and lines[i].startswith("|"):
                cells = split_row(lines[i])
                if len(cells) != len(HEADER):
                    raise CatalogueError("row with %d cells: %r" % (len(cells), lines[i]))
                row = {
                    "number": int_cell(cells[0]),
                    "texts": [text_cell(c) for c in cells[1:8]],
                    "marks": text_cell(cells[8]),
                    "more": [text_cell(c) for c in cells[9:12]],
                    "hidden": int_cell(cells[12]),
                }
                if len(row["marks"]) != 2:
                    raise CatalogueError("marks must be two characters: %r" % lines[i])
                rows.append(row)
                i += 1
            continue
        i += 1
    if tables == 0:
        raise CatalogueError("catalogue table not found")
    return rows


def read_order(lines):
    for i, line in enumerate(lines):
        if ORDER_MARK in line and line.rstrip().endswith(ORDER_END):
            j = i + 1
            while j < len(lines) and lines[j].strip() == "":
                j += 1
            if j == len(lines):
                break
            text = lines[j].strip().rstrip(".")
            return [int(n) for n in text.split(",")]
    raise CatalogueError("list order not found")


def check(rows, order):
    numbers = [r["number"] for r in rows]
    if numbers != sorted(numbers) or len(set(numbers)) != len(numbers):
        raise CatalogueError("row numbers not unique and ascending")
    if any(n <= 0 for n in numbers):
        raise CatalogueError("row number 0 or below (0 is the fallback entry)")
    known = set(numbers)
    unknown = [n for n in list(RANGES) + list(ROW_RANGES) if n not in known]
    if unknown:
        raise CatalogueError("ranges name numbers without a row: %r" % unknown)
    if any(len(r) > ROW_RANGES_MAX for r in ROW_RANGES.values()):
        raise CatalogueError("more than %d rows of values" % ROW_RANGES_MAX)
    missing = [n for n in order if n not in known]
    if missing:
        raise CatalogueError("list order names numbers without a row: %r" % missing)
    if len(set(order)) != len(order):
        raise CatalogueError("list order repeats a number")


def cpp_string(text):
    """C++ string literal; non-ASCII stays as UTF-8, controls become octal escapes.

    Octal escapes take at most three digits, so a following character can never be read
    as belonging to the escape (unlike hex escapes)."""
    out = ['"']
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ord(ch) < 0x20 or ord(ch) == 0x7F:
            out.append("\\%03o" % ord(ch))
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)


def render(rows, order):
    out = ["// generated by tools/gen_catalogue.py, do not edit",
           "#define KALMORA_PRUEFVERFAHREN_ZEILEN \\"]
    for k, r in enumerate(rows):
        fields = [str(r["number"])]
        fields += [cpp_string(t) for t in r["texts"]]
        fields.append(cpp_string(r["marks"]))
        fields += [cpp_string(t) for t in r["more"]]
        fields.append(str(r["hidden"]))
        fields.append(RANGES.get(r["number"], BELIEBIG))
        fields += ROW_RANGES.get(r["number"], ())
        continued = k + 1 < len(rows)
        out.append("    PV_ZEILE(%s)%s" % (", ".join(fields), " \\" if continued else ""))
    out.append("")
    out.append("#define KALMORA_PRUEFVERFAHREN_ANZAHL %d" % len(rows))
    out.append("")
    out.append("#define KALMORA_PRUEFVERFAHREN_REIHENFOLGE \\")
    for k in range(0, len(order), 15):
        chunk = ", ".join(str(n) for n in order[k:k + 15])
        last = k + 15 >= len(order)
        out.append("    " + chunk + ("" if last else ", \\"))
    out.append("")
    out.append("#define KALMORA_PRUEFVERFAHREN_REIHENFOLGE_ANZAHL %d" % len(order))
    out.append("")
    return "\n".join(out)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: gen_catalogue.py <catalogue document> <output file>\n")
        return 2
    with open(argv[1], encoding="utf-8") as f:
        lines = f.read().split("\n")
    try:
        rows = read_rows(lines)
        order = read_order(lines)
        check(rows, order)
    except CatalogueError as e:
        sys.stderr.write("gen_catalogue.py: %s\n" % e)
        return 1
    with open(argv[2], "w", encoding="utf-8", newline="\n") as f:
        f.write(render(rows, order))
    print("%d rows, %d in the list order" % (len(rows), len(order)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
