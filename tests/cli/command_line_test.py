#!/usr/bin/env python3
"""The app's command line as a user meets it: --help lists the options and leaves; anything
else that is not an option is refused in one line with exit status 2, before any window opens.

Usage: command_line_test.py PATH_TO_QUANTORIX
"""
import os
import subprocess
import sys
import unittest

APP = None


def run(*args):
    env = dict(os.environ)
    env.pop("DISPLAY", None)  # none of these may need a display
    env["SDL_VIDEODRIVER"] = "none-such"
    return subprocess.run([APP, *args], capture_output=True, text=True, timeout=30, env=env)


class CommandLine(unittest.TestCase):
    def test_help_lists_every_option_and_leaves(self):
        for flag in ("--help", "-h"):
            with self.subTest(flag=flag):
                r = run(flag)
                self.assertEqual(r.returncode, 0, r.stderr)
                for option in ("--first-frame", "--report", "--run-ms N", "--help"):
                    self.assertIn(option, r.stdout)
                self.assertEqual(r.stderr, "")

    def test_a_wrong_command_line_is_one_line_and_status_2(self):
        cases = [
            (["--bogus"], "--bogus"),
            (["--report", "-x"], "-x"),
            (["somefile.xml"], "somefile.xml"),
            (["--first-frame=1"], "--first-frame=1"),
            (["--run-ms"], "--run-ms"),
            (["--run-ms", "soon"], "soon"),
            (["--run-ms", "0"], "'0'"),
            (["--run-ms", "-5"], "'-5'"),
            (["--run-ms", "12abc"], "12abc"),
        ]
        for args, named in cases:
            with self.subTest(args=args):
                r = run(*args)
                self.assertEqual(r.returncode, 2, r.stderr)
                self.assertEqual(r.stdout, "")
                lines = r.stderr.splitlines()
                self.assertEqual(len(lines), 1, r.stderr)
                self.assertTrue(lines[0].startswith("quantorix: "), lines[0])
                self.assertIn(named, lines[0])
                self.assertIn("--help", lines[0])

    def test_the_measurement_options_are_taken(self):
        # Taken, so the app goes on to open its window: with no display it stops there, with a
        # message about the display, not about the command line.
        r = run("--first-frame", "--report", "--run-ms", "1500")
        self.assertNotEqual(r.returncode, 2, r.stderr)
        self.assertNotIn("option", r.stderr)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    APP = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
