#!/usr/bin/env python3
"""Writes src/converter/engine/unit_tables_data.cpp from tools/units/unit_tables.tsv.

Every unit value is evaluated exactly (fractions, and pi to 100 digits) and rounded once
to the nearest double. Every cell is formed by the catalogue rule: one double division of
two values, rounded to 15 significant digits with halves away from zero, then the nearest
double. Fuel-economy cells divide the other way round when the row unit is a distance per
amount of fuel; temperature cells are all 1.

    gen_unit_tables.py           write the file
    gen_unit_tables.py --check   exit 1 when the written file is not up to date
"""

import decimal
import pathlib
import re
import sys
from fractions import Fraction

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
SOURCE = HERE / "unit_tables.tsv"
TARGET = ROOT / "src" / "converter" / "engine" / "unit_tables_data.cpp"


def pi_fraction(digits=100):
    """pi to `digits` decimals by Machin's formula, with an error bound."""
    scale = 10 ** (digits + 10)

    def arctan_inv(x):
        total, term, n, sign = 0, scale // x, 1, 1
        while term:
            total += sign * (term // n)
            term //= x * x
            n += 2
            sign = -sign
        return total

    approx = 4 * (4 * arctan_inv(5) - arctan_inv(239))
    return Fraction(approx, scale), Fraction(1, 10 ** digits)


PI, PI_ERROR = pi_fraction()

TOKEN = re.compile(r"\s*(?:(\d+(?:\.\d*)?(?:[eE][+-]?\d+)?)|(π)|([×/()]))")


class Value:
    """An exact value, or a value known to within a relative error (through pi)."""

    def __init__(self, exact, rel_error=Fraction(0)):
        self.exact = exact
        self.rel_error = rel_error

    def combine(self, other, op):
        error = self.rel_error + other.rel_error + self.rel_error * other.rel_error
        if op == "×":
            return Value(self.exact * other.exact, error)
        return Value(self.exact / other.exact, error * 2)  # generous bound for 1 / (1 ± e)


def parse_expression(text):
    tokens = []
    pos = 0
    while pos < len(text):
        m = TOKEN.match(text, pos)
        if not m or m.end() == pos:
            raise ValueError(f"cannot read {text!r} at {pos}")
        number, pi, op = m.groups()
        if number:
            tokens.append(("num", Fraction(decimal.Decimal(number))))
        elif pi:
            tokens.append(("pi", None))
        else:
            tokens.append(("op", op))
        pos = m.end()

    def term(i):
        kind, val = tokens[i]
        if kind == "num":
            return Value(val), i + 1
        if kind == "pi":
            return Value(PI, PI_ERROR / PI), i + 1
        if val == "(":
            result, i = expression(i + 1)
            if tokens[i] != ("op", ")"):
                raise ValueError(f"missing ) in {text!r}")
            return result, i + 1
        raise ValueError(f"unexpected {val!r} in {text!r}")

    def expression(i):
        result, i = term(i)
        while i < len(tokens) and tokens[i][0] == "op" and tokens[i][1] in "×/":
            op = tokens[i][1]
            right, i = term(i + 1)
            result = result.combine(right, op)
        return result, i

    result, end = expression(0)
    if end != len(tokens):
        raise ValueError(f"trailing text in {text!r}")
    return result


def nearest_double(value):
    """The double nearest to the value; fails when pi's error leaves it undecided."""
    low = value.exact * (1 - value.rel_error)
    high = value.exact * (1 + value.rel_error)
    d = float(value.exact)
    if float(low) != d or float(high) != d:
        raise ValueError(f"value {float(value.exact)!r} too close to a rounding boundary")
    return d


CONTEXT15 = decimal.Context(prec=15, rounding=decimal.ROUND_HALF_UP)  # halves away from 0


def round15(q):
    """The double nearest to q rounded to 15 significant digits, halves away from zero."""
    return float(CONTEXT15.create_decimal(decimal.Decimal(q)))


def fuel_kind(name):
    return "volume" if name.startswith(("gal", "lit")) or name[1:5] == "gCO2" else "distance"


def read_tables():
    categories = []
    for line_no, line in enumerate(SOURCE.read_text(encoding="utf-8").split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if fields[0] == "category":
            categories.append({"key": fields[1], "title": fields[2], "units": []})
            continue
        key, position, name, value_text, rounded, tag = fields
        cat = categories[-1]
        if key != cat["key"] or int(position) != len(cat["units"]):
            raise ValueError(f"line {line_no}: unit out of order")
        value = nearest_double(parse_expression(value_text))
        if rounded and round15(value) != float(rounded):
            raise ValueError(f"line {line_no}: {value_text} is not {rounded}")
        if key == "fuel_economy" and tag != fuel_kind(name):
            raise ValueError(f"line {line_no}: kind {tag} does not follow from the name")
        if key == "temperature" and tag != name[:2]:
            raise ValueError(f"line {line_no}: scale code {tag} is not the name's beginning")
        cat["units"].append({"name": name, "value": value})
    return categories


def cells_of(cat):
    units = cat["units"]
    n = len(units)
    if cat["key"] == "temperature":
        return [[1.0] * n for _ in range(n)]
    kinds = [fuel_kind(u["name"]) for u in units] if cat["key"] == "fuel_economy" else None
    rows = []
    for i in range(n):
        row = []
        for j in range(n):
            vi, vj = units[i]["value"], units[j]["value"]
            q = vi / vj if kinds and kinds[i] == "distance" else vj / vi
            row.append(round15(q))
        rows.append(row)
    return rows


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def cpp_double(d):
    text = repr(d)
    return text if any(c in text for c in ".e") else text + ".0"


def render(categories):
    out = [
        "// Generated by tools/units/gen_unit_tables.py from tools/units/unit_tables.tsv.",
        "// Do not edit: change the table or the script and run the script again.",
        '#include "converter/engine/unit_tables_data.h"',
        "",
        "namespace qx::engine::detail {",
        "namespace {",
        "",
    ]
    for index, cat in enumerate(categories):
        out.append(f"// {cat['key']}: {len(cat['units'])} units")
        out.append(f"constexpr std::string_view kNames{index}[] = {{")
        out += [f"    {cpp_string(u['name'])}," for u in cat["units"]]
        out.append("};")
        out.append(f"constexpr double kValues{index}[] = {{")
        out += [f"    {cpp_double(u['value'])}," for u in cat["units"]]
        out.append("};")
        out.append(f"constexpr double kCells{index}[] = {{")
        for row in cells_of(cat):
            out.append("    " + ", ".join(cpp_double(c) for c in row) + ",")
        out.append("};")
        out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append(f"constinit const std::array<TableData, {len(categories)}> kTables = {{{{")
    for index, cat in enumerate(categories):
        out.append(
            f"    {{{cpp_string(cat['key'])}, {cpp_string(cat['title'])}, "
            f"kNames{index}, kValues{index}, kCells{index}}},"
        )
    out.append("}};")
    out.append("")
    out.append("}  // namespace qx::engine::detail")
    return "\n".join(out) + "\n"


def main():
    categories = read_tables()
    text = render(categories)
    if "--check" in sys.argv[1:]:
        current = TARGET.read_text(encoding="utf-8") if TARGET.exists() else ""
        if current != text:
            print(f"{TARGET} is out of date", file=sys.stderr)
            return 1
        return 0
    TARGET.write_text(text, encoding="utf-8")
    units = sum(len(c["units"]) for c in categories)
    cells = sum(len(c["units"]) ** 2 for c in categories)
    print(f"{len(categories)} categories, {units} units, {cells} cells -> {TARGET}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
