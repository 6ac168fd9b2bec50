#!/usr/bin/env python3
"""Writes data/elements.csv, the element data file shipped beside the application, from the
element reference table (tab-separated, one header line, one line per element).

Usage: make_elements_csv.py [REFERENCE_TSV] [OUTPUT_CSV]

By default it reads elements-reference.tsv beside this script (README.md there gives its
sources) and writes the file in this repository.

The file has a header line and one ";"-separated line of 48 fields per element, in atomic
number order, so that line p is element p: the grid's tile p, the zoom box and the card all
show the number of the element they show, and stepping on the card goes by atomic number.
Columns the application never reads stay empty. Values are copied as the reference writes
them, bracketed mass numbers of elements without a standard atomic weight included.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DEFAULT_IN = os.path.join(HERE, "elements-reference.tsv")
DEFAULT_OUT = os.path.join(ROOT, "data", "elements.csv")

ELEMENTS = 118
FIELDS = 48

# Data file column -> reference column. Every other column is left empty.
COLUMNS = {
    0: "number",
    1: "symbol",
    3: "group",
    4: "period",
    5: "block",
    6: "category",
    7: "name_en",
    8: "name_de",
    9: "name_fr",
    10: "name_es",
    11: "name_it",
    13: "atomic_weight",
    14: "melting_c",
    15: "boiling_c",
    16: "state",
    17: "density",
    18: "electronegativity",
    30: "configuration",
    31: "atomic_radius_100pm",
    41: "crystal_structure",
    42: "cas",
    43: "electrical_conductivity_mho_cm",
    44: "specific_heat_j_gk",
    45: "heat_fusion_kj_mol",
    46: "heat_vaporization_kj_mol",
    47: "thermal_conductivity_w_mk",
}

NUMERIC = {0, 4, 13, 14, 15, 17, 18, 31, 43, 44, 45, 46, 47}
NUMBER = re.compile(r"^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$")
MASS_NUMBER = re.compile(r"^\[\d+\]$")


def read_reference(path):
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    header = lines[0].split("\t")
    rows = [dict(zip(header, line.split("\t"))) for line in lines[1:]]
    missing = set(COLUMNS.values()) - set(header)
    if missing:
        raise SystemExit(f"reference lacks columns: {sorted(missing)}")
    return rows


def element_line(row, number):
    fields = [""] * FIELDS
    for col, name in COLUMNS.items():
        value = row[name]
        if any(c in value for c in ";\r\n"):
            raise SystemExit(f"element {number}, {name}: separator or line break in {value!r}")
        if col in NUMERIC and value and not NUMBER.match(value):
            if not (col == 13 and MASS_NUMBER.match(value)):
                raise SystemExit(f"element {number}, {name}: not a number: {value!r}")
        fields[col] = value
    if fields[0] != str(number):
        raise SystemExit(f"line {number} holds element {fields[0]}")
    return ";".join(fields)


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_IN
    out = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUT
    rows = sorted(read_reference(src), key=lambda r: int(r["number"]))
    if len(rows) != ELEMENTS:
        raise SystemExit(f"{len(rows)} elements, expected {ELEMENTS}")
    header = [""] * FIELDS
    for col, name in COLUMNS.items():
        header[col] = name
    lines = [";".join(header)] + [element_line(r, n) for n, r in enumerate(rows, start=1)]
    # No break after the last line: the reader counts the empty text after a final break as
    # one more element line.
    with open(out, "w", encoding="utf-8", newline="") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
