#!/usr/bin/env python3
"""The two table generators, run as they ship (no arguments, their own reference tables), make
the shipped files again byte for byte.

Usage: generators_test.py SOURCE_DIR

Each generator runs in a scratch copy of its part of the tree, so the working tree is never
written.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = None

GENERATORS = [
    # (script and its reference table, the file it writes, relative to the top of the tree; one
    # value of the table and another for it)
    (("tools/constants/make_constants_table.py", "tools/constants/codata-2010.tsv"),
     "src/constants/table/mat_constantes.cpp", ("\t1.920155714e-10\t", "\t1.920155715e-10\t")),
    (("tools/elements/make_elements_csv.py", "tools/elements/elements-reference.tsv"),
     "data/elements.csv", ("\t7.874\t", "\t7.875\t")),
]


class Generators(unittest.TestCase):
    def regenerate(self, inputs, output, change=None):
        """Runs the generator with no arguments in a scratch copy of the tree, its table changed
        as asked, and returns what it wrote."""
        with tempfile.TemporaryDirectory() as scratch:
            for rel in inputs:
                os.makedirs(os.path.join(scratch, os.path.dirname(rel)), exist_ok=True)
                shutil.copyfile(os.path.join(SOURCE, rel), os.path.join(scratch, rel))
            if change:
                table = os.path.join(scratch, inputs[1])
                with open(table, encoding="utf-8", newline="") as f:
                    text = f.read()
                self.assertEqual(text.count(change[0]), 1, change[0])
                with open(table, "w", encoding="utf-8", newline="") as f:
                    f.write(text.replace(change[0], change[1]))
            os.makedirs(os.path.join(scratch, os.path.dirname(output)), exist_ok=True)
            run = subprocess.run([sys.executable, os.path.join(scratch, inputs[0])],
                                 cwd=scratch, capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, run.stderr)
            made = os.path.join(scratch, output)
            self.assertTrue(os.path.exists(made), f"{inputs[0]} wrote no {output}")
            with open(made, "rb") as f:
                return f.read()

    def shipped(self, output):
        with open(os.path.join(SOURCE, output), "rb") as f:
            return f.read()

    def test_each_generator_makes_the_shipped_file_again(self):
        for inputs, output, _ in GENERATORS:
            with self.subTest(generator=inputs[0]):
                made, shipped = self.regenerate(inputs, output), self.shipped(output)
                if made != shipped:
                    at = next((i for i, (a, b) in enumerate(zip(made, shipped)) if a != b),
                              min(len(made), len(shipped)))
                    self.fail(f"{output} differs from what {inputs[0]} makes, from byte {at} "
                              f"({len(made)} bytes made, {len(shipped)} shipped)")

    def test_each_generator_reads_the_table_beside_it(self):
        # One value changed in the copy beside the script shows in what it writes.
        for inputs, output, change in GENERATORS:
            with self.subTest(generator=inputs[0]):
                made = self.regenerate(inputs, output, change)
                self.assertNotEqual(made, self.shipped(output))
                self.assertIn(change[1].strip().encode(), made)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SOURCE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
